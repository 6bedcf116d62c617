#include "platform/db/src/OdbcConnection.h"

#include "platform/db/src/ParamLines.h"
#include "platform/db/src/RowStore.h"
#include "platform/db/src/SqlTokenizer.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace db::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR is UTF-16");

namespace {

// ------------------------------------------------------ connection strings --

struct Attribute {
  QString key;    // as written
  QString value;  // as written, braces included
  bool hasValue = false;
};

// ODBC connection-string attributes: KEY=value;KEY={value; with braces}
std::vector<Attribute> Attributes(const QString& s) {
  std::vector<Attribute> out;
  const int n = int(s.size());
  int i = 0;
  while (i < n) {
    const int eq = int(s.indexOf('=', i));
    const int semi = int(s.indexOf(';', i));
    if (eq < 0 || (semi >= 0 && semi < eq)) {
      const int end = semi < 0 ? n : semi;
      out.push_back({s.mid(i, end - i), QString(), false});
      i = end + 1;
      continue;
    }
    Attribute a{s.mid(i, eq - i), QString(), true};
    int k = eq + 1;
    while (k < n && s[k] == ' ') ++k;
    int end;
    if (k < n && s[k] == '{') {
      int m = k + 1;
      while (m < n) {
        if (s[m] == '}') {
          if (m + 1 < n && s[m + 1] == '}') {
            m += 2;
            continue;
          }
          break;
        }
        ++m;
      }
      end = m < n ? int(s.indexOf(';', m)) : -1;
      if (end < 0) end = n;
    } else {
      end = semi < 0 ? n : semi;
    }
    a.value = s.mid(eq + 1, end - eq - 1);
    out.push_back(a);
    i = end + 1;
  }
  return out;
}

bool HasKey(const std::vector<Attribute>& attrs, std::initializer_list<const char*> keys) {
  for (const Attribute& a : attrs)
    for (const char* k : keys)
      if (a.hasValue && a.key.trimmed().compare(QLatin1String(k), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString Braced(const QString& v) {
  static const QString special = QStringLiteral(";{}=");
  bool plain = !v.isEmpty() && v == v.trimmed();
  for (QChar c : v)
    if (special.contains(c)) plain = false;
  if (plain) return v;
  QString b = v;
  b.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + b + QLatin1Char('}');
}

// ------------------------------------------------------------------ text --

const SQLWCHAR* W(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }
QString FromW(const SQLWCHAR* p, qsizetype n) { return QString::fromUtf16(reinterpret_cast<const char16_t*>(p), n); }

QString ShortSql(const QString& sql) {
  QString s = sql::RedactSecrets(sql).simplified();
  return s.size() > 300 ? s.left(300) + QStringLiteral("...") : s;
}

// UTF-16 to UTF-8 into out, which grows as needed; a lone surrogate becomes U+FFFD.
void Utf16ToUtf8(const char16_t* p, size_t n, std::string& out) {
  out.resize(n * 3);
  out.resize(db::Utf16ToUtf8(p, n, out.data()));
}

// The usual forms ("-17", "120.000", "1234.56") in one pass, as the long
// way reads them: a whole number of up to 18 digits, or a fraction of up to
// 15 significant digits, whose value m / 10^k a double division rounds
// exactly as the text reads. False for any other form.
inline bool ParsePlainNumber(const char* s, const char* end, Cursor::Kind& kind, qint64& i, double& f) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  const char* p = s;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* wholeStart = p;
  quint64 m = 0;
  for (; p < end && unsigned(*p - '0') < 10; ++p) m = m * 10 + unsigned(*p - '0');
  const ptrdiff_t wholeDigits = p - wholeStart;
  if (wholeDigits == 0 || wholeDigits > 18) return false;
  const quint64 whole = m;
  // m takes the fraction's digits too; at is m at its last digit that is not
  // 0, kept how many fraction digits that is.
  quint64 at = m;
  ptrdiff_t kept = 0;
  if (p < end) {
    if (*p != '.') return false;
    const char* fraction = ++p;
    for (; p < end && unsigned(*p - '0') < 10; ++p) {
      m = m * 10 + unsigned(*p - '0');
      if (*p != '0') at = m, kept = p + 1 - fraction;
    }
    if (p != end) return false;
  }
  if (kept == 0) {
    kind = Cursor::Kind::Integer;
    i = negative ? -qint64(whole) : qint64(whole);
    return true;
  }
  // Up to 19 digits m cannot overflow; at then has as many digits as the
  // number has significant ones.
  if (wholeDigits + kept > 19 || at >= 1000000000000000ull) return false;
  f = double(at) / kTens[kept];
  if (negative) f = -f;
  kind = Cursor::Kind::Float;
  return true;
}

// A number as the driver wrote it, read in the C form whatever the locale:
// a whole number that fits 64 bits stays exact (Integer); one a double holds
// (15 significant digits or fewer) is a Float; any other, a whole number
// beyond 64 bits or one with more digits, keeps its text whole (Text; n is
// cut to it, a whole number's zero fraction dropped), as Oracle's NUMBER
// reaches 1e125 with 38 digits.
Cursor::Kind ParseNumber(const char*& s, size_t& n, qint64& i, double& f) {
  if (Cursor::Kind kind; ParsePlainNumber(s, s + n, kind, i, f)) return kind;
  const size_t untrimmed = n;
  while (n && s[n - 1] == ' ') --n;
  while (n && *s == ' ') ++s, --n;
  const char* end = s + n;
  if (Cursor::Kind kind; n != untrimmed && ParsePlainNumber(s, end, kind, i, f)) return kind;
  // "120.000" from a NUMERIC(p,s) is still a whole number.
  auto wholeFrom = [end](const char* p) {
    if (p == end) return true;
    if (*p != '.') return false;
    for (++p; p < end; ++p)
      if (*p != '0') return false;
    return true;
  };
  const auto r = std::from_chars(s, end, i);
  if (r.ec == std::errc() && wholeFrom(r.ptr)) return Cursor::Kind::Integer;
  if (r.ec == std::errc::result_out_of_range && wholeFrom(r.ptr)) {
    n = size_t(r.ptr - s);
    return Cursor::Kind::Text;
  }
  int digits = 0, zeros = 0;
  bool significant = false;
  const char* p = s;
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (*p != '0') significant = true, digits += zeros + 1, zeros = 0;
    else if (significant) ++zeros;
  }
  if (digits > 15) {
    if (p == end) {
      // Zeros closing a fraction say nothing.
      while (n > 1 && s[n - 1] == '0' && std::memchr(s, '.', n)) --n;
      if (n > 1 && s[n - 1] == '.') --n;
    }
    return Cursor::Kind::Text;
  }
  f = 0;
  std::from_chars(s, end, f);
  return Cursor::Kind::Float;
}

// Dates travel as ISO text, as on the embedded road; a fraction only when
// there is one. Written by hand: this runs for every date of every row.
void TimestampText(const SQL_TIMESTAMP_STRUCT& ts, std::string& out) {
  char b[24];
  out.assign(b, size_t(IsoText(unsigned(ts.year), ts.month, ts.day, ts.hour, ts.minute, ts.second,
                               unsigned(ts.fraction / 1000000), b)));
}

// The diagnostic records of a failed call, as the driver and the server wrote them.
struct Diagnosis {
  QString message;
  QStringList states;  // five-character SQLSTATEs
  bool LinkLost() const {
    for (const QString& s : states)
      if (s.startsWith(QLatin1String("08"))) return true;
    return false;
  }
  bool TimedOut() const { return states.contains(QLatin1String("HYT00")) || states.contains(QLatin1String("HYT01")); }
  bool Cancelled() const { return states.contains(QLatin1String("57014")) || states.contains(QLatin1String("HY008")); }
};

Diagnosis Diagnose(SQLSMALLINT type, SQLHANDLE handle) {
  Diagnosis d;
  QStringList messages;
  for (SQLSMALLINT rec = 1; rec <= 16; ++rec) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    std::vector<SQLWCHAR> text(1024);
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRecW(type, handle, rec, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
      text.resize(size_t(length) + 1);
      rc = SQLGetDiagRecW(type, handle, rec, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    }
    if (!SQL_SUCCEEDED(rc)) break;
    d.states << FromW(state, 5);
    messages << FromW(text.data(), std::min<qsizetype>(length, qsizetype(text.size()) - 1)).trimmed();
  }
  d.message = messages.isEmpty() ? QStringLiteral("ODBC call failed without a message") : messages.join('\n');
  return d;
}

QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle) { return Diagnose(type, handle).message; }

// ---------------------------------------------------------------- handles --

// Environment and connection handles, shared by the connection and its
// cursors so that neither outlives the other's handles.
struct Link {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  bool manualCommit = false;
  int queryTimeout = 0;  // seconds, 0 for none
  int rowsetSize = 1;
  bool getDataInBlocks = false;  // SQLGetData allowed in a block of rows (SQL_GD_BLOCK)
  // Set once the link to the server is found gone; it never comes back.
  std::atomic<bool> dead{false};
  // Statements alive on the connection, for a cancel from another thread.
  std::mutex statementsLock;
  std::vector<SQLHSTMT> statements;

  void Track(SQLHSTMT s) {
    std::lock_guard g(statementsLock);
    statements.push_back(s);
  }
  // Before the handle is freed, so a cancel never reaches a freed one.
  void Untrack(SQLHSTMT s) {
    std::lock_guard g(statementsLock);
    std::erase(statements, s);
  }
  void CancelAll() {
    std::lock_guard g(statementsLock);
    for (SQLHSTMT s : statements) SQLCancel(s);
  }

  // After a failure: a communication state, or the driver's own word, marks the link dead.
  void Check(const Diagnosis& d) {
    if (d.LinkLost()) dead = true;
    CheckAttribute();
  }
  void CheckAttribute() {
    SQLUINTEGER state = SQL_CD_FALSE;
    if (SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_CONNECTION_DEAD, &state, SQL_IS_UINTEGER, nullptr)) &&
        state == SQL_CD_TRUE)
      dead = true;
  }

  // The error of a failed statement call, saying what timed out when a timeout ended it.
  Error Failure(SQLHSTMT stmt, const QString& what, const QString& sql,
                std::chrono::steady_clock::time_point started) {
    Diagnosis d = Diagnose(SQL_HANDLE_STMT, stmt);
    // A server's message may quote the statement's secret back.
    d.message = sql::MaskValues(d.message, sql::SecretsOf(sql));
    Check(d);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    const bool timedOut =
        d.TimedOut() || (queryTimeout > 0 && d.Cancelled() && elapsed >= std::chrono::seconds(queryTimeout));
    if (timedOut)
      return Error(QStringLiteral("Query timed out after %1 s (QUERY TIMEOUT): %2 [%3]")
                       .arg(queryTimeout)
                       .arg(d.message, ShortSql(sql)));
    if (dead)
      return Error(QStringLiteral("Connection to the server was lost: %1%2 [%3]").arg(what, d.message, ShortSql(sql)));
    return Error(QStringLiteral("%1%2 [%3]").arg(what, d.message, ShortSql(sql)));
  }

  ~Link() {
    if (connected) {
      // Work not committed is not kept.
      if (manualCommit && !dead) SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
      SQLDisconnect(dbc);
    }
    if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
};

FieldType TypeOf(SQLSMALLINT sqlType) {
  switch (sqlType) {
    case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT: case SQL_BIT:
      return FieldType::Integer;
    case SQL_DECIMAL: case SQL_NUMERIC: case SQL_FLOAT: case SQL_REAL: case SQL_DOUBLE:
      return FieldType::Float;  // Oracle's NUMBER
    case SQL_TYPE_DATE: case SQL_TYPE_TIMESTAMP: case SQL_DATE: case SQL_TIMESTAMP:
      return FieldType::DateTime;
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY:
      return FieldType::Blob;
    default:
      return FieldType::Text;
  }
}

// Text columns up to this many characters are fetched into bound buffers;
// longer or unbounded ones are read in pieces, a row at a time.
constexpr SQLULEN kBoundTextLimit = 4000;
// Room for a number as text: Oracle's 38 digits, sign, point and exponent;
// a longer one (a NUMBER near 1e125) is read whole from its row.
constexpr SQLLEN kNumberRoom = 64;

// --------------------------------------------------------------- cursor --

class OdbcCursor : public Cursor, public RowSource {
 public:
  OdbcCursor(std::shared_ptr<Link> link, SQLHSTMT stmt, SQLSMALLINT columns, QString sql,
             std::chrono::steady_clock::time_point started)
      : link_(std::move(link)), stmt_(stmt), sql_(std::move(sql)), started_(started) {
    bool anyLong = false, anyBoundBytes = false;
    for (SQLSMALLINT c = 1; c <= columns; ++c) {
      std::vector<SQLWCHAR> name(256);
      SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      SQLRETURN rc = SQLDescribeColW(stmt_, c, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType, &size,
                                     &digits, &nullable);
      if (SQL_SUCCEEDED(rc) && nameLength >= SQLSMALLINT(name.size())) {
        name.resize(size_t(nameLength) + 1);
        rc = SQLDescribeColW(stmt_, c, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType, &size, &digits,
                             &nullable);
      }
      if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("Cannot describe result column %1: ").arg(c));
      names_ << FromW(name.data(), nameLength);
      const FieldType type = TypeOf(sqlType);
      types_.push_back(type);
      Column col;
      switch (type) {
        case FieldType::Integer: col.cType = SQL_C_SBIGINT; col.width = sizeof(SQLBIGINT); break;
        case FieldType::Float: col.cType = SQL_C_CHAR; col.width = kNumberRoom; break;
        case FieldType::DateTime: col.cType = SQL_C_TYPE_TIMESTAMP; col.width = sizeof(SQL_TIMESTAMP_STRUCT); break;
        default: {
          const bool blob = type == FieldType::Blob;
          const bool isLong = sqlType == SQL_LONGVARCHAR || sqlType == SQL_WLONGVARCHAR ||
                              sqlType == SQL_LONGVARBINARY || size == 0 || size > kBoundTextLimit;
          col.cType = blob ? SQL_C_BINARY : SQL_C_WCHAR;
          col.piecewise = isLong;
          col.width = blob ? SQLLEN(size) : SQLLEN(size + 1) * SQLLEN(sizeof(SQLWCHAR));
          anyLong = anyLong || isLong;
          anyBoundBytes = anyBoundBytes || !isLong;
        }
      }
      columns_.push_back(col);
    }
    cells_.resize(types_.size());
    scratch_.resize(types_.size());
    // A long value is read in pieces, which ODBC allows only a row at a time.
    // So does a value longer than its column said, where the driver cannot
    // read it from within a block.
    rows_ = anyLong || (anyBoundBytes && !link_->getDataInBlocks) ? 1 : std::max(1, link_->rowsetSize);
    if (rows_ > 1 && !SQL_SUCCEEDED(SQLSetStmtAttr(stmt_, SQL_ATTR_ROW_ARRAY_SIZE,
                                                   reinterpret_cast<SQLPOINTER>(SQLULEN(rows_)), 0)))
      rows_ = 1;
    SQLSetStmtAttr(stmt_, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0);
    for (size_t i = 0; i < columns_.size(); ++i) {
      Column& col = columns_[i];
      if (col.piecewise) continue;
      col.data.resize(size_t(col.width) * size_t(rows_));
      col.ind.resize(size_t(rows_));
      if (!SQL_SUCCEEDED(SQLBindCol(stmt_, SQLUSMALLINT(i + 1), col.cType, col.data.data(), col.width, col.ind.data())))
        Fail(QStringLiteral("Cannot bind result column %1: ").arg(i + 1));
    }
    for (const Column& col : columns_) {
      Slot slot{Take::Other, col.width, col.data.data(), col.ind.data()};
      if (!col.piecewise) {
        switch (col.cType) {
          case SQL_C_SBIGINT: slot.take = Take::Whole; break;
          case SQL_C_WCHAR: slot.take = Take::Wide; break;
          case SQL_C_CHAR: slot.take = Take::Number; break;
          case SQL_C_TYPE_TIMESTAMP: slot.take = Take::Moment; break;
          default: break;
        }
      }
      slots_.push_back(slot);
    }
  }
  ~OdbcCursor() override {
    link_->Untrack(stmt_);
    SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
  }

  int ColumnCount() const override { return int(types_.size()); }
  QString ColumnName(int i) const override { return names_.value(i); }
  FieldType ColumnType(int i) const override { return types_[size_t(i)]; }

  bool Next() override {
    if (finished_) return false;
    if (++at_ >= SQLLEN(fetched_)) {
      at_ = 0;
      fetched_ = 0;
      const SQLRETURN rc = SQLFetch(stmt_);
      if (rc == SQL_NO_DATA) {
        finished_ = true;
        return false;
      }
      if (!SQL_SUCCEEDED(rc)) {
        finished_ = true;  // nothing more comes from a failed cursor
        Fail(QStringLiteral("Fetch failed: "));
      }
      if (fetched_ == 0) fetched_ = 1;
      // Long values come now, while the driver is on the row.
      for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].piecewise) ReadLong(SQLUSMALLINT(i + 1), columns_[i], cells_[i]);
    }
    return true;
  }

  QVariant Value(int i) const override {
    const Cell c = CellOf(size_t(i));
    switch (c.kind) {
      case Kind::Integer: return QVariant(c.i);
      case Kind::Float: return QVariant(c.f);
      case Kind::Text: return QVariant(QString::fromUtf8(c.p, qsizetype(c.n)));
      case Kind::Blob: return QVariant(QByteArray(c.p, qsizetype(c.n)));
      case Kind::DateTime: {
        char b[24];
        return QVariant(QString::fromLatin1(b, WallClockText(c.i, b)));
      }
      default: return QVariant();
    }
  }
  Kind ValueKind(int i) const override { return CellOf(size_t(i)).kind; }
  qint64 IntValue(int i) const override {
    const Cell c = CellOf(size_t(i));
    return c.kind == Kind::Float ? qint64(c.f) : c.i;
  }
  double FloatValue(int i) const override {
    const Cell c = CellOf(size_t(i));
    return c.kind == Kind::Integer ? double(c.i) : c.kind == Kind::DateTime ? WallClockDays(c.i) : c.f;
  }
  QByteArray BytesValue(int i) const override {
    const Cell c = CellOf(size_t(i));
    if (c.kind == Kind::DateTime) {
      char b[24];
      return QByteArray(b, WallClockText(c.i, b));
    }
    return QByteArray(c.p, qsizetype(c.n));
  }

  void AppendRow(RowStore& store) const override {
    RowStore::Row row = store.NewRow();
    for (size_t i = 0; i < slots_.size(); ++i) PutCell(row, i);
  }

  // Column by column over the block: one kind of value at a time.
  int AppendAtHand(RowStore& store) override {
    const size_t first = size_t(at_);
    const size_t count = finished_ ? 1 : std::max<size_t>(size_t(fetched_), first + 1) - first;
    if (count == 1) {
      AppendRow(store);
      return 1;
    }
    store.Reserve(count);
    rowsAtHand_.clear();
    for (size_t r = 0; r < count; ++r) rowsAtHand_.push_back(store.NewRow());
    for (size_t i = 0; i < slots_.size(); ++i) {
      for (size_t r = 0; r < count; ++r) {
        at_ = SQLLEN(first + r);  // the row PutCell reads
        PutCell(rowsAtHand_[r], i);
      }
    }
    at_ = SQLLEN(first + count - 1);
    return int(count);
  }

 private:
  struct Column {
    SQLSMALLINT cType = SQL_C_CHAR;
    SQLLEN width = 0;       // bytes per row in data
    bool piecewise = false;  // read with SQLGetData, a row at a time
    std::vector<char> data;
    std::vector<SQLLEN> ind;
  };
  // The value of column i on the current row into the row: the usual ones
  // straight from the bound buffer; a long one, one longer than its column,
  // or a moment no calendar holds, as CellOf reads it.
  void PutCell(RowStore::Row& row, size_t i) const {
    const Slot& c = slots_[i];
    const int k = int(i);
    const size_t at = size_t(at_);
    if (c.take != Take::Other) {
      const SQLLEN ind = c.ind[at];
      if (ind == SQL_NULL_DATA) {
        row.SetNull(k);
        return;
      }
      const char* p = c.data + size_t(c.width) * at;
      switch (c.take) {
        case Take::Whole: {
          qint64 v;
          memcpy(&v, p, sizeof v);
          row.SetInt(k, v);
          return;
        }
        case Take::Wide:
          if (ind == SQL_NO_TOTAL || ind > c.width - SQLLEN(sizeof(SQLWCHAR))) break;
          row.SetUtf16(k, reinterpret_cast<const char16_t*>(p), size_t(ind) / sizeof(SQLWCHAR));
          return;
        case Take::Number: {
          if (ind == SQL_NO_TOTAL || ind >= c.width) break;
          const char* text = p;
          size_t length = size_t(ind);
          qint64 iv = 0;
          double fv = 0;
          switch (ParseNumber(text, length, iv, fv)) {
            case Kind::Integer: row.SetInt(k, iv); break;
            case Kind::Float: row.SetFloat(k, fv); break;
            default: row.SetBytes(k, Kind::Text, text, int(length));
          }
          return;
        }
        case Take::Moment: {
          SQL_TIMESTAMP_STRUCT ts;
          memcpy(&ts, p, sizeof ts);
          qint64 ms;
          if (!WallClockMs(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000), ms))
            break;
          row.SetDateTime(k, ms);
          return;
        }
        default: break;
      }
    }
    const Cell cell = CellOf(i);
    switch (cell.kind) {
      case Kind::Null: row.SetNull(k); break;
      case Kind::Integer: row.SetInt(k, cell.i); break;
      case Kind::Float: row.SetFloat(k, cell.f); break;
      case Kind::DateTime: row.SetDateTime(k, cell.i); break;
      default: row.SetBytes(k, cell.kind, cell.p, int(cell.n));
    }
  }

  // How AppendRow takes a column's value from its bound buffer.
  enum class Take : quint8 { Whole, Wide, Number, Moment, Other };
  struct Slot {
    Take take;
    SQLLEN width;
    const char* data;
    const SQLLEN* ind;
  };
  // A long value read in pieces, kept until the next row.
  struct LongCell {
    bool null = true;
    std::string bytes;
  };
  // One value of the current row; p points into the cursor's own buffers.
  struct Cell {
    Kind kind = Kind::Null;
    qint64 i = 0;
    double f = 0;
    const char* p = nullptr;
    size_t n = 0;
  };

  Cell CellOf(size_t i) const {
    const Column& col = columns_[i];
    Cell c;
    if (col.piecewise) {
      const LongCell& l = cells_[i];
      if (l.null) return c;
      c.kind = col.cType == SQL_C_BINARY ? Kind::Blob : Kind::Text;
      c.p = l.bytes.data();
      c.n = l.bytes.size();
      return c;
    }
    const SQLLEN ind = col.ind[size_t(at_)];
    if (ind == SQL_NULL_DATA) return c;
    const char* p = col.data.data() + size_t(col.width) * size_t(at_);
    switch (col.cType) {
      case SQL_C_SBIGINT:
        c.kind = Kind::Integer;
        memcpy(&c.i, p, sizeof c.i);
        return c;
      case SQL_C_CHAR: {
        // A number longer than its room is read whole, never cut.
        if (ind == SQL_NO_TOTAL || ind >= col.width) {
          c = Spilled(i);
          if (c.kind == Kind::Null) return c;
        } else {
          c.p = p;
          c.n = size_t(ind);
        }
        c.kind = ParseNumber(c.p, c.n, c.i, c.f);
        return c;
      }
      case SQL_C_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT ts;
        memcpy(&ts, p, sizeof ts);
        if (WallClockMs(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000), c.i)) {
          c.kind = Kind::DateTime;
          return c;
        }
        // A moment no calendar holds is kept as the text of its parts.
        std::string& s = scratch_[i];
        TimestampText(ts, s);
        c.kind = Kind::Text;
        c.p = s.data();
        c.n = s.size();
        return c;
      }
      case SQL_C_BINARY:
        if (ind == SQL_NO_TOTAL || ind > col.width) return Spilled(i);
        c.kind = Kind::Blob;
        c.p = p;
        c.n = size_t(ind);
        return c;
      default: {
        if (ind == SQL_NO_TOTAL || ind > col.width - SQLLEN(sizeof(SQLWCHAR))) return Spilled(i);
        const size_t units = size_t(ind) / sizeof(SQLWCHAR);
        std::string& s = scratch_[i];
        Utf16ToUtf8(reinterpret_cast<const char16_t*>(p), units, s);
        c.kind = Kind::Text;
        c.p = s.data();
        c.n = s.size();
        return c;
      }
    }
  }

  [[noreturn]] void Fail(const QString& what) const { throw link_->Failure(stmt_, what, sql_, started_); }

  // A value longer than its column said (some drivers do not hold a column
  // to its size): read whole from the row it is on, never cut short.
  Cell Spilled(size_t i) const {
    auto* self = const_cast<OdbcCursor*>(this);
    if (rows_ > 1 && !SQL_SUCCEEDED(SQLSetPos(stmt_, SQLSETPOSIROW(at_ + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE)))
      Fail(QStringLiteral("Column %1 holds a value longer than its size: ").arg(names_.value(int(i))));
    LongCell cell;
    self->ReadLong(SQLUSMALLINT(i + 1), columns_[i], cell);
    Cell c;
    if (cell.null) return c;
    scratch_[i] = std::move(cell.bytes);
    c.kind = columns_[i].cType == SQL_C_BINARY ? Kind::Blob : Kind::Text;
    c.p = scratch_[i].data();
    c.n = scratch_[i].size();
    return c;
  }

  // Long values come in pieces.
  void ReadLong(SQLUSMALLINT col, const Column& c, LongCell& cell) {
    cell.null = true;
    cell.bytes.clear();
    const bool wide = c.cType == SQL_C_WCHAR;
    const SQLLEN terminator = wide ? SQLLEN(sizeof(SQLWCHAR)) : c.cType == SQL_C_CHAR ? 1 : 0;
    char buffer[8192 + sizeof(SQLWCHAR)];
    const SQLLEN room = SQLLEN(sizeof buffer) - terminator;
    std::string raw;
    for (;;) {
      SQLLEN ind = 0;
      const SQLRETURN rc = SQLGetData(stmt_, col, c.cType, buffer, SQLLEN(sizeof buffer), &ind);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) {
        finished_ = true;
        Fail(QStringLiteral("Read failed: "));
      }
      if (ind == SQL_NULL_DATA) return;
      if (ind == SQL_NO_TOTAL || ind > room) {
        raw.append(buffer, size_t(room));
        continue;
      }
      raw.append(buffer, size_t(ind));
      break;
    }
    cell.null = false;
    if (wide) Utf16ToUtf8(reinterpret_cast<const char16_t*>(raw.data()), raw.size() / 2, cell.bytes);
    else cell.bytes = std::move(raw);
  }

  std::shared_ptr<Link> link_;
  SQLHSTMT stmt_;
  QString sql_;
  std::chrono::steady_clock::time_point started_;
  QStringList names_;
  std::vector<FieldType> types_;
  std::vector<Column> columns_;
  std::vector<Slot> slots_;  // the columns' buffers, as AppendRow reads them
  std::vector<RowStore::Row> rowsAtHand_;  // the rows AppendAtHand fills
  std::vector<LongCell> cells_;
  mutable std::vector<std::string> scratch_;  // text of the current row's converted values
  int rows_ = 1;
  SQLULEN fetched_ = 0;
  SQLLEN at_ = -1;
  bool finished_ = false;
};

// ----------------------------------------------------------- connection --

// One bound parameter's value, kept alive until the statement has run.
struct Bound {
  SQLBIGINT i = 0;
  double f = 0;
  SQL_TIMESTAMP_STRUCT ts{};
  QString text;
  QByteArray bytes;
  SQLLEN ind = 0;
};

FieldType TypeFromValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return FieldType::Float;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Bool: return FieldType::Integer;
    case QMetaType::QDateTime: case QMetaType::QDate: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: return FieldType::Text;
  }
}

// Parameter numbers are SQLUSMALLINT.
constexpr qsizetype kMaxParameters = 65535;

class OdbcConnection : public DriverConnection {
 public:
  explicit OdbcConnection(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  bool Alive() const override { return !link_->dead; }
  bool LostWork() const override { return link_->dead && link_->manualCommit && pending_; }
  void InheritLostWork() override { lost_ = link_->manualCommit; }

  std::unique_ptr<Cursor> Execute(const QString& sql, const std::vector<BoundParam>& params) override {
    const std::vector<sql::Token> tokens = sql::Tokenize(sql);
    if (const int end = EndsTransaction(tokens); end >= 0) {
      EndTransaction(end, sql);
      return nullptr;
    }
    // Statements that reach the server whole may commit too; after a loss that is refused like a COMMIT.
    if (lost_ && CommitsWithin(tokens)) {
      EndTransaction(SQL_COMMIT, sql);
      return nullptr;
    }
    // The text goes to the server as written; only parameters become markers.
    QString text;
    QStringList markers;
    for (const sql::Token& t : tokens) {
      if (t.kind == sql::Tok::Param) {
        text += QLatin1Char('?');
        markers << t.ParamName();
      } else {
        text += t.text;
      }
    }
    // ODBC numbers parameters in 16 bits; a driver given more goes astray.
    if (markers.size() > kMaxParameters)
      throw Error(QStringLiteral("Statement has %1 parameter markers; ODBC numbers at most %2 [%3]")
                      .arg(markers.size())
                      .arg(kMaxParameters)
                      .arg(ShortSql(sql)));
    pending_ = true;
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link_->dbc, &stmt))) {
      const Diagnosis d = Diagnose(SQL_HANDLE_DBC, link_->dbc);
      link_->Check(d);
      throw Error(QStringLiteral("Cannot allocate an ODBC statement: ") + d.message);
    }
    link_->Track(stmt);
    const auto started = std::chrono::steady_clock::now();
    auto fail = [&](const QString& what) {
      const Error e = link_->Failure(stmt, what, sql, started);
      link_->Untrack(stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
      throw e;
    };
    if (link_->queryTimeout > 0)
      SQLSetStmtAttr(stmt, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(link_->queryTimeout)), 0);
    std::vector<Bound> values(size_t(markers.size()));
    // Drivers grow their parameter records one at a time as they are bound
    // (psqlODBC copies them each time): many markers get their room at once.
    if (markers.size() > 64) {
      for (SQLINTEGER which : {SQL_ATTR_APP_PARAM_DESC, SQL_ATTR_IMP_PARAM_DESC}) {
        SQLHDESC desc = SQL_NULL_HDESC;
        if (SQL_SUCCEEDED(SQLGetStmtAttr(stmt, which, &desc, 0, nullptr)) && desc != SQL_NULL_HDESC)
          SQLSetDescField(desc, 0, SQL_DESC_COUNT, reinterpret_cast<SQLPOINTER>(SQLLEN(markers.size())), 0);
      }
    }
    for (int m = 0; m < markers.size(); ++m) {
      const BoundParam* p = nullptr;
      for (const BoundParam& candidate : params)
        if (candidate.name.compare(markers[m], Qt::CaseInsensitive) == 0) p = &candidate;
      if (!Bind(stmt, SQLUSMALLINT(m + 1), p, values[size_t(m)]))
        fail(QStringLiteral("Cannot bind parameter :%1: ").arg(markers[m]));
    }
    const QString statement = text;
    const SQLRETURN rc = SQLExecDirectW(stmt, const_cast<SQLWCHAR*>(W(statement)), SQL_NTS);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(QString());
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt, &columns))) fail(QString());
    if (columns == 0) {
      link_->Untrack(stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
      return nullptr;
    }
    return std::make_unique<OdbcCursor>(link_, stmt, columns, sql, started);
  }

  void Cancel() override { link_->CancelAll(); }

 private:
  // A transaction whose connection went away cannot be committed: the server
  // has rolled it back. COMMIT says so until a ROLLBACK takes note, and what
  // ran on the new connection meanwhile goes with it.
  void EndTransaction(int end, const QString& sql) {
    const QString lost = QStringLiteral(
        "Connection to the server was lost: the transaction was lost and nothing of it was committed [%1]");
    if (lost_) {
      SQLEndTran(SQL_HANDLE_DBC, link_->dbc, SQL_ROLLBACK);
      pending_ = false;
      if (end == SQL_COMMIT) throw Error(lost.arg(ShortSql(sql)));
      lost_ = false;
      return;
    }
    const bool hadWork = link_->manualCommit && pending_;
    const SQLRETURN rc = link_->dead ? SQLRETURN(SQL_ERROR) : SQLEndTran(SQL_HANDLE_DBC, link_->dbc, SQLSMALLINT(end));
    if (!link_->dead) {
      if (!SQL_SUCCEEDED(rc)) link_->Check(Diagnose(SQL_HANDLE_DBC, link_->dbc));
      else link_->CheckAttribute();  // a driver may report success on a link it knows is dead
    }
    if (link_->dead) {
      // Still pending after a refused COMMIT, so the replacing connection refuses too.
      if (end == SQL_COMMIT && hadWork) throw Error(lost.arg(ShortSql(sql)));
      pending_ = false;
      return;  // nothing was pending, or a rollback: the server has dropped the work either way
    }
    if (!SQL_SUCCEEDED(rc))
      throw Error(QStringLiteral("%1 [%2]").arg(Diagnostics(SQL_HANDLE_DBC, link_->dbc), ShortSql(sql)));
    pending_ = false;
  }

  // SQL_COMMIT for any COMMIT (COMMIT, COMMIT WORK, COMMIT TRANSACTION,
  // Oracle's COMMIT WORK WRITE ... and COMMIT COMMENT ...), SQL_ROLLBACK for
  // ROLLBACK [WORK | TRANSACTION] [;]; else -1. ROLLBACK TO a savepoint ends
  // nothing and goes to the server.
  static int EndsTransaction(const std::vector<sql::Token>& tokens) {
    std::vector<const sql::Token*> words;
    for (const sql::Token& t : tokens)
      if (t.kind != sql::Tok::Space && t.kind != sql::Tok::Comment) words.push_back(&t);
    if (words.empty()) return -1;
    if (words[0]->Is("COMMIT")) return SQL_COMMIT;
    if (!words[0]->Is("ROLLBACK")) return -1;
    size_t k = 1;
    if (k < words.size() && (words[k]->Is("WORK") || words[k]->Is("TRANSACTION"))) ++k;
    if (k < words.size() && words[k]->text == QLatin1String(";")) ++k;
    return k == words.size() ? SQL_ROLLBACK : -1;
  }

  // A COMMIT that starts any statement of a text that holds several.
  static bool CommitsWithin(const std::vector<sql::Token>& tokens) {
    bool start = true;
    for (const sql::Token& t : tokens) {
      if (t.kind == sql::Tok::Space || t.kind == sql::Tok::Comment) continue;
      if (start && t.Is("COMMIT")) return true;
      start = t.kind == sql::Tok::Symbol && t.text == QLatin1String(";");
    }
    return false;
  }

  static bool Bind(SQLHSTMT stmt, SQLUSMALLINT n, const BoundParam* p, Bound& b) {
    const QVariant v = p ? p->value : QVariant();
    const bool null = v.isNull() || !v.isValid();
    FieldType type = p ? p->type : FieldType::Unknown;
    if (type == FieldType::Unknown && !null) type = TypeFromValue(v);
    b.ind = null ? SQL_NULL_DATA : 0;
    switch (type) {
      case FieldType::Float:
        b.f = null ? 0 : v.toDouble();
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &b.f, 0, &b.ind));
      case FieldType::Integer:
        b.i = null ? 0 : v.toLongLong();
        return SQL_SUCCEEDED(
            SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 19, 0, &b.i, 0, &b.ind));
      case FieldType::DateTime: {
        // The wall-clock fields as they are: a date has no zone.
        QDate d;
        QTime t(0, 0);
        if (!null && v.typeId() == QMetaType::QDate) {
          d = v.toDate();
        } else if (!null) {
          const QDateTime dt = v.toDateTime();
          d = dt.date();
          t = dt.time();
        }
        if (!null) {
          b.ts = {SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day()),
                  SQLUSMALLINT(t.hour()), SQLUSMALLINT(t.minute()), SQLUSMALLINT(t.second()),
                  SQLUINTEGER(t.msec()) * 1000000u};
          b.ind = sizeof b.ts;
        }
        // Milliseconds go only when there are some; an Oracle DATE keeps none anyway.
        const bool fraction = b.ts.fraction != 0;
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP,
                                              fraction ? 23 : 19, fraction ? 3 : 0, &b.ts, sizeof b.ts, &b.ind));
      }
      case FieldType::Blob: {
        if (!null) {
          b.bytes = v.toByteArray();
          b.ind = SQLLEN(b.bytes.size());
        }
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                              SQLULEN(std::max<qsizetype>(1, b.bytes.size())), 0, b.bytes.data(),
                                              SQLLEN(b.bytes.size()), &b.ind));
      }
      case FieldType::Text:
      case FieldType::Unknown: {
        if (!null) {
          b.text = v.toString();
          b.ind = SQLLEN(b.text.size() * qsizetype(sizeof(SQLWCHAR)));
        }
        const qsizetype chars = std::max<qsizetype>(1, b.text.size());
        const SQLSMALLINT sqlType = chars > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_WCHAR, sqlType, SQLULEN(chars), 0,
                                              const_cast<SQLWCHAR*>(W(b.text)),
                                              SQLLEN(b.text.size() * qsizetype(sizeof(SQLWCHAR))), &b.ind));
      }
    }
    return false;
  }

  std::shared_ptr<Link> link_;
  bool pending_ = false;  // statements ran since the last COMMIT or ROLLBACK
  bool lost_ = false;     // this connection replaces one lost with work not committed
};

// Waits for a server that does not answer: a login fails after 30 s, which
// is long past a normal login even over a slow plant link yet short enough
// that a user still waits; a statement after 10 minutes, longer than the
// largest report at a year's scale takes, so only a stalled server meets it.
constexpr int kDefaultLoginTimeout = 30;
constexpr int kDefaultQueryTimeout = 600;
// Rows per fetch when ROWSET SIZE is not set.
constexpr int kDefaultRowset = 256;

// An attribute's value without its braces.
QString Unbraced(const QString& value) {
  QString v = value.trimmed();
  if (v.size() >= 2 && v.startsWith(QLatin1Char('{')) && v.endsWith(QLatin1Char('}')))
    v = v.mid(1, v.size() - 2).replace(QLatin1String("}}"), QLatin1String("}"));
  return v.trimmed();
}

// The drivers registered in odbcinst.ini, by name.
QStringList RegisteredDrivers(SQLHENV env) {
  QStringList names;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  for (;;) {
    SQLWCHAR name[512];
    SQLWCHAR attributes[4096];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    const SQLRETURN rc = SQLDriversW(env, direction, name, SQLSMALLINT(std::size(name)), &nameLength, attributes,
                                     SQLSMALLINT(std::size(attributes)), &attributesLength);
    if (!SQL_SUCCEEDED(rc)) break;
    names << FromW(name, std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1));
    direction = SQL_FETCH_NEXT;
  }
  return names;
}

// A connection string loads only drivers the ODBC configuration registers:
// DRIVER= names one registered in odbcinst.ini, FILEDSN= a file data source
// of the configuration's own folder. A path would load any library or read
// any file the process can reach, whoever wrote the parameter lines.
void RequireRegisteredDriver(SQLHENV env, const std::vector<Attribute>& attrs) {
  for (const Attribute& a : attrs) {
    if (!a.hasValue) continue;
    const QString key = a.key.trimmed();
    const QString value = Unbraced(a.value);
    if (key.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) == 0) {
      if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')))
        throw Error(QStringLiteral("DRIVER '%1' is a file path: name an ODBC driver registered in odbcinst.ini")
                        .arg(sql::MaskKeyedSecrets(value)));
      if (!RegisteredDrivers(env).contains(value, Qt::CaseInsensitive))
        throw Error(QStringLiteral("DRIVER '%1' is not an ODBC driver registered in odbcinst.ini")
                        .arg(sql::MaskKeyedSecrets(value)));
    } else if (key.compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) == 0) {
      if (value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\')) || value.isEmpty())
        throw Error(QStringLiteral("FILEDSN '%1' is a file path: name a file data source of the ODBC configuration")
                        .arg(sql::MaskKeyedSecrets(value)));
    }
  }
}

// A setting in whole numbers; empty for the default.
int WholeNumber(QStringView key, const QStringList& params, int fallback) {
  const QString value = params::Value(params, key);
  if (value.trimmed().isEmpty()) return fallback;
  bool ok = false;
  const int v = value.trimmed().toInt(&ok);
  if (!ok || v < 0)
    throw Error(QStringLiteral("Parameter %1 must be a whole number, not '%2'").arg(key.toString(), value));
  return v;
}

}  // namespace

// ----------------------------------------------------------------- public --

bool IsDataSource(const QString& serverName) {
  const QString s = serverName.trimmed();
  if (s.isEmpty() || s.startsWith(QLatin1String("memory:"), Qt::CaseInsensitive)) return false;
  if (QFileInfo(s).isDir()) return false;
  return HasKey(Attributes(s), {"DSN", "DRIVER", "FILEDSN"});
}

QString MaskedConnectionString(const QString& connection) { return sql::MaskKeyedSecrets(connection); }

bool LooksLikeConnectionString(const QString& serverName) {
  return serverName.contains(QLatin1Char('=')) && serverName.contains(QLatin1Char(';'));
}

std::unique_ptr<DriverConnection> Connect(const QStringList& params) {
  params::RequireNamed(params);
  const QString server = params::Value(params, u"SERVER NAME").trimmed();
  const QString user = params::Value(params, u"USER NAME").trimmed();
  const QString password = params::Value(params, u"PASSWORD");
  const QString passthrough = params::Value(params, u"SQLPASSTHRU MODE").simplified().toUpper();
  const int loginTimeout = WholeNumber(u"LOGIN TIMEOUT", params, kDefaultLoginTimeout);
  const int queryTimeout = WholeNumber(u"QUERY TIMEOUT", params, kDefaultQueryTimeout);
  const int rowset = std::clamp(WholeNumber(u"ROWSET SIZE", params, kDefaultRowset), 1, 4096);
  QString connection = server;
  const std::vector<Attribute> attrs = Attributes(server);
  auto add = [&](const char* key, const QString& value) {
    if (!connection.endsWith(QLatin1Char(';'))) connection += QLatin1Char(';');
    connection += QLatin1String(key) + QLatin1Char('=') + Braced(value);
  };
  if (!user.isEmpty() && !HasKey(attrs, {"UID"})) add("UID", user);
  if (!password.isEmpty() && !HasKey(attrs, {"PWD"})) add("PWD", password);

  auto link = std::make_shared<Link>();
  link->queryTimeout = queryTimeout;
  link->rowsetSize = rowset;
  // The data source as the user wrote it, never with a password.
  const QString shown = MaskedConnectionString(server);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &link->env)))
    throw Error(QStringLiteral("Cannot start the ODBC driver manager"));
  SQLSetEnvAttr(link->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  RequireRegisteredDriver(link->env, attrs);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, link->env, &link->dbc)))
    throw Error(QStringLiteral("Cannot allocate an ODBC connection: ") + Diagnostics(SQL_HANDLE_ENV, link->env));
  if (loginTimeout > 0)
    SQLSetConnectAttrW(link->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(loginTimeout)), 0);
  std::vector<SQLWCHAR> out(1024);
  SQLSMALLINT outLength = 0;
  const auto started = std::chrono::steady_clock::now();
  const SQLRETURN rc = SQLDriverConnectW(link->dbc, nullptr, const_cast<SQLWCHAR*>(W(connection)), SQL_NTS,
                                         out.data(), SQLSMALLINT(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
  // The completed string may hold the password: it is wiped, never kept.
  std::fill(out.begin(), out.end(), SQLWCHAR(0));
  connection.fill(QChar(0));
  if (!SQL_SUCCEEDED(rc)) {
    const Diagnosis d = Diagnose(SQL_HANDLE_DBC, link->dbc);
    // Drivers word a login timeout their own way; the clock says it too.
    const bool timedOut = d.TimedOut() || (loginTimeout > 0 && std::chrono::steady_clock::now() - started >=
                                                                   std::chrono::milliseconds(loginTimeout * 1000 - 200));
    QStringList secrets{password};
    sql::MaskKeyedSecrets(server, &secrets);
    const QString message = sql::MaskKeyedSecrets(sql::MaskValues(d.message, secrets));
    if (timedOut)
      throw Error(QStringLiteral("Login timed out after %1 s (LOGIN TIMEOUT) connecting to the ODBC data source '%2': %3")
                      .arg(loginTimeout)
                      .arg(shown, message));
    throw Error(QStringLiteral("Cannot connect to the ODBC data source '%1': %2").arg(shown, message));
  }
  link->connected = true;
  SQLUINTEGER getData = 0;
  if (SQL_SUCCEEDED(SQLGetInfoW(link->dbc, SQL_GETDATA_EXTENSIONS, &getData, sizeof getData, nullptr)))
    link->getDataInBlocks = (getData & SQL_GD_BLOCK) && (getData & SQL_GD_BOUND);
  if (passthrough == QLatin1String("SHARED NOAUTOCOMMIT")) {
    if (!SQL_SUCCEEDED(SQLSetConnectAttrW(link->dbc, SQL_ATTR_AUTOCOMMIT,
                                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER)))
      throw Error(QStringLiteral("Cannot turn off autocommit on '%1': %2")
                      .arg(shown, Diagnostics(SQL_HANDLE_DBC, link->dbc)));
    link->manualCommit = true;
  }
  return std::make_unique<OdbcConnection>(std::move(link));
}

}  // namespace db::odbc

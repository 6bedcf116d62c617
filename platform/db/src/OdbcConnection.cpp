#include "OdbcConnection.h"

#include "ParamLines.h"
#include "SqlTokenizer.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

#include <sql.h>
#include <sqlext.h>

#include <mutex>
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

// The messages of every diagnostic record, as the driver and the server wrote them.
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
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
    messages << FromW(text.data(), std::min<qsizetype>(length, qsizetype(text.size()) - 1)).trimmed();
  }
  return messages.isEmpty() ? QStringLiteral("ODBC call failed without a message") : messages.join('\n');
}

// ---------------------------------------------------------------- handles --

// Environment and connection handles, shared by the connection and its
// cursors so that neither outlives the other's handles.
struct Link {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  bool manualCommit = false;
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

  ~Link() {
    if (connected) {
      // Work not committed is not kept.
      if (manualCommit) SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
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

// --------------------------------------------------------------- cursor --

class OdbcCursor : public Cursor {
 public:
  OdbcCursor(std::shared_ptr<Link> link, SQLHSTMT stmt, SQLSMALLINT columns, QString sql)
      : link_(std::move(link)), stmt_(stmt), sql_(std::move(sql)) {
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
      if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("Cannot describe result column %1").arg(c));
      names_ << FromW(name.data(), nameLength);
      types_.push_back(TypeOf(sqlType));
    }
    cells_.resize(types_.size());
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
    const SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) {
      finished_ = true;
      return false;
    }
    if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("Fetch failed"));
    // Columns are read once each, in order, as ODBC wants them.
    for (size_t i = 0; i < types_.size(); ++i) Read(SQLUSMALLINT(i + 1), types_[i], cells_[i]);
    return true;
  }

  QVariant Value(int i) const override {
    const Cell& c = cells_[size_t(i)];
    switch (c.kind) {
      case Kind::Integer: return QVariant(c.i);
      case Kind::Float: return QVariant(c.f);
      case Kind::Text: return QVariant(QString::fromUtf8(c.bytes));
      case Kind::Blob: return QVariant(c.bytes);
      default: return QVariant();
    }
  }
  Kind ValueKind(int i) const override { return cells_[size_t(i)].kind; }
  qint64 IntValue(int i) const override {
    const Cell& c = cells_[size_t(i)];
    return c.kind == Kind::Float ? qint64(c.f) : c.i;
  }
  double FloatValue(int i) const override {
    const Cell& c = cells_[size_t(i)];
    return c.kind == Kind::Integer ? double(c.i) : c.f;
  }
  QByteArray BytesValue(int i) const override { return cells_[size_t(i)].bytes; }

 private:
  struct Cell {
    Kind kind = Kind::Null;
    qint64 i = 0;
    double f = 0;
    QByteArray bytes;  // text as UTF-8, dates as ISO text, or the blob
  };

  [[noreturn]] void Fail(const QString& what) const {
    throw Error(QStringLiteral("%1: %2 [%3]").arg(what, Diagnostics(SQL_HANDLE_STMT, stmt_), ShortSql(sql_)));
  }

  void Read(SQLUSMALLINT col, FieldType type, Cell& cell) {
    cell = Cell();
    SQLLEN ind = 0;
    switch (type) {
      case FieldType::Integer: {
        SQLBIGINT v = 0;
        if (!SQL_SUCCEEDED(SQLGetData(stmt_, col, SQL_C_SBIGINT, &v, sizeof v, &ind))) Fail(QStringLiteral("Read failed"));
        if (ind != SQL_NULL_DATA) cell = {Kind::Integer, qint64(v), 0, {}};
        return;
      }
      case FieldType::Float: {
        double v = 0;
        if (!SQL_SUCCEEDED(SQLGetData(stmt_, col, SQL_C_DOUBLE, &v, sizeof v, &ind))) Fail(QStringLiteral("Read failed"));
        if (ind != SQL_NULL_DATA) cell = {Kind::Float, 0, v, {}};
        return;
      }
      case FieldType::DateTime: {
        SQL_TIMESTAMP_STRUCT ts{};
        if (!SQL_SUCCEEDED(SQLGetData(stmt_, col, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &ind)))
          Fail(QStringLiteral("Read failed"));
        if (ind == SQL_NULL_DATA) return;
        // Dates travel as ISO text, as on the embedded road.
        cell.kind = Kind::Text;
        cell.bytes = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(ts.year), int(ts.month), int(ts.day),
                                       int(ts.hour), int(ts.minute), int(ts.second))
                         .toLatin1();
        return;
      }
      case FieldType::Blob:
      case FieldType::Text:
      case FieldType::Unknown: {
        const bool blob = type == FieldType::Blob;
        QByteArray raw;
        if (!ReadLong(col, blob ? SQL_C_BINARY : SQL_C_WCHAR, raw)) return;
        cell.kind = blob ? Kind::Blob : Kind::Text;
        cell.bytes = blob ? raw
                          : FromW(reinterpret_cast<const SQLWCHAR*>(raw.constData()), raw.size() / 2).toUtf8();
        return;
      }
    }
  }

  // Long values come in pieces; false for null.
  bool ReadLong(SQLUSMALLINT col, SQLSMALLINT cType, QByteArray& out) {
    const SQLLEN terminator = cType == SQL_C_WCHAR ? SQLLEN(sizeof(SQLWCHAR)) : 0;
    char buffer[8192 + sizeof(SQLWCHAR)];
    const SQLLEN room = SQLLEN(sizeof buffer) - terminator;
    for (;;) {
      SQLLEN ind = 0;
      const SQLRETURN rc = SQLGetData(stmt_, col, cType, buffer, SQLLEN(sizeof buffer), &ind);
      if (rc == SQL_NO_DATA) return true;
      if (!SQL_SUCCEEDED(rc)) Fail(QStringLiteral("Read failed"));
      if (ind == SQL_NULL_DATA) return false;
      if (ind == SQL_NO_TOTAL || ind > room) {
        out.append(buffer, qsizetype(room));
        continue;
      }
      out.append(buffer, qsizetype(ind));
      return true;
    }
  }

  std::shared_ptr<Link> link_;
  SQLHSTMT stmt_;
  QString sql_;
  QStringList names_;
  std::vector<FieldType> types_;
  std::vector<Cell> cells_;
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

class OdbcConnection : public DriverConnection {
 public:
  explicit OdbcConnection(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  std::unique_ptr<Cursor> Execute(const QString& sql, const std::vector<BoundParam>& params) override {
    const std::vector<sql::Token> tokens = sql::Tokenize(sql);
    if (const int end = EndsTransaction(tokens); end >= 0) {
      const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, link_->dbc, SQLSMALLINT(end));
      if (!SQL_SUCCEEDED(rc))
        throw Error(QStringLiteral("%1 [%2]").arg(Diagnostics(SQL_HANDLE_DBC, link_->dbc), ShortSql(sql)));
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
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link_->dbc, &stmt)))
      throw Error(QStringLiteral("Cannot allocate an ODBC statement: ") + Diagnostics(SQL_HANDLE_DBC, link_->dbc));
    link_->Track(stmt);
    auto fail = [&](const QString& what) {
      const QString message = Diagnostics(SQL_HANDLE_STMT, stmt);
      link_->Untrack(stmt);
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
      throw Error(QStringLiteral("%1%2 [%3]").arg(what, message, ShortSql(sql)));
    };
    std::vector<Bound> values(size_t(markers.size()));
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
    return std::make_unique<OdbcCursor>(link_, stmt, columns, sql);
  }

  void Cancel() override { link_->CancelAll(); }

 private:
  // SQL_COMMIT or SQL_ROLLBACK for a statement that is only COMMIT or ROLLBACK [WORK] [;], else -1.
  static int EndsTransaction(const std::vector<sql::Token>& tokens) {
    std::vector<const sql::Token*> words;
    for (const sql::Token& t : tokens)
      if (t.kind != sql::Tok::Space && t.kind != sql::Tok::Comment) words.push_back(&t);
    if (words.empty() || (!words[0]->Is("COMMIT") && !words[0]->Is("ROLLBACK"))) return -1;
    size_t k = 1;
    if (k < words.size() && words[k]->Is("WORK")) ++k;
    if (k < words.size() && words[k]->text == QLatin1String(";")) ++k;
    if (k != words.size()) return -1;
    return words[0]->Is("COMMIT") ? SQL_COMMIT : SQL_ROLLBACK;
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
        if (!null) {
          const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
          const QDate d = dt.date();
          const QTime t = dt.time();
          b.ts = {SQLSMALLINT(d.year()), SQLUSMALLINT(d.month()), SQLUSMALLINT(d.day()),
                  SQLUSMALLINT(t.hour()), SQLUSMALLINT(t.minute()), SQLUSMALLINT(t.second()), 0};
          b.ind = sizeof b.ts;
        }
        // Oracle's DATE holds seconds, no fraction.
        return SQL_SUCCEEDED(SQLBindParameter(stmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0,
                                              &b.ts, sizeof b.ts, &b.ind));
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
};

}  // namespace

// ----------------------------------------------------------------- public --

bool IsDataSource(const QString& serverName) {
  const QString s = serverName.trimmed();
  if (s.isEmpty() || s.startsWith(QLatin1String("memory:"), Qt::CaseInsensitive)) return false;
  if (QFileInfo(s).isDir()) return false;
  return HasKey(Attributes(s), {"DSN", "DRIVER", "FILEDSN"});
}

QString MaskedConnectionString(const QString& connection) {
  QStringList parts;
  for (const Attribute& a : Attributes(connection)) {
    const QString key = a.key.trimmed();
    if (!a.hasValue)
      parts << a.key;
    else if (key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
             key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
      parts << a.key + QStringLiteral("=***");
    else
      parts << a.key + QLatin1Char('=') + a.value;
  }
  return parts.join(QLatin1Char(';'));
}

std::unique_ptr<DriverConnection> Connect(const QStringList& params) {
  params::RequireNamed(params);
  const QString server = params::Value(params, u"SERVER NAME").trimmed();
  const QString user = params::Value(params, u"USER NAME").trimmed();
  const QString password = params::Value(params, u"PASSWORD");
  const QString passthrough = params::Value(params, u"SQLPASSTHRU MODE").simplified().toUpper();
  QString connection = server;
  const std::vector<Attribute> attrs = Attributes(server);
  auto add = [&](const char* key, const QString& value) {
    if (!connection.endsWith(QLatin1Char(';'))) connection += QLatin1Char(';');
    connection += QLatin1String(key) + QLatin1Char('=') + Braced(value);
  };
  if (!user.isEmpty() && !HasKey(attrs, {"UID"})) add("UID", user);
  if (!password.isEmpty() && !HasKey(attrs, {"PWD"})) add("PWD", password);

  auto link = std::make_shared<Link>();
  // The data source as the user wrote it, never with a password.
  const QString shown = MaskedConnectionString(server);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &link->env)))
    throw Error(QStringLiteral("Cannot start the ODBC driver manager"));
  SQLSetEnvAttr(link->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, link->env, &link->dbc)))
    throw Error(QStringLiteral("Cannot allocate an ODBC connection: ") + Diagnostics(SQL_HANDLE_ENV, link->env));
  std::vector<SQLWCHAR> out(1024);
  SQLSMALLINT outLength = 0;
  const SQLRETURN rc = SQLDriverConnectW(link->dbc, nullptr, const_cast<SQLWCHAR*>(W(connection)), SQL_NTS,
                                         out.data(), SQLSMALLINT(out.size()), &outLength, SQL_DRIVER_NOPROMPT);
  // The completed string may hold the password: it is wiped, never kept.
  std::fill(out.begin(), out.end(), SQLWCHAR(0));
  connection.fill(QChar(0));
  if (!SQL_SUCCEEDED(rc))
    throw Error(QStringLiteral("Cannot connect to the ODBC data source '%1': %2")
                    .arg(shown, Diagnostics(SQL_HANDLE_DBC, link->dbc)));
  link->connected = true;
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

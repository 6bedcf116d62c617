// The ODBC cursor: column types and buffers, block fetches, long values in
// pieces, and the values into the row store a column at a time. Its own file:
// the fetch path that the ODBC benchmarks time.

#include "platform/db/src/OdbcCursor.h"

#include "platform/db/src/CNumericLocale.h"
#include "platform/db/src/OdbcValues.h"
#include "platform/db/src/RowStore.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace db::odbc {

namespace {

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
          // A long type with a bounded size (psqlODBC's VARCHAR(400) past its
          // MaxVarcharSize) binds as a varchar does: a value longer than the
          // column said is still read whole, from its row (Spilled).
          const bool isLong = size == 0 || size > kBoundTextLimit;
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
      // The driver writes the block's numbers as text now, and the long values below.
      const CNumericLocale cNumbers;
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
      switch (slots_[i].take) {
        case Take::Whole: PutColumn<Take::Whole>(i, first, count); break;
        case Take::Wide: PutColumn<Take::Wide>(i, first, count); break;
        case Take::Number: PutColumn<Take::Number>(i, first, count); break;
        case Take::Moment: PutColumn<Take::Moment>(i, first, count); break;
        default:
          for (size_t r = 0; r < count; ++r) {
            at_ = SQLLEN(first + r);  // the row CellOf reads
            PutRead(rowsAtHand_[r], i);
          }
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
  // How AppendRow takes a column's value from its bound buffer.
  enum class Take : quint8 { Whole, Wide, Number, Moment, Other };
  struct Slot {
    Take take;
    SQLLEN width;
    const char* data;
    const SQLLEN* ind;
  };

  // The value of column i on the current row into the row.
  void PutCell(RowStore::Row& row, size_t i) const {
    const Slot& c = slots_[i];
    const int k = int(i);
    const size_t at = size_t(at_);
    bool put = false;
    switch (c.take) {
      case Take::Whole: put = PutBound<Take::Whole>(row, c, k, at); break;
      case Take::Wide: put = PutBound<Take::Wide>(row, c, k, at); break;
      case Take::Number: put = PutBound<Take::Number>(row, c, k, at); break;
      case Take::Moment: put = PutBound<Take::Moment>(row, c, k, at); break;
      default: break;
    }
    if (!put) PutRead(row, i);
  }

  // Column i of the count rows at hand from first on: one kind of value at a time.
  template <Take take>
  void PutColumn(size_t i, size_t first, size_t count) {
    const Slot& c = slots_[i];
    for (size_t r = 0; r < count; ++r) {
      if (PutBound<take>(rowsAtHand_[r], c, int(i), first + r)) continue;
      at_ = SQLLEN(first + r);  // the row CellOf reads
      PutRead(rowsAtHand_[r], i);
    }
  }

  // A value straight from its bound buffer (row at of the block); false for
  // one longer than its column or a moment no calendar holds, which PutRead takes.
  template <Take take>
  [[gnu::always_inline]] bool PutBound(RowStore::Row& row, const Slot& c, int k, size_t at) const {
    const SQLLEN ind = c.ind[at];
    if (ind == SQL_NULL_DATA) {
      row.SetNull(k);
      return true;
    }
    const char* p = c.data + size_t(c.width) * at;
    if constexpr (take == Take::Whole) {
      qint64 v;
      memcpy(&v, p, sizeof v);
      row.SetInt(k, v);
      return true;
    } else if constexpr (take == Take::Wide) {
      if (ind == SQL_NO_TOTAL || ind > c.width - SQLLEN(sizeof(SQLWCHAR))) return false;
      row.SetUtf16(k, reinterpret_cast<const char16_t*>(p), size_t(ind) / sizeof(SQLWCHAR));
      return true;
    } else if constexpr (take == Take::Number) {
      if (ind == SQL_NO_TOTAL || ind >= c.width) return false;
      const char* text = p;
      size_t length = size_t(ind);
      qint64 iv = 0;
      double fv = 0;
      switch (ParseNumber(text, length, iv, fv)) {
        case Kind::Integer: row.SetInt(k, iv); break;
        case Kind::Float: row.SetFloat(k, fv); break;
        default: row.SetBytes(k, Kind::Text, text, int(length));
      }
      return true;
    } else {
      static_assert(take == Take::Moment);
      SQL_TIMESTAMP_STRUCT ts;
      memcpy(&ts, p, sizeof ts);
      qint64 ms;
      if (!WallClockMs(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000), ms))
        return false;
      row.SetDateTime(k, ms);
      return true;
    }
  }

  // The value of column i on the current row as CellOf reads it: a long
  // one, one longer than its column, or a moment no calendar holds.
  void PutRead(RowStore::Row& row, size_t i) const {
    const int k = int(i);
    const Cell cell = CellOf(i);
    switch (cell.kind) {
      case Kind::Null: row.SetNull(k); break;
      case Kind::Integer: row.SetInt(k, cell.i); break;
      case Kind::Float: row.SetFloat(k, cell.f); break;
      case Kind::DateTime: row.SetDateTime(k, cell.i); break;
      default: row.SetBytes(k, cell.kind, cell.p, int(cell.n));
    }
  }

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
    const CNumericLocale cNumbers;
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

}  // namespace

std::unique_ptr<Cursor> OpenCursor(std::shared_ptr<Link> link, SQLHSTMT stmt, SQLSMALLINT columns, QString sql,
                                   std::chrono::steady_clock::time_point started) {
  return std::make_unique<OdbcCursor>(std::move(link), stmt, columns, std::move(sql), started);
}

}  // namespace db::odbc

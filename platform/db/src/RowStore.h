#pragma once
// Fetched rows kept compactly: one 16-byte cell per value, text and blob
// bytes in one growing pool. Nothing is converted to Qt types until read.

#include "db/Db.h"

#include <vector>

namespace db {

class RowStore {
 public:
  using Kind = Cursor::Kind;

  void Reset(int columns);
  int Rows() const { return columns_ ? int(cells_.size() / columns_) : 0; }
  int Columns() const { return columns_; }

  // Copies the cursor's current row.
  void Append(const Cursor& c);

  Kind KindAt(int row, int col) const { return Kind(cell(row, col).kind); }
  qint64 IntAt(int row, int col) const;
  double FloatAt(int row, int col) const;
  QByteArray BytesAt(int row, int col) const;  // text as UTF-8, or blob; no copy
  QVariant ValueAt(int row, int col, FieldType type) const;

 private:
  struct Cell {
    union {
      qint64 i;
      double f;
      quint64 offset;
    };
    quint32 length;
    quint8 kind;
  };
  static_assert(sizeof(Cell) == 16);
  const Cell& cell(int row, int col) const { return cells_[size_t(row) * columns_ + col]; }

  int columns_ = 0;
  std::vector<Cell> cells_;
  std::vector<char> pool_;
};

// "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD" (also with a 'T'); invalid otherwise.
QDateTime ParseIsoDateTime(const char* s, int len);
QString FormatIsoDateTime(const QDateTime& dt);

}  // namespace db

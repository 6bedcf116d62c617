#pragma once
// Fetched rows kept compactly: an 8-byte slot and a 1-byte kind per value,
// in blocks of rows; text and blob bytes (length first) in large chunks.
// Nothing moves once stored, nothing becomes a Qt type until read.

#include "db/Driver.h"

#include <cstring>
#include <vector>

namespace db {

class RowStore {
 public:
  using Kind = Cursor::Kind;

  // One value as read back.
  struct Value {
    Kind kind = Kind::Null;
    qint64 i = 0;
    double f = 0;
    const char* p = nullptr;
    quint32 length = 0;
  };

  // Fills one new row.
  class Row {
   public:
    void SetNull(int c) { kinds_[c] = quint8(Kind::Null); }
    void SetInt(int c, qint64 v) { kinds_[c] = quint8(Kind::Integer); memcpy(cells_ + c, &v, 8); }
    void SetFloat(int c, double v) { kinds_[c] = quint8(Kind::Float); memcpy(cells_ + c, &v, 8); }
    void SetBytes(int c, Kind k, const char* data, int length) {
      kinds_[c] = quint8(k);
      const char* p = store_->Keep(data, length);
      memcpy(cells_ + c, &p, sizeof p);
    }

   private:
    friend class RowStore;
    RowStore* store_;
    quint64* cells_;
    quint8* kinds_;
  };

  RowStore() = default;
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  ~RowStore() { Reset(0); }

  void Reset(int columns);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  Row NewRow();
  void Append(const Cursor& c);  // copies the cursor's current row

  Value At(int row, int col) const {
    const Block& b = blocks_[size_t(row) >> shift_];
    const size_t at = (size_t(row) & mask_) * size_t(columns_) + size_t(col);
    Value v;
    v.kind = Kind(b.kinds[at]);
    switch (v.kind) {
      case Kind::Integer: memcpy(&v.i, b.cells + at, 8); break;
      case Kind::Float: memcpy(&v.f, b.cells + at, 8); break;
      case Kind::Text:
      case Kind::Blob: {
        const char* p;
        memcpy(&p, b.cells + at, sizeof p);
        memcpy(&v.length, p, 4);
        v.p = p + 4;
        break;
      }
      default: break;
    }
    return v;
  }
  Kind KindAt(int row, int col) const { return At(row, col).kind; }
  static qint64 AsInt(const Value& v);
  static double AsFloat(const Value& v);
  QByteArray BytesAt(int row, int col) const;  // text as UTF-8, or blob; no copy
  static QVariant AsVariant(const Value& v, FieldType type);
  QVariant ValueAt(int row, int col, FieldType type) const { return AsVariant(At(row, col), type); }

 private:
  struct Block {
    void* memory = nullptr;
    quint64* cells = nullptr;
    quint8* kinds = nullptr;
    size_t capacity = 0;  // rows
  };
  const char* Keep(const char* data, int length);
  Block NewBlock(size_t rows);

  int columns_ = 0;
  int rows_ = 0;
  int shift_ = 0;
  size_t mask_ = 0;
  std::vector<Block> blocks_;
  std::vector<void*> chunks_;
  size_t chunkUsed_ = 0;
  size_t chunkSize_ = 0;
  char* current_ = nullptr;
};

// A cursor that fills a row store's row itself, without a virtual call per value.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual void AppendRow(RowStore& store) const = 0;
};

// "YYYY-MM-DD HH:MM:SS[.fff]" or "YYYY-MM-DD" (also with a 'T'), as a
// zone-free wall clock (Qt::UTC); invalid otherwise.
QDateTime ParseIsoDateTime(const char* s, int len);
QString FormatIsoDateTime(const QDateTime& dt);
// The same text as the platform's day number, without a QDateTime.
bool IsoDayNumber(const char* s, int len, double& days);

}  // namespace db

#pragma once
// Fetched rows kept compactly: an 8-byte slot and a 1-byte kind per value,
// in blocks of rows; text and blob bytes (length first) in large chunks.
// Nothing moves once stored, nothing becomes a Qt type until read. A date
// the driver hands over in parts is kept as its milliseconds, not as text;
// text that arrives as UTF-16 stays UTF-16 (one byte a unit when every unit
// is Latin-1), so that reading it as a QString converts nothing.

#include "db/Driver.h"
#include "platform/db/src/DateText.h"
#include "platform/db/src/Utf16.h"

#include <cstring>
#include <vector>

namespace db {

class RowStore {
 public:
  using Kind = Cursor::Kind;

  // How a text value's bytes read: UTF-8 (the embedded road's text and
  // numbers kept as text), or UTF-16 as ODBC hands it over, one byte a unit
  // when every unit is below 256 (Latin-1) and two otherwise.
  enum class Form : quint8 { Utf8, Latin1, Utf16 };

  // One value as read back.
  struct Value {
    Kind kind = Kind::Null;
    Form form = Form::Utf8;  // of text
    qint64 i = 0;
    double f = 0;
    const char* p = nullptr;
    quint32 length = 0;  // bytes; UTF-16 units in Form::Utf16
  };

  // Fills one new row.
  class Row {
   public:
    void SetNull(int c) {
      kinds_[c] = quint8(Kind::Null);
      cells_[c] = 0;  // At reads every slot
    }
    void SetInt(int c, qint64 v) { kinds_[c] = quint8(Kind::Integer); memcpy(cells_ + c, &v, 8); }
    void SetFloat(int c, double v) { kinds_[c] = quint8(Kind::Float); memcpy(cells_ + c, &v, 8); }
    void SetDateTime(int c, qint64 ms) { kinds_[c] = quint8(Kind::DateTime); memcpy(cells_ + c, &ms, 8); }
    void SetBytes(int c, Kind k, const char* data, int length) {
      kinds_[c] = quint8(k);
      const char* p = store_->Keep(data, length);
      memcpy(cells_ + c, &p, sizeof p);
    }
    // Text that arrives as UTF-16: one byte a unit when it is all Latin-1.
    void SetUtf16(int c, const char16_t* data, size_t units) {
      char* p = store_->Room(units + 4);
      if (Utf16ToLatin1(data, units, p + 4)) {
        const quint32 len = quint32(units);
        memcpy(p, &len, 4);
        kinds_[c] = kLatin1Text;
      } else {
        p = store_->KeepWide(p, data, units);
        kinds_[c] = kUtf16Text;
      }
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

  Row NewRow() {
    // Most rows go where the last one went; a full block takes the long way.
    const size_t inBlock = size_t(rows_) & mask_;
    if (inBlock == 0 || inBlock >= blocks_.back().capacity) MakeRoomForRow();
    ++rows_;
    Row r;
    r.store_ = this;
    const size_t at = inBlock * size_t(columns_);
    r.cells_ = blocks_.back().cells + at;
    r.kinds_ = blocks_.back().kinds + at;
    return r;
  }
  void Append(const Cursor& c);  // copies the cursor's current row
  // Room for more rows, so that the rows made by the next so many NewRow
  // calls stay where they are while those after them are made.
  void Reserve(size_t more);

  Value At(int row, int col) const {
    const Block& b = blocks_[size_t(row) >> shift_];
    const size_t at = (size_t(row) & mask_) * size_t(columns_) + size_t(col);
    return Decode(b.cells + at, b.kinds[at]);
  }
  // Where a row's slots and kinds are, until more rows are made (the first
  // block moves as it grows) or the store is reset.
  void RowAt(int row, const quint64*& cells, const quint8*& kinds) const {
    const Block& b = blocks_[size_t(row) >> shift_];
    const size_t at = (size_t(row) & mask_) * size_t(columns_);
    cells = b.cells + at;
    kinds = b.kinds + at;
  }
  // One slot with its stored kind, as At reads it.
  static Value Decode(const quint64* cell, quint8 kind) {
    const unsigned stored = kind & 7u;
    Value v;
    // The slot as it is (a number, or where the bytes are); few branches,
    // as this runs for every value read.
    memcpy(&v.i, cell, 8);
    memcpy(&v.f, cell, 8);
    v.kind = Kind(kKindOf[stored]);
    v.form = Form(kFormOf[stored]);
    if (kBytes >> stored & 1u) {
      const char* p;
      memcpy(&p, cell, sizeof p);
      memcpy(&v.length, p, 4);
      v.p = p + 4;
    }
    return v;
  }
  // A number straight from its slot; any other kind through AsFloat.
  static double FloatOf(const quint64* cell, quint8 kind) {
    if (kind == quint8(Kind::Float)) {
      double f;
      memcpy(&f, cell, 8);
      return f;
    }
    if (kind == quint8(Kind::Integer)) {
      qint64 i;
      memcpy(&i, cell, 8);
      return double(i);
    }
    return AsFloat(Decode(cell, kind));
  }
  Kind KindAt(int row, int col) const { return At(row, col).kind; }
  // AsFloat(At(row, col)), a number straight from its slot.
  double FloatAt(int row, int col) const {
    const Block& b = blocks_[size_t(row) >> shift_];
    const size_t at = (size_t(row) & mask_) * size_t(columns_) + size_t(col);
    return FloatOf(b.cells + at, b.kinds[at]);
  }
  static qint64 AsInt(const Value& v);
  static double AsFloat(const Value& v) {
    switch (v.kind) {
      case Kind::Integer: return double(v.i);
      case Kind::Float: return v.f;
      case Kind::DateTime: return WallClockDays(v.i);
      case Kind::Text: return TextAsFloat(v);
      default: return 0;
    }
  }
  static double TextAsFloat(const Value& v);
  // A text value's characters, of any form.
  [[gnu::always_inline]] static QString Text(const Value& v) {
    switch (v.form) {
      case Form::Latin1: {
        QString s(qsizetype(v.length), Qt::Uninitialized);
        Latin1ToUtf16(v.p, v.length, reinterpret_cast<char16_t*>(s.data()));
        return s;
      }
      case Form::Utf16: {
        QString s(qsizetype(v.length), Qt::Uninitialized);
        memcpy(s.data(), v.p, size_t(v.length) * 2);
        return s;
      }
      default: return Utf8Text(v.p, v.length);
    }
  }
  // Plain ASCII, the usual text, widens without the decoder.
  [[gnu::always_inline]] static QString Utf8Text(const char* p, quint32 n) {
    quint64 high = 0;
    quint32 i = 0;
    for (; i + 8 <= n; i += 8) {
      quint64 w;
      memcpy(&w, p + i, 8);
      high |= w;
    }
    for (; i < n; ++i) high |= quint8(p[i]);
    if (n == 0 || (high & 0x8080808080808080ull)) return QString::fromUtf8(p, n);
    return QString::fromLatin1(p, n);
  }
  // A text value in UTF-8: v itself, or its text converted into keep.
  static Value InUtf8(const Value& v, QByteArray& keep);
  QByteArray BytesAt(int row, int col) const;  // text as UTF-8, or blob; no copy of either when so stored
  static QVariant AsVariant(const Value& v, FieldType type);
  QVariant ValueAt(int row, int col, FieldType type) const { return AsVariant(At(row, col), type); }

 private:
  struct Block {
    void* memory = nullptr;
    quint64* cells = nullptr;
    quint8* kinds = nullptr;
    size_t capacity = 0;  // rows
  };
  size_t BlockBytes(size_t rows) const;
  const char* Keep(const char* data, int length);
  // UTF-16 that is not all Latin-1, kept as it is; latin1 is the room
  // SetUtf16 took for it first.
  char* KeepWide(char* latin1, const char16_t* data, size_t units);
  // Kinds of stored text besides Kind::Text (UTF-8): read back as Kind::Text.
  static constexpr quint8 kLatin1Text = 6, kUtf16Text = 7;
  // By stored kind: the kind read back, the text's form, whether the slot points to bytes.
  static constexpr quint8 kKindOf[8] = {quint8(Kind::Null), quint8(Kind::Integer), quint8(Kind::Float),
                                        quint8(Kind::Text), quint8(Kind::Blob),    quint8(Kind::DateTime),
                                        quint8(Kind::Text), quint8(Kind::Text)};
  static constexpr quint8 kFormOf[8] = {0, 0, 0, 0, 0, 0, quint8(Form::Latin1), quint8(Form::Utf16)};
  static_assert(int(Kind::Null) == 0 && int(Kind::Integer) == 1 && int(Kind::Float) == 2 && int(Kind::Text) == 3 &&
                int(Kind::Blob) == 4 && int(Kind::DateTime) == 5);
  static constexpr unsigned kBytes = 1u << unsigned(Kind::Text) | 1u << unsigned(Kind::Blob) | 1u << kLatin1Text |
                                     1u << kUtf16Text;
  // n bytes in the chunks, or memory of its own for a large value.
  char* Room(size_t n) {
    if (current_ && chunkUsed_ + n <= chunkSize_ && n <= kOwnMemory) {
      char* dst = current_ + chunkUsed_;
      chunkUsed_ += n;
      return dst;
    }
    return RoomInNewChunk(n);
  }
  char* RoomInNewChunk(size_t n);
  void MakeRoomForRow();  // a new block, or the first one grown
  void GrowFirstBlock(size_t rows);
  static constexpr size_t kOwnMemory = size_t(512) << 10;  // above it, a value gets memory of its own
  Block NewBlock(size_t rows);

  int columns_ = 0;
  int rows_ = 0;
  int shift_ = 0;
  size_t mask_ = 0;
  std::vector<Block> blocks_;
  std::vector<std::pair<void*, size_t>> chunks_;  // and their sizes
  size_t chunkUsed_ = 0;
  size_t chunkSize_ = 0;
  char* current_ = nullptr;
};

// A cursor that fills a row store's row itself, without a virtual call per value.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual void AppendRow(RowStore& store) const = 0;
  // The current row and every later one the driver has already handed over
  // (nothing of it can fail), the cursor left on the last; returns how many.
  virtual int AppendAtHand(RowStore& store) {
    AppendRow(store);
    return 1;
  }
};

}  // namespace db

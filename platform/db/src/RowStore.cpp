// Blocks of slots sized to about 2 MB and large byte chunks, so fetching a
// million rows costs few allocations and nothing moves once written.

#include "platform/db/src/RowStore.h"

#include "db/DecimalSum.h"

#include "platform/db/src/RowStorePieces.h"

#include <algorithm>
#include <cstring>

namespace db {

using pieces::allocate;
using pieces::kHuge;
using pieces::release;
using pieces::roundHuge;

void RowStore::Reset(int columns) {
  for (Block& b : blocks_) release(b.memory, BlockBytes(b.capacity));
  for (const auto& [c, bytes] : chunks_) release(c, bytes);
  blocks_.clear();
  chunks_.clear();
  columns_ = columns;
  rows_ = 0;
  chunkUsed_ = chunkSize_ = 0;
  current_ = nullptr;
  // Rows per block: a power of two filling about 2 MB.
  const size_t rowBytes = 9 * size_t(std::max(columns, 1));
  shift_ = 0;
  while ((size_t(2) << shift_) * rowBytes <= kHuge) ++shift_;
  mask_ = (size_t(1) << shift_) - 1;
}

size_t RowStore::BlockBytes(size_t rows) const {
  const size_t bytes = rows * size_t(std::max(columns_, 1)) * 9;
  return rows == mask_ + 1 ? roundHuge(bytes) : bytes;
}

RowStore::Block RowStore::NewBlock(size_t rows) {
  const size_t cells = rows * size_t(std::max(columns_, 1));
  const size_t bytes = BlockBytes(rows);
  Block b;
  b.memory = allocate(bytes);
  b.cells = static_cast<quint64*>(b.memory);
  b.kinds = reinterpret_cast<quint8*>(b.cells + cells);
  b.capacity = rows;
  return b;
}

void RowStore::MakeRoomForRow() {
  const size_t inBlock = size_t(rows_) & mask_;
  if (inBlock == 0 && rows_ > 0) {
    blocks_.push_back(NewBlock(mask_ + 1));  // later blocks come whole
  } else if (blocks_.empty() || inBlock >= blocks_.back().capacity) {
    // The first block starts small and doubles, so a short result stays small.
    GrowFirstBlock(blocks_.empty() ? std::min<size_t>(64, mask_ + 1)
                                   : std::min(blocks_.back().capacity * 2, mask_ + 1));
  }
}

void RowStore::GrowFirstBlock(size_t rows) {
  const Block b = NewBlock(rows);
  if (blocks_.empty()) {
    blocks_.push_back(b);
    return;
  }
  const size_t used = size_t(rows_) * size_t(columns_);
  memcpy(b.cells, blocks_[0].cells, used * 8);
  memcpy(b.kinds, blocks_[0].kinds, used);
  release(blocks_[0].memory, BlockBytes(blocks_[0].capacity));
  blocks_[0] = b;
}

void RowStore::Reserve(size_t more) {
  // Only the first block moves as it grows: grown now, it holds the rows to come.
  if (blocks_.size() > 1 || (!blocks_.empty() && blocks_[0].capacity > mask_)) return;
  const size_t want = std::min(size_t(rows_) + more, mask_ + 1);
  size_t cap = blocks_.empty() ? std::min<size_t>(64, mask_ + 1) : blocks_[0].capacity;
  if (!blocks_.empty() && want <= cap) return;
  while (cap < want) cap = std::min(cap * 2, mask_ + 1);
  GrowFirstBlock(cap);
}

char* RowStore::RoomInNewChunk(size_t n) {
  if (n > kOwnMemory) {  // a large value gets memory of its own
    char* dst = static_cast<char*>(allocate(n));
    chunks_.emplace_back(dst, n);
    return dst;
  }
  if (!current_ || chunkUsed_ + n > chunkSize_) {
    chunkSize_ = chunkSize_ == 0 ? size_t(16) << 10 : std::min(chunkSize_ * 2, kHuge);
    while (chunkSize_ < n) chunkSize_ *= 2;  // n <= kOwnMemory here
    current_ = static_cast<char*>(allocate(chunkSize_));
    chunks_.emplace_back(current_, chunkSize_);
    chunkUsed_ = 0;
  }
  char* dst = current_ + chunkUsed_;
  chunkUsed_ += n;
  return dst;
}

const char* RowStore::Keep(const char* data, int length) {
  const quint32 len = quint32(std::max(length, 0));
  char* dst = Room(size_t(len) + 4);
  memcpy(dst, &len, 4);
  if (len) memcpy(dst + 4, data, len);
  return dst;
}

char* RowStore::KeepWide(char* latin1, const char16_t* data, size_t units) {
  // The room Latin-1 took goes back when nothing came after it.
  if (current_ && latin1 + units + 4 == current_ + chunkUsed_) chunkUsed_ -= units + 4;
  // On an even address, with a byte to spare for it.
  char* dst = Room(units * 2 + 5);
  const bool odd = reinterpret_cast<quintptr>(dst) & 1;
  if (!odd && current_ && dst + units * 2 + 5 == current_ + chunkUsed_) --chunkUsed_;
  dst += odd;
  const quint32 len = quint32(units);
  memcpy(dst, &len, 4);
  Utf16Copy(data, units, reinterpret_cast<char16_t*>(dst + 4));
  return dst;
}

void RowStore::Append(const Cursor& c) {
  Row row = NewRow();
  for (int i = 0; i < columns_; ++i) {
    const Kind k = c.ValueKind(i);
    switch (k) {
      case Kind::Null: row.SetNull(i); break;
      case Kind::Integer: row.SetInt(i, c.IntValue(i)); break;
      case Kind::Float: row.SetFloat(i, c.FloatValue(i)); break;
      case Kind::DateTime: row.SetDateTime(i, c.IntValue(i)); break;
      case Kind::Text:
      case Kind::Blob: {
        const QByteArray b = c.BytesValue(i);
        row.SetBytes(i, k, b.constData(), int(b.size()));
        break;
      }
    }
  }
}

qint64 RowStore::AsInt(const Value& v) {
  switch (v.kind) {
    case Kind::Integer: return v.i;
    case Kind::Float: return qint64(v.f);
    case Kind::DateTime: return qint64(WallClockDays(v.i));
    case Kind::Text: {
      QByteArray keep;
      const Value u = InUtf8(v, keep);
      return QByteArray::fromRawData(u.p, u.length).trimmed().toLongLong();
    }
    default: return 0;
  }
}

double RowStore::TextAsFloat(const Value& v) {
  QByteArray keep;
  const Value u = InUtf8(v, keep);
  return QByteArray::fromRawData(u.p, u.length).trimmed().toDouble();
}

RowStore::Value RowStore::InUtf8(const Value& v, QByteArray& keep) {
  if (v.kind != Kind::Text || v.form == Form::Utf8) return v;
  keep = Text(v).toUtf8();
  Value u = v;
  u.form = Form::Utf8;
  u.p = keep.constData();
  u.length = quint32(keep.size());
  return u;
}

QByteArray RowStore::BytesAt(int row, int col) const {
  const Value v = At(row, col);
  switch (v.kind) {
    case Kind::Text:
      if (v.form != Form::Utf8) return Text(v).toUtf8();
      [[fallthrough]];
    case Kind::Blob: return QByteArray::fromRawData(v.p, v.length);
    case Kind::Integer: return QByteArray::number(v.i);
    case Kind::Float: return QByteArray::number(v.f, 'g', 17);
    case Kind::DateTime: {
      char b[24];
      return QByteArray(b, WallClockText(v.i, b));
    }
    default: return {};
  }
}

QVariant RowStore::AsVariant(const Value& value, FieldType type) {
  // Text as ODBC handed it over becomes a QString straight; the other readings go through UTF-8.
  if (value.kind == Kind::Text && value.form != Form::Utf8 && (type == FieldType::Text || type == FieldType::Unknown))
    return QVariant(Text(value));
  QByteArray keep;
  const Value v = InUtf8(value, keep);
  const Kind k = v.kind;
  if (k == Kind::Null) return {};
  if (k == Kind::DateTime) {
    switch (type) {
      case FieldType::DateTime: return QVariant(WallClockDateTime(v.i));
      case FieldType::Integer:
      case FieldType::Float: return QVariant(WallClockDays(v.i));
      default: {
        char b[24];
        const int n = WallClockText(v.i, b);
        return type == FieldType::Blob ? QVariant(QByteArray(b, n)) : QVariant(QString::fromLatin1(b, n));
      }
    }
  }
  const bool bytes = k == Kind::Text || k == Kind::Blob;
  switch (type) {
    case FieldType::Integer:
      return k == Kind::Float ? QVariant(v.f) : QVariant(AsInt(v));
    case FieldType::Float:
      // A number no double holds (a NUMERIC of many digits) stays the
      // server's numeral, for whoever adds or rounds it from its digits.
      if (k == Kind::Text && DecimalSum().AddNumeral(std::string_view(v.p, v.length)))
        return QVariant(QString::fromLatin1(v.p, qsizetype(v.length)));
      return QVariant(AsFloat(v));
    case FieldType::DateTime: {
      if (k != Kind::Text) return QVariant(AsFloat(v));
      const QDateTime dt = ParseIsoDateTime(v.p, int(v.length));
      return dt.isValid() ? QVariant(dt) : QVariant(QString::fromUtf8(v.p, v.length));
    }
    case FieldType::Blob:
      return bytes ? QVariant(QByteArray(v.p, v.length))
                   : QVariant(k == Kind::Integer ? QByteArray::number(v.i) : QByteArray::number(v.f, 'g', 17));
    default:
      if (k == Kind::Integer) return QVariant(v.i);
      if (k == Kind::Float) return QVariant(v.f);
      if (k == Kind::Blob) return QVariant(QByteArray(v.p, v.length));
      return QVariant(Text(v));
  }
}

}  // namespace db

#include "platform/db/src/RowStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace db {

namespace {

constexpr size_t kHuge = size_t(2) << 20;

// Large results live in 2 MB pieces backed by huge pages where the system
// offers them: page faults and page clearing, not copying, dominate the cost.
void* allocate(size_t bytes) {
  void* p = nullptr;
  if (bytes >= kHuge && bytes % kHuge == 0) {
    p = std::aligned_alloc(kHuge, bytes);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
#endif
  } else {
    p = std::malloc(bytes);
  }
  if (!p) throw std::bad_alloc();
  return p;
}

size_t roundHuge(size_t bytes) { return (bytes + kHuge - 1) / kHuge * kHuge; }

int digits(const char* s, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

}  // namespace

void RowStore::Reset(int columns) {
  for (Block& b : blocks_) std::free(b.memory);
  for (void* c : chunks_) std::free(c);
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

RowStore::Block RowStore::NewBlock(size_t rows) {
  const size_t cells = rows * size_t(std::max(columns_, 1));
  size_t bytes = cells * 9;
  if (rows == mask_ + 1) bytes = roundHuge(bytes);
  Block b;
  b.memory = allocate(bytes);
  b.cells = static_cast<quint64*>(b.memory);
  b.kinds = reinterpret_cast<quint8*>(b.cells + cells);
  b.capacity = rows;
  return b;
}

RowStore::Row RowStore::NewRow() {
  const size_t inBlock = size_t(rows_) & mask_;
  if (inBlock == 0 && rows_ > 0) {
    blocks_.push_back(NewBlock(mask_ + 1));  // later blocks come whole
  } else if (blocks_.empty() || inBlock >= blocks_.back().capacity) {
    // The first block starts small and doubles, so a short result stays small.
    const size_t cap =
        blocks_.empty() ? std::min<size_t>(64, mask_ + 1) : std::min(blocks_.back().capacity * 2, mask_ + 1);
    Block b = NewBlock(cap);
    if (!blocks_.empty()) {
      const size_t used = size_t(rows_) * size_t(columns_);
      memcpy(b.cells, blocks_.back().cells, used * 8);
      memcpy(b.kinds, blocks_.back().kinds, used);
      std::free(blocks_.back().memory);
      blocks_.back() = b;
    } else {
      blocks_.push_back(b);
    }
  }
  ++rows_;
  Row r;
  r.store_ = this;
  const size_t at = inBlock * size_t(columns_);
  r.cells_ = blocks_.back().cells + at;
  r.kinds_ = blocks_.back().kinds + at;
  return r;
}

const char* RowStore::Keep(const char* data, int length) {
  const quint32 len = quint32(std::max(length, 0));
  const size_t n = size_t(len) + 4;
  char* dst;
  if (n > kHuge / 4) {  // a large value gets memory of its own
    dst = static_cast<char*>(allocate(n));
    chunks_.push_back(dst);
  } else {
    if (!current_ || chunkUsed_ + n > chunkSize_) {
      chunkSize_ = chunkSize_ == 0 ? size_t(16) << 10 : std::min(chunkSize_ * 2, kHuge);
      while (chunkSize_ < n) chunkSize_ *= 2;  // n <= kHuge / 4 here
      current_ = static_cast<char*>(allocate(chunkSize_));
      chunks_.push_back(current_);
      chunkUsed_ = 0;
    }
    dst = current_ + chunkUsed_;
    chunkUsed_ += n;
  }
  memcpy(dst, &len, 4);
  if (len) memcpy(dst + 4, data, len);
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
    case Kind::Text: return QByteArray::fromRawData(v.p, v.length).trimmed().toLongLong();
    default: return 0;
  }
}

double RowStore::AsFloat(const Value& v) {
  switch (v.kind) {
    case Kind::Integer: return double(v.i);
    case Kind::Float: return v.f;
    case Kind::Text: return QByteArray::fromRawData(v.p, v.length).trimmed().toDouble();
    default: return 0;
  }
}

QByteArray RowStore::BytesAt(int row, int col) const {
  const Value v = At(row, col);
  switch (v.kind) {
    case Kind::Text:
    case Kind::Blob: return QByteArray::fromRawData(v.p, v.length);
    case Kind::Integer: return QByteArray::number(v.i);
    case Kind::Float: return QByteArray::number(v.f, 'g', 17);
    default: return {};
  }
}

QVariant RowStore::AsVariant(const Value& v, FieldType type) {
  const Kind k = v.kind;
  if (k == Kind::Null) return {};
  const bool bytes = k == Kind::Text || k == Kind::Blob;
  switch (type) {
    case FieldType::Integer:
      return k == Kind::Float ? QVariant(v.f) : QVariant(AsInt(v));
    case FieldType::Float:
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
      return QVariant(QString::fromUtf8(v.p, v.length));
  }
}

QDateTime ParseIsoDateTime(const char* s, int len) {
  // "YYYY-MM-DD", then " HH:MM:SS" (or 'T'), then ".f" up to nine digits.
  if (len != 10 && len != 19 && (len < 21 || len > 29)) return {};
  if (s[4] != '-' || s[7] != '-') return {};
  const int y = digits(s, 4), mo = digits(s + 5, 2), da = digits(s + 8, 2);
  if (y < 0 || mo < 0 || da < 0) return {};
  int h = 0, mi = 0, se = 0, ms = 0;
  if (len >= 19) {
    if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':') return {};
    h = digits(s + 11, 2), mi = digits(s + 14, 2), se = digits(s + 17, 2);
    if (h < 0 || mi < 0 || se < 0) return {};
  }
  if (len > 19) {
    if (s[19] != '.') return {};
    const int n = std::min(len - 20, 3);
    ms = digits(s + 20, n);
    if (ms < 0 || digits(s + 20, len - 20) < 0) return {};
    for (int k = n; k < 3; ++k) ms *= 10;
  }
  const QDate d(y, mo, da);
  const QTime t(h, mi, se, ms);
  if (!d.isValid() || !t.isValid()) return {};
  // A stored date is the plant's wall clock and has no zone: it is never
  // read through the local time zone, whose gaps would shift or void it.
  return QDateTime(d, t, Qt::UTC);
}

bool IsoDayNumber(const char* s, int len, double& days) {
  if (len < 10 || s[4] != '-' || s[7] != '-') return false;
  const QDateTime dt = len == 10 || len == 19 || len == 23 ? QDateTime() : ParseIsoDateTime(s, len);
  int y, mo, da, h = 0, mi = 0, se = 0, ms = 0;
  if (dt.isValid()) {
    y = dt.date().year(), mo = dt.date().month(), da = dt.date().day();
    ms = dt.time().msecsSinceStartOfDay();
  } else {
    // The common forms by hand: this runs for every date of every row read as a number.
    y = digits(s, 4), mo = digits(s + 5, 2), da = digits(s + 8, 2);
    if (len >= 19) {
      if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':') return false;
      h = digits(s + 11, 2), mi = digits(s + 14, 2), se = digits(s + 17, 2);
    }
    if (len == 23) {
      if (s[19] != '.') return false;
      ms = digits(s + 20, 3);
    } else if (len != 10 && len != 19) {
      return false;
    }
    if (y < 0 || mo < 0 || da < 0 || h < 0 || mi < 0 || se < 0 || ms < 0 || h > 23 || mi > 59 || se > 59) return false;
    ms += ((h * 60 + mi) * 60 + se) * 1000;
  }
  const QDate d(y, mo, da);
  if (!d.isValid()) return false;
  days = double(d.toJulianDay() - 2415019) + double(ms) / 86400000.0;  // 2415019: 1899-12-30
  return true;
}

QString FormatIsoDateTime(const QDateTime& dt) {
  // From the fields as they are, whatever the zone, so even a local time in
  // a daylight-saving gap keeps its day and hour.
  const QDate d = dt.date();
  const QTime t = dt.time();
  if (!d.isValid()) return {};
  const int ms = t.isValid() ? t.msec() : 0;
  return ms ? QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                t.second(), ms)
            : QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.isValid() ? t.hour() : 0,
                                t.isValid() ? t.minute() : 0, t.isValid() ? t.second() : 0);
}

}  // namespace db

#include "platform/db/src/RowStore.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db {

namespace {

constexpr size_t kHuge = size_t(2) << 20;

// Freed 2 MB pieces wait here for the next result, up to 64 MB: fresh pages
// cost more than anything done with a row (a page fault, and on a virtual
// machine the host's as well), and a report runs its statements again.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kKeptPieces = 0;  // the sanitizer sees every piece freed and every late use of one
#else
constexpr size_t kKeptPieces = 32;
#endif

class Pieces {
 public:
  static constexpr size_t kKept = kKeptPieces;
  constexpr Pieces() = default;
  // Runs after every store made once the library was loaded is gone, or at
  // its unload; a store that outlives it frees its pieces itself.
  ~Pieces() {
    std::lock_guard g(lock_);
    for (void* p : kept_) std::free(p);
    kept_.clear();
    gone_ = true;
  }
  void* Take() {
    std::lock_guard g(lock_);
    if (gone_ || kept_.empty()) return nullptr;
    void* p = kept_.back();
    kept_.pop_back();
    return p;
  }
  bool Give(void* p) {
    std::lock_guard g(lock_);
    if (gone_ || kept_.size() >= kKept) return false;
    kept_.push_back(p);
    return true;
  }

 private:
  std::mutex lock_;
  std::vector<void*> kept_;
  bool gone_ = false;
};

constinit Pieces g_pieces;

// Large results live in 2 MB pieces backed by huge pages where the system
// offers them: page faults and page clearing, not copying, dominate the cost.
void* allocate(size_t bytes) {
  void* p = nullptr;
  if (bytes == kHuge && (p = g_pieces.Take())) return p;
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

void release(void* p, size_t bytes) {
  if (bytes != kHuge || !g_pieces.Give(p)) std::free(p);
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

const char* RowStore::KeepUtf16(const char16_t* data, size_t units) {
  const size_t room = units * 3 + 4;
  char* dst = Room(room);
  const quint32 len = quint32(Utf16ToUtf8(data, units, dst + 4));
  memcpy(dst, &len, 4);
  // What the conversion did not use goes back to the chunk.
  if (current_ && dst + room == current_ + chunkUsed_) chunkUsed_ -= room - 4 - len;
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
    case Kind::Text: return QByteArray::fromRawData(v.p, v.length).trimmed().toLongLong();
    default: return 0;
  }
}

double RowStore::TextAsFloat(const char* p, quint32 length) {
  return QByteArray::fromRawData(p, length).trimmed().toDouble();
}

QByteArray RowStore::BytesAt(int row, int col) const {
  const Value v = At(row, col);
  switch (v.kind) {
    case Kind::Text:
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

QVariant RowStore::AsVariant(const Value& v, FieldType type) {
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

namespace {

constexpr qint64 kDayMs = 86400000;
constexpr qint64 kDayZero = 25569;  // days from 1899-12-30 to 1970-01-01

// Back from days since 1970-01-01 to the date (H. Hinnant's civil calendar).
void CivilFromDays(qint64 z, int& y, int& m, int& d) {
  z += 719468;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(qint64(yoe) + era * 400 + (m <= 2));
}

// Whole days and the milliseconds into the last one.
void SplitDays(qint64 ms, qint64& days, qint64& ofDay) {
  days = ms / kDayMs;
  ofDay = ms % kDayMs;
  if (ofDay < 0) ofDay += kDayMs, --days;
}

}  // namespace

QDateTime WallClockDateTime(qint64 ms) {
  qint64 days, ofDay;
  SplitDays(ms, days, ofDay);
  return QDateTime(QDate::fromJulianDay(days + 2415019), QTime::fromMSecsSinceStartOfDay(int(ofDay)), Qt::UTC);
}

int WallClockText(qint64 ms, char* b) {
  qint64 days, ofDay;
  SplitDays(ms, days, ofDay);
  int y, mo, d;
  CivilFromDays(days - kDayZero, y, mo, d);
  const unsigned t = unsigned(ofDay);
  return IsoText(unsigned(y), unsigned(mo), unsigned(d), t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000, b);
}

// Written by hand: this runs for every date a driver hands over in parts.
int IsoText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
            unsigned ms, char* b) {
  auto put = [b](int at, unsigned v, int width) {
    for (int k = width - 1; k >= 0; --k, v /= 10) b[at + k] = char('0' + v % 10);
  };
  put(0, year % 10000, 4);
  b[4] = '-';
  put(5, month % 100, 2);
  b[7] = '-';
  put(8, day % 100, 2);
  b[10] = ' ';
  put(11, hour % 100, 2);
  b[13] = ':';
  put(14, minute % 100, 2);
  b[16] = ':';
  put(17, second % 100, 2);
  if (ms % 1000 == 0) return 19;
  b[19] = '.';
  put(20, ms % 1000, 3);
  return 23;
}

size_t Utf16ToUtf8(const char16_t* p, size_t n, char* out) {
  static_assert(std::endian::native == std::endian::little, "units are read four to a word");
  char* o = out;
  size_t i = 0;
  while (i < n) {
    // Plain ASCII units eight or four at a time: most text is.
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    while (i + 8 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), _mm_setzero_si128())) != 0xFFFF) break;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
      o += 8;
      i += 8;
    }
#endif
    while (i + 4 <= n) {
      quint64 w;
      memcpy(&w, p + i, 8);
      if (w & 0xFF80FF80FF80FF80ull) break;
      o[0] = char(w);
      o[1] = char(w >> 16);
      o[2] = char(w >> 32);
      o[3] = char(w >> 48);
      o += 4;
      i += 4;
    }
    if (i >= n) break;
    char32_t c = p[i++];
    if (c < 0x80) {
      *o++ = char(c);
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && i < n && p[i] >= 0xDC00 && p[i] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (p[i++] - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      *o++ = char(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *o++ = char(0xE0 | (c >> 12));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    } else {
      *o++ = char(0xF0 | (c >> 18));
      *o++ = char(0x80 | ((c >> 12) & 0x3F));
      *o++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *o++ = char(0x80 | (c & 0x3F));
  }
  return size_t(o - out);
}

}  // namespace db

// Characters are escaped by table; what XML 1.0 cannot hold is refused rather than written.

#include "platform/soap/src/XmlWriter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "platform/soap/src/Simd.h"
#include "platform/soap/src/Utf8.h"
#include "platform/soap/src/XmlNames.h"
#include "soap/SoapError.h"

namespace soap::xml {

namespace {

// What an ASCII character needs: 0 copied, 1 escaped, 2 not allowed in XML 1.0.
struct AsciiClass {
  std::uint8_t text[128]{}, attr[128]{};
  constexpr AsciiClass() {
    for (int c = 0; c < 0x20; ++c) text[c] = attr[c] = 2;
    text[int('\t')] = text[int('\n')] = 0;
    text[int('\r')] = 1;  // a raw CR would read back as LF
    attr[int('\t')] = attr[int('\n')] = attr[int('\r')] = 1;
    for (char c : {'&', '<', '>', '"'}) text[int(c)] = attr[int(c)] = 1;
  }
};
constexpr AsciiClass kAscii;

constexpr const char* entityOf(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    default: return "&#13;";
  }
}

// The same references laid out for an eight-byte copy: the escaping loop
// copies a whole slot and moves on by the reference's length.
struct EntitySlots {
  char text[128][8]{};
  std::uint8_t size[128]{};
  constexpr EntitySlots() {
    for (char c : {'&', '<', '>', '"', '\t', '\n', '\r'}) {
      const char* e = entityOf(c);
      std::uint8_t n = 0;
      while (e[n]) {
        text[int(c)][n] = e[n];
        ++n;
      }
      size[int(c)] = n;
    }
  }
};
constexpr EntitySlots kEntities;

#if defined(__x86_64__)
#define SOAP_WRITER_SHUFFLE 1
// A block of eight units that are ASCII or take two bytes in UTF-8 is laid
// out as eight 16-bit lanes, each the unit's byte (ASCII) or its two bytes
// (lead, trail); the shuffle for the block's mask of two-byte units keeps
// the lanes' bytes that are written, in order.
struct PackTwoByte {
  alignas(16) std::uint8_t shuffle[256][16]{};
  constexpr PackTwoByte() {
    for (int m = 0; m < 256; ++m) {
      int n = 0;
      for (int i = 0; i < 8; ++i) {
        shuffle[m][n++] = std::uint8_t(2 * i);
        if (m & (1 << i)) shuffle[m][n++] = std::uint8_t(2 * i + 1);
      }
      while (n < 16) shuffle[m][n++] = 0x80;
    }
  }
};
constexpr PackTwoByte kPack;

// ASCII that needs a look, by the two halves of its byte: a control
// character (tab and line feed go as they are in text), & < > and the quote.
struct NibbleClass {
  alignas(16) std::uint8_t low[2][16]{}, high[16]{};
  constexpr NibbleClass() {
    for (int attr = 0; attr < 2; ++attr)
      for (int l = 0; l < 16; ++l)
        low[attr][l] = std::uint8_t(((attr || (l != '\t' && l != '\n')) ? 1 : 0) | 2 | (l == 2 || l == 6 ? 4 : 0) |
                                    (l == 0xC || l == 0xE ? 8 : 0));
    high[0] = 1;  // 0x00-0x0F
    high[1] = 2;  // 0x10-0x1F
    high[2] = 4;  // " and &
    high[3] = 8;  // < and >
  }
};
constexpr NibbleClass kNibbles;
// Eight units of three bytes in UTF-8 each: the lead and first trail byte
// of lane i stand at bytes 2i and 2i+1 of one register, the last trail at
// byte i of another; output byte j is one of those.
struct PackThreeByte {
  alignas(16) std::uint8_t fromPair[2][16]{}, fromLast[2][16]{};
  constexpr PackThreeByte() {
    for (int j = 0; j < 32; ++j) {
      const int lane = j / 3, pos = j % 3;
      const bool in = j < 24;
      fromPair[j / 16][j % 16] = in && pos < 2 ? std::uint8_t(2 * lane + pos) : 0x80;
      fromLast[j / 16][j % 16] = in && pos == 2 ? std::uint8_t(lane) : 0x80;
    }
  }
};
constexpr PackThreeByte kThree;

// Bytes of a register from a place on, by shuffle.
alignas(16) constexpr std::uint8_t kFrom[32] = {0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,
                                                11,   12,   13,   14,   15,   0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                                0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

// The surrogate pairs that the eight units of v start with (four at most),
// as their characters of four bytes at o (sixteen bytes written); how many.
// Per pair (the high unit in the low half of a 32-bit lane): the code
// point's top eleven bits hh = (high & 0x3FF) + 0x40, then F0|hh>>8,
// 80|(hh>>2 & 3F), 80|(hh&3)<<4|(low>>6 & F), 80|(low & 3F).
[[gnu::target("avx,sse4.1,ssse3,popcnt")]] inline unsigned pairsAt(__m128i v, char* o) {
  const __m128i paired = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(std::int16_t(0xFC00))),
                                         _mm_set1_epi32(std::int32_t(0xDC00D800u)));
  const unsigned pairs = unsigned(__builtin_ctz(~unsigned(_mm_movemask_epi8(paired)) | 0x10000)) / 4;
  const __m128i hh = _mm_add_epi32(_mm_and_si128(v, _mm_set1_epi32(0x3FF)), _mm_set1_epi32(0x40));
  __m128i w = _mm_or_si128(_mm_srli_epi32(hh, 8), _mm_and_si128(_mm_slli_epi32(hh, 6), _mm_set1_epi32(0x3F00)));
  w = _mm_or_si128(w, _mm_slli_epi32(_mm_and_si128(hh, _mm_set1_epi32(3)), 20));
  w = _mm_or_si128(w, _mm_and_si128(_mm_srli_epi32(v, 6), _mm_set1_epi32(0x0F0000)));
  w = _mm_or_si128(w, _mm_and_si128(_mm_slli_epi32(v, 8), _mm_set1_epi32(0x3F000000)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_or_si128(w, _mm_set1_epi32(std::int32_t(0x808080F0u))));
  return pairs;
}

// Writes units from p at o eight at a time, each block in one pass: its
// ASCII and two-byte units packed by one shuffle, and each other unit (a
// reference, three bytes) written in its place between their runs. Stops at
// a unit that is the caller's (a surrogate, a non-character, a control
// character XML cannot hold), at `stop` or where fewer than eight are left
// before `end`. Room for the most a unit takes is made by the caller.
[[gnu::target("avx,sse4.1,ssse3,popcnt")]] const char16_t* writeBlocksShuffled(const char16_t* p,
                                                                                const char16_t* stop,
                                                                                const char16_t* end, char*& out,
                                                                                bool inAttribute,
                                                                                const std::uint8_t* table) {
  char* o = out;
  const __m128i notAscii = _mm_set1_epi16(std::int16_t(0xFF80)), notTwo = _mm_set1_epi16(std::int16_t(0xF800));
  const __m128i zero = _mm_setzero_si128(), nibble = _mm_set1_epi8(0x0F);
  const __m128i lowClass = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbles.low[inAttribute]));
  const __m128i highClass = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbles.high));
  const __m128i low6 = _mm_set1_epi16(0x3F), marks = _mm_set1_epi16(std::int16_t(0x80C0));
  const __m128i surMask = _mm_set1_epi16(std::int16_t(0xF800)), surBase = _mm_set1_epi16(std::int16_t(0xD800));
  const __m128i allOnes = _mm_set1_epi16(-1);
  while (p < stop && end - p >= 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if ((p[0] & 0xFC00) == 0xD800) {
      // Surrogate pairs from the block's start (eight at most, from this
      // block and the next): each pair's character of four bytes.
      const unsigned pairs = pairsAt(v, o);
      if (pairs == 0) break;  // a lone half: the caller's
      unsigned more = 0;
      if (pairs == 4 && end - p >= 16) more = pairsAt(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), o + 16);
      o += 4 * (pairs + more);
      p += 2 * (pairs + more);
      // A few plain ASCII units after the pairs (a space, a number before the
      // next run) copied one by one: a block worked out for them costs more.
      for (int k = 0; k < 7 && p < stop && *p < 0x80 && table[*p] == 0; ++k) *o++ = char(*p++);
      continue;
    }
    const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, notAscii), zero);
    const __m128i upToTwo = _mm_cmpeq_epi16(_mm_and_si128(v, notTwo), zero);
    // The ASCII needing a look, among the units as bytes (others saturate past 0x7F).
    const __m128i b = _mm_packus_epi16(v, v);
    const __m128i cls = _mm_and_si128(_mm_shuffle_epi8(lowClass, _mm_and_si128(b, nibble)),
                                      _mm_shuffle_epi8(highClass, _mm_and_si128(_mm_srli_epi16(b, 4), nibble)));
    const unsigned plain = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(cls, zero))) & 0xFF;
    const unsigned fits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(upToTwo, zero)));
    const unsigned one = unsigned(_mm_movemask_epi8(_mm_packs_epi16(ascii, zero)));
    const unsigned two = fits & ~one;
    unsigned others = (~plain | ~fits) & 0xFF;
    // Lead byte 110xxxxx and trail 10xxxxxx in each lane; the ASCII unit's own in its lane.
    const __m128i t = _mm_or_si128(_mm_or_si128(_mm_srli_epi16(v, 6), _mm_slli_epi16(_mm_and_si128(v, low6), 8)), marks);
    const __m128i lanes = _mm_blendv_epi8(t, v, ascii);
    const __m128i packed =
        _mm_shuffle_epi8(lanes, _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.shuffle[two])));
    const unsigned total = 8 + unsigned(_mm_popcnt_u32(two));
    if (others == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), packed);
      o += total;
      p += 8;
      continue;
    }
    if (fits == 0) {
      // Ideographs and other three-byte units, eight of them: 24 bytes.
      const __m128i sur = _mm_cmpeq_epi16(_mm_and_si128(v, surMask), surBase);
      const __m128i nonChar = _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)), allOnes);
      if (_mm_movemask_epi8(_mm_or_si128(sur, nonChar)) == 0) {
        const __m128i lead = _mm_or_si128(_mm_srli_epi16(v, 12), _mm_set1_epi16(0xE0));
        const __m128i mid = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(v, 6), low6), _mm_set1_epi16(0x80));
        const __m128i pair = _mm_or_si128(lead, _mm_slli_epi16(mid, 8));
        const __m128i last = _mm_packus_epi16(_mm_or_si128(_mm_and_si128(v, low6), _mm_set1_epi16(0x80)), zero);
        auto at = [](const std::uint8_t* t) { return _mm_load_si128(reinterpret_cast<const __m128i*>(t)); };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_or_si128(_mm_shuffle_epi8(pair, at(kThree.fromPair[0])),
                                                                     _mm_shuffle_epi8(last, at(kThree.fromLast[0]))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16),
                         _mm_or_si128(_mm_shuffle_epi8(pair, at(kThree.fromPair[1])),
                                      _mm_shuffle_epi8(last, at(kThree.fromLast[1]))));
        o += 24;
        p += 8;
        continue;
      }
    }
    // Each other unit takes one byte of `packed`: the runs between them come from it.
    unsigned from = 0;  // the byte of `packed` the next run starts at
    do {
      const unsigned k = unsigned(__builtin_ctz(others));
      const unsigned at = k + unsigned(_mm_popcnt_u32(two & ((1u << k) - 1)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                       _mm_shuffle_epi8(packed, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFrom + from))));
      o += at - from;
      const char16_t c = p[k];
      if (c < 0x80) {
        if (table[c] == 2) {
          p += k;
          out = o;
          return p;
        }
        std::memcpy(o, kEntities.text[c], 8);
        o += kEntities.size[c];
      } else if (c < 0xD800 || (c >= 0xE000 && c < 0xFFFE)) {
        o[0] = char(0xE0 | (c >> 12));
        o[1] = char(0x80 | ((c >> 6) & 0x3F));
        o[2] = char(0x80 | (c & 0x3F));
        o += 3;
      } else if (c < 0xDC00) {
        // A pair: the next block starts with it.
        p += k;
        goto next;
      } else {
        p += k;
        out = o;
        return p;
      }
      from = at + 1;
      others &= others - 1;
    } while (others);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                     _mm_shuffle_epi8(packed, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFrom + from))));
    o += total - from;
    p += 8;
  next:;
  }
  out = o;
  return p;
}

#endif

void appendReference(OutBuffer& out, char32_t cp) {
  char b[16];
  const int n = std::snprintf(b, sizeof b, "&#%u;", unsigned(cp));
  out.append(b, std::size_t(n));
}

[[noreturn]] void refuse(std::string_view what, char32_t cp) {
  char b[16];
  std::snprintf(b, sizeof b, "U+%04X", unsigned(cp));
  throw SoapError(std::string(what) + " holds a character that XML 1.0 cannot carry (" + b + ")");
}

}  // namespace

void OutBuffer::grow(std::size_t more) {
  // Doubling, so that a message copies itself a few times at most.
  const std::size_t want = std::max(size_ + more, 2 * cap_ + 256);
  if (want > std::size_t(std::numeric_limits<qsizetype>::max()) / 2) throw std::bad_alloc();
  // Exactly this room (resize alone would add Qt's own growth on top), kept
  // with the bytes written; the new room is not cleared.
  bytes_.reserve(qsizetype(want));
  bytes_.resize(qsizetype(want));
  p_ = bytes_.data();
  cap_ = want;
}

QByteArray OutBuffer::take() {
  bytes_.resize(qsizetype(size_));
  // Much room to spare (a message past the last one's size): given back.
  if (std::size_t(bytes_.capacity()) - size_ > size_ / 8 + 4096) bytes_.squeeze();
  QByteArray out = std::move(bytes_);
  bytes_ = QByteArray();
  p_ = nullptr;
  size_ = cap_ = 0;
  return out;
}

Writer::Writer(bool latin1) : latin1_(latin1) { buf_.reserve(4096); }

void Writer::closeStart() {
  if (inStart_) {
    buf_.push_back('>');
    inStart_ = false;
  }
}

void Writer::bind(std::string prefix, std::string_view ns) {
  ns_.push_back({std::move(prefix), std::string(ns)});
  ++generation_;
}

namespace {
// Equal texts; short ones compared inline: a namespace is asked for at
// every element, and is most often the one asked for last.
bool sameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8 || n > 16) return n == 0 || std::memcmp(a.data(), b.data(), n) == 0;
  std::uint64_t x[2], y[2];
  std::memcpy(&x[0], a.data(), 8);
  std::memcpy(&y[0], b.data(), 8);
  std::memcpy(&x[1], a.data() + n - 8, 8);
  std::memcpy(&y[1], b.data() + n - 8, 8);
  return x[0] == y[0] && x[1] == y[1];
}
}  // namespace

const Writer::Binding* Writer::findNsAgain(std::string_view ns, bool forAttribute, std::uint32_t nsId) const {
  LastNs& last = lastNs_[forAttribute];
  if (last.generation == generation_) {
    if (sameText(last.binding->ns, ns)) {
      if (nsId) last.nsId = nsId;
      return last.binding;
    }
  }
  const Binding* b = findNsAmong(ns, forAttribute);
  if (b) last = {b, generation_, nsId};
  return b;
}

const Writer::Binding* Writer::findNsAmong(std::string_view ns, bool forAttribute) const {
  for (std::size_t i = ns_.size(); i-- > 0;) {
    if (ns_[i].ns != ns) continue;
    // An unprefixed attribute is in no namespace, whatever the default.
    if (forAttribute && ns_[i].prefix.empty()) continue;
    // A prefix bound again further in names another namespace here.
    bool shadowed = false;
    for (std::size_t k = i + 1; k < ns_.size() && !shadowed; ++k) shadowed = ns_[k].prefix == ns_[i].prefix;
    if (!shadowed) return &ns_[i];
  }
  return nullptr;
}

std::string_view Writer::defaultNs() const {
  for (std::size_t i = ns_.size(); i-- > 0;)
    if (ns_[i].prefix.empty()) return ns_[i].ns;
  return {};
}

bool Writer::prefixInScope(std::string_view prefix) const {
  for (const Binding& b : ns_)
    if (b.prefix == prefix) return true;
  return false;
}

void Writer::writeDeclaration(const Binding& b) {
  if (b.prefix.empty()) {
    buf_ += " xmlns=\"";
  } else {
    buf_ += " xmlns:";
    buf_ += b.prefix;
    buf_ += "=\"";
  }
  escape(b.ns, true);
  buf_.push_back('"');
}

std::string_view Writer::prefixOf(std::string_view ns) {
  if (ns == kXmlNs) return "xml";
  if (const Binding* b = findNs(ns, true)) return b->prefix;
  std::string p;
  do {
    p = "n" + std::to_string(++generated_);
  } while (prefixInScope(p));
  bind(std::move(p), ns);
  if (inStart_) {
    writeDeclaration(ns_.back());
    pending_ = ns_.size();  // written here: not again on the next tag
  }
  return ns_.back().prefix;
}

void Writer::startElement(std::string_view ns, std::string_view local, std::uint32_t nsId) {
  const std::size_t scope = pending_;  // waiting declarations belong to this element
  std::string_view prefix;
  bool generate = false;
  if (ns == kXmlNs) {
    prefix = "xml";
  } else if (ns.empty()) {
    // Under a default namespace an unprefixed name would be in it.
    if (!defaultNs().empty()) bind({}, {});
  } else if (const Binding* b = findNs(ns, false, nsId)) {
    prefix = b->prefix;
  } else {
    generate = true;
  }
  if (generate) {
    std::string generated;
    do {
      generated = "n" + std::to_string(++generated_);
    } while (prefixInScope(generated));
    bind(std::move(generated), ns);
    prefix = ns_.back().prefix;
  }
  // '>' of the open start tag, '<', the prefix and ':', the name: in one room.
  const std::size_t at = buf_.size();
  char* o = buf_.room(3 + prefix.size() + local.size());
  std::size_t n = 0;
  if (inStart_) o[n++] = '>';
  o[n++] = '<';
  const std::size_t nameAt = at + n;
  if (!prefix.empty()) {
    OutBuffer::copyName(o + n, prefix.data(), prefix.size());
    n += prefix.size();
    o[n++] = ':';
  }
  OutBuffer::copyName(o + n, local.data(), local.size());
  n += local.size();
  buf_.setSize(at + n);
  const std::size_t nameLen = at + n - nameAt;
  // Name first, then the waiting declarations, then the generated one (bound last).
  for (std::size_t i = pending_; i < ns_.size(); ++i) writeDeclaration(ns_[i]);
  inStart_ = true;
  open_.push_back({nameAt, nameLen, scope});
  pending_ = ns_.size();
}

void Writer::endElement() {
  if (open_.empty()) throw SoapError("XML writer: end without start");
  const Open o = open_.back();
  open_.pop_back();
  if (inStart_) {
    buf_ += "/>";
    inStart_ = false;
  } else {
    const std::size_t at = buf_.size();
    char* e = buf_.room(3 + o.nameLen);
    e[0] = '<';
    e[1] = '/';
    OutBuffer::copyName(e + 2, buf_.begin() + o.nameAt, o.nameLen);
    e[2 + o.nameLen] = '>';
    buf_.setSize(at + 3 + o.nameLen);
  }
  if (ns_.size() != o.scope) {
    ns_.resize(o.scope);
    ++generation_;
  }
  pending_ = ns_.size();
}

void Writer::declare(std::string_view ns, std::string_view prefix) {
  // A binding already in scope is not declared again.
  for (std::size_t i = ns_.size(); i-- > 0;)
    if (ns_[i].prefix == prefix) {
      if (ns_[i].ns == ns) return;
      break;
    }
  bind(std::string(prefix), ns);
  if (inStart_) {
    writeDeclaration(ns_.back());
    pending_ = ns_.size();
  }
}

void Writer::declareAuto(std::string_view ns, std::uint32_t nsId) {
  if (ns.empty() || ns == kXmlNs || findNs(ns, false, nsId)) return;
  std::string p;
  do {
    p = "n" + std::to_string(++generated_);
  } while (prefixInScope(p));
  declare(ns, p);
}

void Writer::attribute(std::string_view ns, std::string_view local, std::string_view utf8Value) {
  // The prefix first: a declaration it needs goes on the tag ahead of the attribute.
  // A view of its binding: nothing binds again before the name is written.
  const std::string_view prefix = ns.empty() ? std::string_view() : prefixOf(ns);
  buf_.push_back(' ');
  if (!prefix.empty()) {
    buf_ += prefix;
    buf_.push_back(':');
  }
  buf_ += local;
  buf_ += "=\"";
  escape(utf8Value, true);
  buf_.push_back('"');
}

void Writer::text(QStringView s, std::string_view what) {
  closeStart();
  escape(s, false, what);
}

void Writer::textUtf8(std::string_view s) {
  closeStart();
  escape(s, false);
}

void Writer::textAscii(std::string_view s) {
  closeStart();
  buf_ += s;
}

void Writer::cdata(std::string_view utf8) {
  closeStart();
  buf_ += "<![CDATA[";
  buf_ += utf8;
  buf_ += "]]>";
}

void Writer::comment(std::string_view utf8) {
  closeStart();
  buf_ += "<!--";
  buf_ += utf8;
  buf_ += "-->";
}

void Writer::processingInstruction(std::string_view target, std::string_view data) {
  closeStart();
  buf_ += "<?";
  buf_ += target;
  if (!data.empty()) {
    buf_.push_back(' ');
    buf_ += data;
  }
  buf_ += "?>";
}

void Writer::raw(std::string_view s) {
  closeStart();
  buf_ += s;
}

void Writer::escape(std::string_view s, bool inAttribute) {
  const std::uint8_t* table = inAttribute ? kAscii.attr : kAscii.text;
  std::size_t i = 0;
  while (i < s.size()) {
    // A run of bytes copied as they are (UTF-8 too, unless written as Latin-1) in one append.
    std::size_t run = i;
    if (latin1_) {
      while (run < s.size() && static_cast<unsigned char>(s[run]) < 0x80 && table[static_cast<unsigned char>(s[run])] == 0) ++run;
    } else {
      while (run < s.size() && (static_cast<unsigned char>(s[run]) >= 0x80 || table[static_cast<unsigned char>(s[run])] == 0)) ++run;
    }
    if (run != i) {
      buf_.append(s.data() + i, run - i);
      i = run;
      if (i == s.size()) break;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      buf_ += entityOf(char(c));  // the sources of UTF-8 text hold no disallowed character
      ++i;
      continue;
    }
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (latin1_ && c >= 0xC4) {
      char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
      for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
      appendReference(buf_, cp);
    } else {
      buf_.append(s.data() + i, std::min(n, s.size() - i));
    }
    i += n;
  }
}

// One pass, a thousand units at a time: room for the most any unit can take
// (eight bytes, a character reference) is made ahead of each run and the
// buffer cut back to what was written, so that a text is read once.
void Writer::escape(QStringView s, bool inAttribute, std::string_view what) {
  const std::uint8_t* table = inAttribute ? kAscii.attr : kAscii.text;
  const char16_t* p = reinterpret_cast<const char16_t*>(s.data());
  const char16_t* const end = p + s.size();
  const std::size_t start = buf_.size();
  // Short texts (names, codes) of plain ASCII: copied as they are.
  if (s.size() < 16) {
    const std::size_t n = std::size_t(s.size());
    char* o = buf_.room(n);
    std::size_t k = 0;
    while (k < n && p[k] < 0x80 && table[p[k]] == 0) {
      o[k] = char(p[k]);
      ++k;
    }
    if (k == n) {
      buf_.setSize(start + n);
      return;
    }
  }
  // What was written of a refused text goes, so that the buffer is as it was.
  auto fail = [&](char32_t cp) {
    buf_.setSize(start);
    refuse(what, cp);
  };
  // One unit (two for a surrogate pair) from p, written at o.
  auto unit = [&](char*& o) __attribute__((always_inline)) {
    const char16_t c = *p++;
    if (c < 0x80) {
      if (table[c] == 0) {
        *o++ = char(c);
      } else {
        if (table[c] == 2) fail(c);
        std::memcpy(o, kEntities.text[c], 8);
        o += kEntities.size[c];
      }
      return;
    }
    if (c < 0x800 && !(latin1_ && c > 0xFF)) {  // accented letters, most of what is not ASCII
      *o++ = char(0xC0 | (c >> 6));
      *o++ = char(0x80 | (c & 0x3F));
      return;
    }
    char32_t cp = c;
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c >= 0xDC00 || p == end || *p < 0xDC00 || *p > 0xDFFF) fail(c);
      cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
    } else if (c == 0xFFFE || c == 0xFFFF) {
      fail(c);
    }
    if (latin1_ && cp > 0xFF) {
      char b[16];
      const int n = std::snprintf(b, sizeof b, "&#%u;", unsigned(cp));
      for (int i = 0; i < n; ++i) *o++ = b[i];
    } else if (cp < 0x10000) {
      *o++ = char(0xE0 | (cp >> 12));
      *o++ = char(0x80 | ((cp >> 6) & 0x3F));
      *o++ = char(0x80 | (cp & 0x3F));
    } else {
      *o++ = char(0xF0 | (cp >> 18));
      *o++ = char(0x80 | ((cp >> 12) & 0x3F));
      *o++ = char(0x80 | ((cp >> 6) & 0x3F));
      *o++ = char(0x80 | (cp & 0x3F));
    }
  };
  // Eight units at a time: those that are printable ASCII other than & < >
  // and the quote go through as the bytes of one word; each
  // of the others is written as it needs, in the same pass over the block.
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi16(0x20), del = _mm_set1_epi16(0x7F);
  const __m128i amp = _mm_set1_epi16('&'), lt = _mm_set1_epi16('<'), gt = _mm_set1_epi16('>');
  const __m128i quot = _mm_set1_epi16('"');
  // The eight units from q as bytes, and a bit for each that is not plain.
  auto block = [&](const char16_t* q, std::uint64_t& bytes) -> unsigned {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    // Signed compares: units from 0x8000 up are negative and fail the first.
    __m128i bad = _mm_or_si128(_mm_cmplt_epi16(v, space), _mm_cmpgt_epi16(v, _mm_sub_epi16(del, _mm_set1_epi16(1))));
    bad = _mm_or_si128(bad, _mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, lt)));
    bad = _mm_or_si128(bad, _mm_or_si128(_mm_cmpeq_epi16(v, gt), _mm_cmpeq_epi16(v, quot)));
    bytes = std::uint64_t(_mm_cvtsi128_si64(_mm_packus_epi16(v, v)));
    return unsigned(_mm_movemask_epi8(_mm_packs_epi16(bad, bad))) & 0xFF;
  };
  constexpr bool kBlocks = true;
#else
  auto block = [](const char16_t*, std::uint64_t&) -> unsigned { return 0; };
  constexpr bool kBlocks = false;
#endif
  // Past `stop` at most a block's seven units, each a reference at most.
  constexpr std::size_t kRun = 1024, kMost = 8, kSlack = 8 * kMost + 16;
#if defined(SOAP_WRITER_SHUFFLE)
  const bool shuffled = !latin1_ && simd::hasShuffle();  // Latin-1 writes most two-byte units as references
#else
  constexpr bool shuffled = false;
#endif
  while (p < end) {
    const char16_t* const stop = p + std::min<std::size_t>(std::size_t(end - p), kRun);
    char* o = buf_.room(kMost * std::size_t(stop - p) + kSlack);
    while (p < stop) {
      if (!kBlocks || end - p < 8) {
        unit(o);
        continue;
      }
#if defined(SOAP_WRITER_SHUFFLE)
      if (shuffled) {
        p = writeBlocksShuffled(p, stop, end, o, inAttribute, table);
        if (p < stop && end - p >= 8) unit(o);  // the unit it stopped at
        continue;
      }
#endif
      std::uint64_t bytes;
      unsigned bad = block(p, bytes);
      const char16_t* const from = p;
      unsigned done = 0;  // units of the block written
      // The plain units before each other one come straight from the word.
      while (bad) {
        const unsigned next = unsigned(__builtin_ctz(bad));
        const std::uint64_t w = bytes >> (8 * done);
        std::memcpy(o, &w, 8);
        o += next - done;
        p = from + next;
        unit(o);
        done = unsigned(p - from);
        bad &= ~0u << done;  // none left when a surrogate pair ends past the block
      }
      if (done < 8) {
        const std::uint64_t w = bytes >> (8 * done);
        std::memcpy(o, &w, 8);
        o += 8 - done;
        p = from + 8;
      }
    }
    buf_.setSize(std::size_t(o - buf_.begin()));
  }
}

namespace {
// Lays out the shortest digits of `v` (its type's own: a float's are fewer
// than the same value's as a double) fixed or scientific, whichever is
// shorter (fixed on a tie).
template <class F> std::size_t formatShortest(F v, char* out) {
  char* p = out;
  if (std::isnan(v)) return std::size_t(std::snprintf(out, 32, "NaN"));
  if (std::isinf(v)) return std::size_t(std::snprintf(out, 32, v < 0 ? "-INF" : "INF"));
  if (v == 0) {
    if (std::signbit(v)) *p++ = '-';
    *p++ = '0';
    return std::size_t(p - out);
  }
  // Money, weights and counts: a value that the decimal N/10^k reads back as
  // (k <= 3 the least that does, N short of the mantissa's bits, so not
  // ending in 0) has no shorter text (any other is at least 10^-k away, past
  // a unit of the last place); its shortest text is N with k decimals, fixed.
  {
    constexpr F kLimit = std::is_same_v<F, float> ? F(8388608.0f) : F(4503599627370496.0);
    constexpr F kPow[] = {F(1), F(10), F(100), F(1000)};
    for (int k = 0; k < 4; ++k) {
      const F t = v * kPow[k];
      if (!(t < kLimit && t > -kLimit)) break;
      // The nearest integer, half away from zero, inline (|t| < 2^52): where
      // adding the half rounds up a fraction just below it, the candidate is
      // one off and fails the check below, as the right one would (t is then
      // no whole number).
      std::int64_t n = std::int64_t(t < 0 ? t - F(0.5) : t + F(0.5));
      // The division rounds correctly: equal, the decimal N/10^k reads back as v.
      if (F(n) / kPow[k] != v) continue;
      if (n % 10 == 0) break;  // trailing zeros (only with k = 0): fixed or scientific, as below
      if (n < 0) {
        *p++ = '-';
        n = -n;
      }
      const std::int64_t scale = std::int64_t(kPow[k]);
      p = std::to_chars(p, out + 32, n / scale).ptr;
      if (k > 0) {
        *p++ = '.';
        std::int64_t frac = n % scale;
        for (int i = k - 1; i >= 0; --i) {
          p[i] = char('0' + frac % 10);
          frac /= 10;
        }
        p += k;
      }
      return std::size_t(p - out);
    }
  }
  // Below 2^53 (2^24 for a float) the library's own choice of fixed or
  // scientific is the same text; above, its fixed form spells out digits
  // past the shortest ones ("3875906560" for 3.8759066e+09), laid out here.
  constexpr F kExact = std::is_same_v<F, float> ? F(16777216.0f) : F(9007199254740992.0);
  if (v < kExact && v > -kExact) return std::size_t(std::to_chars(out, out + 32, v).ptr - out);
  char sci[40];
  const auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
  const char* s = sci;
  const char* const end = r.ptr;
  if (*s == '-') {
    *p++ = '-';
    ++s;
  }
  const char* e = static_cast<const char*>(std::memchr(s, 'e', std::size_t(end - s)));
  char digits[24];
  int n = 0;
  for (const char* c = s; c < e; ++c)
    if (*c != '.') digits[n++] = *c;
  int exp = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exp);
  const int absExp = exp < 0 ? -exp : exp;
  const int sciLen = n + (n > 1 ? 1 : 0) + 2 + (absExp >= 100 ? 3 : 2);
  const int fixedLen = exp >= 0 ? (n > exp + 1 ? n + 1 : exp + 1) : 2 + (-exp - 1) + n;
  if (fixedLen <= sciLen) {
    if (exp >= 0) {
      for (int i = 0; i <= exp; ++i) *p++ = i < n ? digits[i] : '0';
      if (n > exp + 1) {
        *p++ = '.';
        for (int i = exp + 1; i < n; ++i) *p++ = digits[i];
      }
    } else {
      *p++ = '0';
      *p++ = '.';
      for (int i = 0; i < -exp - 1; ++i) *p++ = '0';
      for (int i = 0; i < n; ++i) *p++ = digits[i];
    }
  } else {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = '.';
      for (int i = 1; i < n; ++i) *p++ = digits[i];
    }
    *p++ = 'e';
    *p++ = exp < 0 ? '-' : '+';
    if (absExp >= 100) *p++ = char('0' + absExp / 100);
    *p++ = char('0' + absExp / 10 % 10);
    *p++ = char('0' + absExp % 10);
  }
  return std::size_t(p - out);
}
}  // namespace

std::size_t formatDouble(double v, char* out) { return formatShortest(v, out); }
std::size_t formatFloat(float v, char* out) { return formatShortest(v, out); }

std::string utf8ToLatin1(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(char(c));
      ++i;
    } else if (c < 0xC4 && i + 1 < s.size()) {
      out.push_back(char(((c & 0x1F) << 6) | (s[i + 1] & 0x3F)));
      i += 2;
    } else {
      throw SoapError("a name, comment or CDATA section holds a character that ISO-8859-1 cannot carry");
    }
  }
  return out;
}

}  // namespace soap::xml

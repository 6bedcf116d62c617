// How the serialiser reads each kind of value, objects member by member and
// documents copied out, every value paid for before it is made.
#include "platform/soap/src/ValueReader.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/soap/src/Base64.h"
#include "platform/soap/src/Simd.h"
#include "platform/soap/src/Utf8.h"
#include "soap/RemClassRegistry.h"
#include "soap/SoapError.h"
#include "soap/XSDecimal.h"
#include "soap/XSValue.h"

namespace soap::wire {

namespace {
#if defined(__x86_64__)
// For a mask of eight 16-bit lanes, the shuffle that keeps those lanes, in order.
struct KeepLanes {
  alignas(16) std::uint8_t shuffle[256][16]{};
  constexpr KeepLanes() {
    for (int m = 0; m < 256; ++m) {
      int n = 0;
      for (int k = 0; k < 8; ++k)
        if (m & (1 << k)) {
          shuffle[m][n++] = std::uint8_t(2 * k);
          shuffle[m][n++] = std::uint8_t(2 * k + 1);
        }
      while (n < 16) shuffle[m][n++] = 0x80;
    }
  }
};
constexpr KeepLanes kKeepLanes;

// UTF-8 of ASCII and two-byte characters decoded eight bytes at a time (a
// lead in the eighth takes its trail from the ninth): each byte a lane, a
// lead's lane its character, a trail's lane dropped by one shuffle. Stops at
// a longer character, a broken sequence, or fewer than eight bytes left.
[[gnu::target("avx,sse4.1,ssse3,popcnt")]] void decodeTwoByteBlocks(const unsigned char* u, std::size_t& at,
                                                                     std::size_t n, char16_t*& out) {
  std::size_t i = at;
  char16_t* o = out;
  const __m128i zero = _mm_setzero_si128();
  while (n - i >= 8) {
    // Short texts and the end of long ones: the eight bytes, and the ninth
    // where there is one, read without passing the text's end.
    __m128i v;
    if (n - i >= 16) {
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    } else {
      v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + i));
      if (n - i > 8) v = _mm_insert_epi8(v, u[i + 8], 8);
    }
    const unsigned high = unsigned(_mm_movemask_epi8(v));
    if (high == 0 && n - i >= 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
      i += 16;
      o += 16;
      continue;
    }
    const unsigned trail = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xC0)))));
    const unsigned lead = unsigned(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xBF))), _mm_cmplt_epi8(v, _mm_set1_epi8(char(0xE0))))));
    const unsigned leads = lead & 0xFF;
    if ((high & ~trail & ~lead & 0xFF) != 0 || (trail & 0x1FF) != ((leads << 1) & 0x1FF)) {
      // The ASCII before a longer character (or a broken one) decoded here,
      // so that the caller starts at that character.
      const unsigned ascii = std::min(unsigned(__builtin_ctz(high)), 8u);
      if (ascii == 0) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
      i += ascii;
      o += ascii;
      if (i < n && u[i] >= 0xE0) break;
      continue;
    }
    const __m128i a = _mm_unpacklo_epi8(v, zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_srli_si128(v, 1), zero);
    const __m128i two = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(a, _mm_set1_epi16(0x1F)), 6),
                                     _mm_and_si128(b, _mm_set1_epi16(0x3F)));
    const __m128i isLead = _mm_cmpeq_epi16(_mm_and_si128(a, _mm_set1_epi16(0xE0)), _mm_set1_epi16(0xC0));
    const __m128i units = _mm_blendv_epi8(a, two, isLead);
    const unsigned keep = ~trail & 0xFF;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o),
                     _mm_shuffle_epi8(units, _mm_load_si128(reinterpret_cast<const __m128i*>(kKeepLanes.shuffle[keep]))));
    o += _mm_popcnt_u32(keep);
    i += 8 + (leads >> 7);
  }
  at = i;
  out = o;
}

// Up to five characters of three bytes from the fifteen bytes at u, as
// five units at o (eight written).
[[gnu::target("avx,sse4.1,ssse3,popcnt")]] void decodeThreeByte(const unsigned char* u, char16_t* o) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
  // Each lane: lead above, first trail below; the last trail alone.
  const __m128i leads = _mm_shuffle_epi8(v, _mm_setr_epi8(1, 0, 4, 3, 7, 6, 10, 9, 13, 12, -1, -1, -1, -1, -1, -1));
  const __m128i lasts = _mm_shuffle_epi8(v, _mm_setr_epi8(2, -1, 5, -1, 8, -1, 11, -1, 14, -1, -1, -1, -1, -1, -1, -1));
  const __m128i low6 = _mm_set1_epi16(0x3F);
  const __m128i units = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_slli_epi16(leads, 4), _mm_set1_epi16(std::int16_t(0xF000))),
                                                  _mm_slli_epi16(_mm_and_si128(leads, low6), 6)),
                                     _mm_and_si128(lasts, low6));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o), units);
}
#endif
#if defined(__SSE2__)
// Up to four characters of four bytes from the sixteen bytes at u, as their
// surrogate pairs at o (eight units written).
void decodeFourByte(const unsigned char* u, char16_t* o) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
  const __m128i c = _mm_sub_epi32(simd::fourByteCodePoints(v), _mm_set1_epi32(0x10000));
  const __m128i high = _mm_add_epi32(_mm_srli_epi32(c, 10), _mm_set1_epi32(0xD800));
  const __m128i low = _mm_add_epi32(_mm_and_si128(c, _mm_set1_epi32(0x3FF)), _mm_set1_epi32(0xDC00));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_or_si128(high, _mm_slli_epi32(low, 16)));
}
#endif
}  // namespace

QString qstring(std::string_view s) {
  // Decoded here straight into the string's own room: the reader has checked
  // the message's UTF-8, and most texts are short, or long runs of ASCII.
  if (s.empty()) return QString::fromUtf8(s.data(), 0);  // null or empty as the text was
  QString out(qsizetype(s.size()), Qt::Uninitialized);
  char16_t* o = reinterpret_cast<char16_t*>(out.data());
  const auto* u = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  std::size_t i = 0;
#if defined(__x86_64__)
  const bool shuffled = n >= 8 && simd::hasShuffle();
#endif
  while (i < n) {
#if defined(__x86_64__)
    if (shuffled && n - i >= 8 && u[i] < 0xE0) {
      decodeTwoByteBlocks(u, i, n, o);
      if (i == n) break;
    }
#endif
#if defined(__SSE2__)
    if (u[i] >= 0x80) {
      // not ASCII: the runs of long characters below, or one character
    } else if (n - i >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
      const unsigned high = unsigned(_mm_movemask_epi8(v));
      const __m128i zero = _mm_setzero_si128();
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
      const unsigned ascii = high == 0 ? 16 : unsigned(__builtin_ctz(high));
      i += ascii;
      o += ascii;
      if (ascii == 16) continue;
    } else if (n - i >= 8) {
      const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + i));
      const unsigned high = unsigned(_mm_movemask_epi8(v)) & 0xFF;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
      const unsigned ascii = high == 0 ? 8 : unsigned(__builtin_ctz(high));
      i += ascii;
      o += ascii;
      if (ascii == 8) continue;
    }
    // Runs of characters beyond the Basic Multilingual Plane, and of ideographs.
    if (u[i] >= 0xE0 && n - i >= 16) {
      if (u[i] >= 0xF0) {
        if (unsigned k = simd::fourByteCharacters(u + i)) {
          decodeFourByte(u + i, o);  // all four lanes: those past the run are written over
          if (k == 4 && n - i >= 32 && u[i + 16] >= 0xF0) {
            const unsigned more = simd::fourByteCharacters(u + i + 16);
            if (more) decodeFourByte(u + i + 16, o + 8);
            k += more;
          }
          i += 4 * k;
          o += 2 * k;
          continue;
        }
      }
#if defined(__x86_64__)
      else if (shuffled) {
        if (const unsigned k = simd::threeByteCharacters(u + i)) {
          decodeThreeByte(u + i, o);
          i += 3 * k;
          o += k;
          continue;
        }
      }
#endif
    }
#endif
    const unsigned c = u[i];
    if (c < 0x80) {
      *o++ = char16_t(c);
      ++i;
      continue;
    }
    const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    bool ok = len != 0 && n - i >= len;
    for (std::size_t k = 1; ok && k < len; ++k) ok = (u[i + k] & 0xC0) == 0x80;
    if (!ok) {  // not from a checked message: the library's own replacement
      QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
      return d.decode(QByteArrayView(s.data(), qsizetype(s.size())));
    }
    if (len == 2) {
      *o++ = char16_t((c & 0x1F) << 6 | (u[i + 1] & 0x3F));
    } else if (len == 3) {
      *o++ = char16_t((c & 0x0F) << 12 | (u[i + 1] & 0x3F) << 6 | (u[i + 2] & 0x3F));
    } else {
      const char32_t cp = char32_t((c & 0x07) << 18 | (u[i + 1] & 0x3F) << 12 | (u[i + 2] & 0x3F) << 6 | (u[i + 3] & 0x3F));
      *o++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
      *o++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
    i += len;
  }
  out.truncate(qsizetype(o - reinterpret_cast<char16_t*>(out.data())));
  return out;
}

std::size_t itemSize(Kind k) {
  switch (k) {
    case Kind::String: return sizeof(QString);
    case Kind::Int: case Kind::Enumeration: return sizeof(std::int32_t);
    case Kind::Short: return sizeof(std::int16_t);
    case Kind::UnsignedByte: return sizeof(std::uint8_t);
    case Kind::Long: return sizeof(std::int64_t);
    case Kind::Boolean: return sizeof(BoolItem);
    case Kind::Double: return sizeof(double);
    case Kind::Float: return sizeof(float);
    case Kind::Base64Binary: return sizeof(QByteArray);
    case Kind::AnyType: return sizeof(QVariant);
    case Kind::XmlDocument: return sizeof(XmlDocumentRef);
    default: return sizeof(void*);  // owned objects and nested arrays
  }
}

namespace {
// A byte of a name that may stand before a colon as a prefix.
bool isPrefixByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
}  // namespace

std::string standalone(xml::Reader& r, std::size_t from, std::size_t to, std::string_view rootQName,
                       const std::vector<std::pair<std::string_view, std::string_view>>& inherited) {
  const std::string_view raw = r.slice(from, to);
  // The prefixes the copy names anywhere (before a colon), found in one pass
  // however many declarations are in scope.
  std::unordered_set<std::string_view> named;
  if (inherited.size() > 1 || (inherited.size() == 1 && !inherited[0].first.empty())) {
    for (std::size_t c = raw.find(':'); c != std::string_view::npos; c = raw.find(':', c + 1)) {
      std::size_t b = c;
      while (b > 0 && isPrefixByte(raw[b - 1])) --b;
      if (b < c) named.insert(raw.substr(b, c - b));
    }
  }
  std::string decls;
  for (const auto& [prefix, ns] : inherited) {
    if (prefix.empty()) {
      if (ns.empty()) continue;
      decls += " xmlns=\"";
    } else {
      if (!named.count(prefix)) continue;
      decls += " xmlns:";
      decls += prefix;
      decls += "=\"";
    }
    for (char c : ns) {
      if (c == '"') decls += "&quot;";
      else if (c == '&') decls += "&amp;";
      else if (c == '<') decls += "&lt;";
      else decls.push_back(c);
    }
    decls.push_back('"');
  }
  std::string out;
  out.reserve(raw.size() + decls.size());
  const std::size_t nameEnd = 1 + rootQName.size();
  out.append(raw.substr(0, nameEnd));
  out += decls;
  // Line ends as XML 1.0 section 2.11 gives them: the copy reads as the
  // message did, and its text is what a parser hands over.
  const std::string_view after = raw.substr(nameEnd);
  for (std::size_t i = 0;;) {
    const std::size_t cr = after.find('\r', i);
    out.append(after.substr(i, cr - i));
    if (cr == std::string_view::npos) break;
    out.push_back('\n');
    i = cr + 1 < after.size() && after[cr + 1] == '\n' ? cr + 2 : cr + 1;
  }
  return out;
}

std::vector<std::pair<std::string_view, std::string_view>> inheritedBindings(const xml::Reader& r,
                                                                             std::vector<std::size_t>* indices) {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  // Prefixes already met (innermost wins) or declared by the element itself;
  // a set, so that many declarations in scope stay cheap.
  std::unordered_set<std::string_view> hidden;
  for (const auto& a : r.attributes())
    if (a.isDeclaration) hidden.insert(a.prefix.empty() ? std::string_view() : a.local);
  r.forEachInheritedBinding([&](std::string_view prefix, std::string_view ns, std::size_t i) {
    if (!hidden.insert(prefix).second) return;
    out.emplace_back(prefix, ns);
    if (indices) indices->push_back(i);
  });
  return out;
}

std::string qnameOf(const xml::Reader& r) {
  return r.prefix().empty() ? std::string(r.localName()) : std::string(r.prefix()) + ':' + std::string(r.localName());
}
// Small messages can make large values (an empty element, a whole object):

// every value read is paid for here before it is made.

void In::overBudget() {
  throw SoapError("message refused: its values would take more than " +
                  (kMaxReadBytes >= 1u << 20 ? std::to_string(kMaxReadBytes >> 20) + " MiB"
                                             : std::to_string(kMaxReadBytes) + " bytes") +
                  ", the most one message may take to read");
}

// Text held as UTF-16, at most two bytes per byte of UTF-8.

void In::bad(std::string_view why, std::string_view text) const {
  throw SoapError(std::string(why) + " '" + xml::shortened(text, 40) + "' for " + std::string(what) + " (" + r.where(at) + ")");
}

// Past the end of a nil element, which must hold nothing.

void In::nilEnd() {
  using T = xml::Reader::Token;
  for (;;) {
    switch (r.next()) {
      case T::EndElement: return;
      case T::StartElement: bad("xsi:nil element with content", r.localName());
      case T::Characters:
        if (!trimmed(r.text()).empty()) bad("xsi:nil element with content", r.text());
        break;
      default: break;
    }
  }
}

template <class T> T In::integer(std::string_view s, const char* type) {
  // Most values are a few plain digits: read here, the range checked alike.
  if (!s.empty() && s.size() <= 9) {
    std::uint32_t v = 0;
    bool digits = true;
    for (const char c : s) {
      digits = digits && c >= '0' && c <= '9';
      v = v * 10 + std::uint32_t(c - '0');
    }
    if (digits && std::uint64_t(v) <= std::uint64_t(std::numeric_limits<T>::max())) return T(v);
  }
  const std::string_view given = s;
  s = trimmed(s);
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  if constexpr (std::is_unsigned_v<T>) {
    if (s.size() == 2 && s == "-0") return T(0);
    std::uint64_t v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() ||
        v > std::uint64_t(std::numeric_limits<T>::max()))
      bad(std::string("invalid ") + type + " value", given);
    return T(v);
  } else {
    std::int64_t v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() ||
        v < std::int64_t(std::numeric_limits<T>::min()) || v > std::int64_t(std::numeric_limits<T>::max()))
      bad(std::string("invalid ") + type + " value", given);
    return T(v);
  }
}

// XML Schema's double and float: (+|-)? (digits (. digits?)? | . digits)
// ((e|E) (+|-)? digits)?, INF, -INF or NaN, rounded to the nearest value
// of the type (zero below its smallest, infinity beyond its largest).

template <class F> F In::floating(std::string_view given, const char* type) {
  if constexpr (std::is_same_v<F, double>) {
    // digits (. digits)?, at most 15 in all: both that integer and the power
    // of ten are exact, so their quotient is the correctly rounded value.
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = !given.empty() && given[0] == '-' ? 1 : 0;
    const std::size_t first = i;
    std::uint64_t n = 0;
    std::size_t count = 0, fraction = 0;
    while (i < given.size() && given[i] >= '0' && given[i] <= '9') n = n * 10 + std::uint64_t(given[i++] - '0'), ++count;
    if (count > 0 && i < given.size() && given[i] == '.') {
      ++i;
      while (i < given.size() && given[i] >= '0' && given[i] <= '9')
        n = n * 10 + std::uint64_t(given[i++] - '0'), ++count, ++fraction;
      if (fraction == 0) count = 99;  // "5.": the general road
    }
    if (i == given.size() && count > 0 && count <= 15 && i > first) {
      const double v = double(n) / kPow10[fraction];
      return first ? -v : v;
    }
  }
  std::string_view s = trimmed(given);
  if (F v; special(s, v)) return v;
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  // Starting with a digit or a point, what from_chars takes whole is the
  // lexical form (its "inf", "nan" and the like start otherwise).
  if (s.empty() || !((s[0] >= '0' && s[0] <= '9') || s[0] == '.'))
    bad(std::string("invalid ") + type + " value", given);
  F v = 0;
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ptr != s.data() + s.size()) bad(std::string("invalid ") + type + " value", given);
  if (res.ec == std::errc()) return negative ? -v : v;
  if (res.ec != std::errc::result_out_of_range) bad(std::string("invalid ") + type + " value", given);
  // Out of range below or above: the decimal exponent of the first
  // significant digit says which.
  std::size_t i = 0, intDigits = 0, fracDigits = 0;
  auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  while (digit(i)) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (digit(i)) ++i, ++fracDigits;
  }
  const std::size_t mantissaEnd = i;
  bool ok = intDigits + fracDigits > 0;
  long long exponent = 0;
  if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool minus = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    ok = digit(i);
    while (digit(i)) exponent = std::min<long long>(exponent * 10 + (s[i++] - '0'), 1'000'000'000);
    if (minus) exponent = -exponent;
  }
  if (!ok || i != s.size()) bad(std::string("invalid ") + type + " value", given);
  const std::string_view m = s.substr(0, mantissaEnd);
  const std::size_t dot = std::min(m.find('.'), m.size());
  const std::size_t first = std::min(m.find_first_of("123456789"), m.size());
  const long long magnitude = exponent + (first < dot ? (long long)(dot - first) : -(long long)(first - dot - 1));
  if (magnitude <= 0) return negative ? -F(0) : F(0);
  // Beyond the largest value: the infinity of that sign, as C's strtod and
  // so gSOAP read it.
  return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
}

template <class F> bool In::special(std::string_view s, F& v) {
  // XML Schema's NaN, INF, -INF and +INF, and the spellings of C, Java and
  // PHP that peers write: NAN, nan, inf, Infinity, each signed or not (C's
  // printf writes a negative not-a-number as -nan).
  if (s.empty() || s.size() > 9) return false;
  const bool minus = s[0] == '-';
  if (s[0] == '-' || s[0] == '+') s.remove_prefix(1);
  if (s == "NaN" || s == "NAN" || s == "nan") {
    v = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  if (s != "INF" && s != "inf" && s != "Infinity") return false;
  v = minus ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  return true;
}

double In::real(std::string_view given) { return floating<double>(given, "double"); }

float In::single(std::string_view given) { return floating<float>(given, "float"); }

QByteArray In::base64(std::string_view s) {
  QByteArray b;
  if (!xml::decodeBase64(s, b)) bad("invalid base64Binary value", s);
  return b;
}

bool In::boolean(std::string_view given) {
  const std::string_view s = trimmed(given);
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  bad("invalid boolean value", given);
}

TXSDateTime In::dateTime(std::string_view s) {
  // The fraction is kept digit for digit: a long one is text held.
  if (s.size() > 32) spendText(s.size());
  try {
    return TXSDateTime::fromXSText(qstring(s));
  } catch (const SoapError&) {
    bad("invalid dateTime value", s);
  }
}

// xsd:integer and its sign-restricted kinds: digits of any length.

void In::checkInteger(std::string_view given, std::string_view type) {
  std::string_view s = trimmed(given);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  bool zero = true;
  for (char c : s) {
    if (c < '0' || c > '9') bad("invalid " + std::string(type) + " value", given);
    zero = zero && c == '0';
  }
  if (s.empty()) bad("invalid " + std::string(type) + " value", given);
  const bool positive = !negative && !zero;
  negative = negative && !zero;
  if ((type == "nonNegativeInteger" && negative) || (type == "positiveInteger" && !positive) ||
      (type == "nonPositiveInteger" && positive) || (type == "negativeInteger" && !negative))
    bad("invalid " + std::string(type) + " value", given);
}

// A variant's XSValue, besides its text: the variant's own block (it holds

// no value that large inside) and the type's name.

void In::spendXSValue(std::size_t typeName) {
  spend(sizeof(XSValue) + 2 * kBlock);
  spendText(typeName);
}

// A value of xsd:anyType reads as the XML Schema type its xsi:type names,

// each simple type with its own range and lexical form.

QVariant In::variant() {
  if (isNil()) {
    nilEnd();
    return QVariant();
  }
  const std::string_view type = r.attribute(kXsi, "type");
  std::string_view local = type, ns;
  if (const std::size_t colon = type.find(':'); colon != std::string_view::npos) {
    local = type.substr(colon + 1);
    if (!r.resolve(type.substr(0, colon), ns)) bad("xsi:type with an undeclared prefix", type);
  } else if (!type.empty()) {
    r.resolve({}, ns);
  }
  const std::string xsType(local);  // the attribute is read before the text replaces it
  const bool xsd = !type.empty() && ns == kXsd;
  if (xsd && !isTypeName(xsType)) bad("invalid xsi:type", type);
  const std::string_view s = text();
  spendText(s.size());
  if (!xsd || xsType == "string") return qstring(s);
  if (xsType == "int") return integer<std::int32_t>(s, "int");
  if (xsType == "long") return QVariant::fromValue<qlonglong>(integer<std::int64_t>(s, "long"));
  if (xsType == "short") return QVariant::fromValue<qint16>(integer<std::int16_t>(s, "short"));
  if (xsType == "byte") return QVariant::fromValue<qint8>(integer<std::int8_t>(s, "byte"));
  if (xsType == "unsignedByte") return QVariant::fromValue<quint8>(integer<std::uint8_t>(s, "unsignedByte"));
  if (xsType == "unsignedShort") return QVariant::fromValue<quint16>(integer<std::uint16_t>(s, "unsignedShort"));
  if (xsType == "unsignedInt") return QVariant::fromValue<quint32>(integer<std::uint32_t>(s, "unsignedInt"));
  if (xsType == "unsignedLong") return QVariant::fromValue<qulonglong>(integer<std::uint64_t>(s, "unsignedLong"));
  if (xsType == "double") return real(s);
  if (xsType == "float") return QVariant::fromValue<float>(single(s));
  if (xsType == "boolean") return boolean(s);
  if (xsType == "base64Binary") return base64(s);
  if (xsType == "decimal") {
    const QString d = qstring(trimmed(s));
    if (!TXSDecimal::isValid(d)) bad("invalid decimal value", s);
    return QVariant::fromValue(TXSDecimal(d));
  }
  if (xsType == "dateTime") return QVariant::fromValue(dateTime(s));
  if (xsType == "integer" || xsType == "nonNegativeInteger" || xsType == "positiveInteger" ||
      xsType == "nonPositiveInteger" || xsType == "negativeInteger") {
    checkInteger(s, xsType);
    spendXSValue(xsType.size());
    return QVariant::fromValue(XSValue{QString::fromStdString(xsType), qstring(trimmed(s))});
  }
  spendXSValue(xsType.size());
  return QVariant::fromValue(XSValue{QString::fromStdString(xsType), qstring(s)});
}

XmlDocumentRef In::documentHere(int depth) {
  using T = xml::Reader::Token;
  const std::size_t from = r.tagStart();
  const std::string qname = qnameOf(r);
  std::vector<std::size_t> indices;
  auto inherited = inheritedBindings(r, &indices);
  // The reader's bindings below `outer` are those the document inherits;
  // a name whose prefix resolves to one of them uses it.
  const std::size_t outer = r.inheritedCount();
  std::vector<char> used(outer);
  auto mark = [&](std::string_view prefix) {
    const std::ptrdiff_t i = r.bindingIndex(prefix);
    if (i >= 0 && std::size_t(i) < outer) used[std::size_t(i)] = 1;
  };
  // Text and attribute values may hold QNames (xsi:type="p:T", <v>p:T</v>):
  // what stands before a colon may be a prefix, resolved where it stands.
  auto markContent = [&](std::string_view s) {
    for (std::size_t c = s.find(':'); c != std::string_view::npos; c = s.find(':', c + 1)) {
      std::size_t b = c;
      while (b > 0 && isPrefixByte(s[b - 1])) --b;
      if (b < c) mark(s.substr(b, c - b));
    }
  };
  const int base = r.depth();
  for (bool first = true;; first = false) {
    if (!first) {
      const T t = r.next();
      if (t == T::EndElement && r.depth() == base) break;
      if (t == T::Characters) markContent(r.text());
      if (t != T::StartElement) continue;
      if (r.depth() - base + depth > kMaxDepth) throw SoapError("document nested too deep");
    }
    mark(r.prefix());
    for (const auto& a : r.attributes())
      if (!a.isDeclaration) {
        if (!a.prefix.empty()) mark(a.prefix);
        markContent(a.value);
      }
  }
  std::vector<std::pair<std::string_view, std::string_view>> keep;
  for (std::size_t i = 0; i < inherited.size(); ++i)
    if (used[indices[i]]) keep.push_back(inherited[i]);
  const std::string doc = standalone(r, from, r.offset(), qname, keep);
  spend(doc.size());  // the copy, besides the document's text
  spendText(doc.size());
  return std::make_shared<XmlDocument>(qstring(doc));
}

// An XML-document member: the one element it holds is the document.

XmlDocumentRef In::xmlDocument(int depth) {
  using T = xml::Reader::Token;
  XmlDocumentRef doc;
  for (;;) {
    switch (r.next()) {
      case T::StartElement:
        if (doc) bad("a second root element in the document of", r.localName());
        doc = documentHere(depth + 1);
        break;
      case T::Characters:
        if (!trimmed(r.text()).empty()) bad("text beside the document of", r.text());
        break;
      case T::EndElement: return doc;
      default: break;
    }
  }
}

// The class a complex element stands for: the declared one, or the class

// that its xsi:type names (looked up by namespace and XML name), which must

// derive from the declared one.

const TypeInfo& In::classFor(const TypeInfo& declared) {
  const std::string_view type = r.attribute(kXsi, "type");
  if (type.empty()) return declared;
  const std::size_t colon = type.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : type.substr(0, colon);
  const std::string_view local = colon == std::string_view::npos ? type : type.substr(colon + 1);
  std::string_view ns;
  if (!r.resolve(prefix, ns)) throw SoapError("xsi:type " + std::string(type) + " uses an undeclared prefix");
  const TypeTable& d = tableOf(declared);
  if (local == d.xmlName && ns == d.ns) return declared;
  // SOAP encoding's own (SOAP-ENC:Struct) and XML Schema's ur-type say no more than the declaration.
  if (ns == kEnc || (ns == kXsd && local == "anyType")) return declared;
  // The items of a list mostly name one derived type: its lookup kept.
  if (xsiDeclared == &declared && local == xsiLocal && ns == xsiNs) return *xsiFound;
  const TypeInfo* t = RemClassRegistry::Instance().findType(ns, local);
  // A type this side does not know would drop the members it adds.
  if (!t) throw SoapError("xsi:type " + std::string(type) + " names no type known here (" + r.where(r.tagStart()) + ")");
  if (t->typeKind != TypeKind::Class || !derivesFrom(t, &declared))
    throw SoapError("xsi:type " + std::string(local) + " is not a " + declared.cppName);
  xsiNs.assign(ns);
  xsiLocal.assign(local);
  xsiDeclared = &declared;
  xsiFound = t;
  return *t;
}

namespace {
// The built-in types derived by restriction from the type a simple kind is
// read as, its own first: a value of any of them is a value of that kind.
bool builtinOf(Kind k, std::string_view local) {
  static constexpr std::string_view strings[] = {"string", "normalizedString", "token", "language", "Name",
                                                 "NCName", "NMTOKEN", "ID", "IDREF", "ENTITY"};
  static constexpr std::string_view longs[] = {"long", "int", "short", "byte"};
  static constexpr std::string_view decimals[] = {
      "decimal", "integer", "nonPositiveInteger", "negativeInteger", "long", "int", "short", "byte",
      "nonNegativeInteger", "unsignedLong", "unsignedInt", "unsignedShort", "unsignedByte", "positiveInteger"};
  auto among = [&](const auto& names, std::size_t from = 0) {
    return std::find(std::begin(names) + from, std::end(names), local) != std::end(names);
  };
  switch (k) {
    case Kind::String: return among(strings);
    case Kind::Long: return among(longs);
    case Kind::Int: return among(longs, 1);
    case Kind::Short: return among(longs, 2);
    case Kind::Decimal: return among(decimals);
    default: return local == xsdTypeName(k).substr(4);  // past "xsd:"
  }
}
}  // namespace

void In::simpleType(Kind k, const TypeInfo& t) {
  const std::string_view type = trimmed(r.attribute(kXsi, "type"));
  if (type.empty()) return;
  const std::size_t colon = type.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : type.substr(0, colon);
  const std::string_view local = colon == std::string_view::npos ? type : type.substr(colon + 1);
  std::string_view ns;
  if (!r.resolve(prefix, ns)) bad("xsi:type with an undeclared prefix", type);
  if (k == Kind::Enumeration) {
    const TypeTable& e = tableOf(t);
    if (ns == e.ns && local == e.xmlName) return;
  } else if ((ns == kXsd || ns == kEnc) && builtinOf(k, local)) {
    return;
  }
  bad("xsi:type naming another type than the value's", type);
}

int In::enumOrdinal(const TypeInfo& e, std::string_view wire) {
  for (int i = 0; i < e.valueCount; ++i)
    if (wire == e.wireNames[i]) return i;
  return -1;
}

// A value passed by reference: `href="#id"` names the element that holds it.

void In::notNillable(const Nil& nil) const {
  const std::string label = nil.owner ? "member " + std::string(nil.owner) + "." + std::string(nil.name)
                                      : "parameter " + std::string(nil.name);
  throw SoapError(label + " is given as xsi:nil and is not nillable (" + r.where(at) + ")");
}

// Reads the current element into `slot` (storage of kind `k`); `name` names

// the member, parameter or item in errors.

void In::value(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil) {
  checkDepth(depth);
  if (refs && (reference(k, t, slot, name, depth, nil) || identified(k, t, slot, name, depth, nil))) return;
  valueHere(k, t, slot, name, depth, nil);
}

void In::valueHere(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil) {
  const bool unqualified = std::exchange(unqualifiedItems, false);
  what = name;
  at = r.tagStart();
  // A variant holds its own nil, whatever the member says.
  if (k == Kind::AnyType) {
    *static_cast<QVariant*>(slot) = variant();
    return;
  }
  if (isNil()) {
    nilEnd();  // a nil element with content says so first
    if (!nil.allowed) notNillable(nil);
    switch (k) {
      case Kind::Complex:
      case Kind::DateTime:
      case Kind::Decimal: t.slotSet(slot, nullptr); break;
      case Kind::XmlDocument: static_cast<XmlDocumentRef*>(slot)->reset(); break;
      case Kind::Array:
        t.arrayClear(slot);
        *t.arrayNil(slot) = true;
        break;
      case Kind::String: *static_cast<QString*>(slot) = QString(); break;
      default:
        // A value without a nil of its own (an RPC out-parameter) holds its default.
        valueClear(k, slot);
        if (nil.flag) *nil.flag = true;
        break;
    }
    return;
  }
  if (nil.flag) *nil.flag = false;
  if (!r.attributes().empty() && k != Kind::Complex && k != Kind::Array && k != Kind::XmlDocument) simpleType(k, t);
  switch (k) {
    case Kind::Complex: {
      const TypeInfo& cls = classFor(t);
      spend(cls.size + kBlock);
      TRemotable* obj = cls.create();
      t.slotSet(slot, obj);  // owned from here on, so a failure below frees it
      content(*obj, depth);
      return;
    }
    case Kind::DateTime:
    case Kind::Decimal: {
      const std::string_view s = text();
      spend((k == Kind::DateTime ? sizeof(TXSDateTime) : sizeof(TXSDecimal)) + kBlock);
      if (k == Kind::Decimal) spendText(s.size());
      if (k == Kind::DateTime) {
        t.slotSet(slot, new TXSDateTime(dateTime(s)));
      } else {
        const QString d = qstring(s);
        if (!TXSDecimal::isValid(d.trimmed())) bad("invalid decimal value", s);
        t.slotSet(slot, new TXSDecimal(d.trimmed()));
      }
      return;
    }
    case Kind::XmlDocument: *static_cast<XmlDocumentRef*>(slot) = xmlDocument(depth); return;
    case Kind::Array: array(t, slot, depth, name, unqualified); return;
    case Kind::Enumeration: {
      const std::string_view s = text();
      const int i = enumOrdinal(t, s);
      if (i < 0) bad(std::string("unknown ") + t.cppName + " value", s);
      *static_cast<int*>(slot) = i;
      return;
    }
    default: break;
  }
  simple(k, slot);
}

void In::simple(Kind k, void* slot, bool bare) {
  const std::string_view s = bare ? r.bareElementText() : text();
  switch (k) {
    case Kind::String:
      spendText(s.size());
      // Empty is not nil: keep the text non-null.
      *static_cast<QString*>(slot) = s.empty() ? QStringLiteral("") : qstring(s);
      break;
    case Kind::Int: *static_cast<std::int32_t*>(slot) = integer<std::int32_t>(s, "int"); break;
    case Kind::Short: *static_cast<std::int16_t*>(slot) = integer<std::int16_t>(s, "short"); break;
    case Kind::UnsignedByte: *static_cast<std::uint8_t*>(slot) = integer<std::uint8_t>(s, "unsignedByte"); break;
    case Kind::Long: *static_cast<std::int64_t*>(slot) = integer<std::int64_t>(s, "long"); break;
    case Kind::Boolean: *static_cast<bool*>(slot) = boolean(s); break;
    case Kind::Double: *static_cast<double*>(slot) = real(s); break;
    case Kind::Float: *static_cast<float*>(slot) = single(s); break;
    case Kind::Base64Binary:
      spend(s.size() + kBlock + 16);
      *static_cast<QByteArray*>(slot) = base64(s);
      break;
    default: break;
  }
}

// Appends one item read from the current element.

void In::item(const TypeInfo& arr, void* a, int depth, std::string_view name) {
  const TypeInfo& it = *arr.item;
  spend(2 * itemSize(it.kind));  // an array's capacity runs up to twice its items
  void* slot = arr.arrayAppend(a);
  value(it.kind, it, slot, name, depth + 1);
}

void In::array(const TypeInfo& arr, void* a, int depth, std::string_view name, bool unqualifiedItems) {
  *arr.arrayNil(a) = false;
  if (encoded) {
    encodedArray(arr, a, depth, name);
    return;
  }
  // Items are the elements of the item name, in the array's namespace as
  // the writer puts them; any other element is one the array does not
  // declare, skipped as an object's are.
  const TypeTable& an = tableOf(arr);
  const std::string_view itemName = an.itemName.empty() ? tableOf(*arr.item).xmlName : an.itemName;
  const std::string_view itemNs = unqualifiedItems ? std::string_view() : an.ns;
  while (r.nextStartElement(true)) {
    if (r.localName() == itemName && r.namespaceUri() == itemNs) item(arr, a, depth, name);
    else r.skipElement();
  }
}

// "[2]" or "[2,3]": the sizes or indices of a SOAP-encoded array, empty

// ones (unknown sizes) as npos.

// An index given as offset or position, row-major over the declared sizes.

// A SOAP-encoded array (SOAP 1.1 section 5.4.2): items go where offset and

// position say, and no more of them than arrayType declares.

namespace {
// Member names are short: compared inline rather than through memcmp.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The kinds In::simple reads.
bool isSimple(Kind k) {
  switch (k) {
    case Kind::String: case Kind::Int: case Kind::Short: case Kind::UnsignedByte: case Kind::Long:
    case Kind::Boolean: case Kind::Double: case Kind::Float: case Kind::Base64Binary: return true;
    default: return false;
  }
}
}  // namespace

void In::content(TRemotable& obj, int depth) {
  // Items of an array are mostly of one class: its table kept at hand.
  const TypeInfo& type = obj.soapTypeInfo();
  if (&type != lastType) {
    lastTable = &tableOf(type);
    lastType = &type;
  }
  const TypeTable& table = *lastTable;
  const std::size_t count = std::size_t(table.total);
  const MemberSlot* all = table.memberSlots.data();
  // What is the same for every object of the class comes from its table;
  // only the members' addresses and whether each was met are this object's.
  // Most types fit the stack buffers (left unconstructed: every one used is
  // written below); only wide hierarchies allocate.
  constexpr std::size_t kSmall = 96;
  union RefBuffer {
    RefBuffer() {}
    FieldRef v[kSmall];
  } smallRefs;
  bool smallSeen[kSmall];
  std::vector<FieldRef> largeRefs;
  std::unique_ptr<bool[]> largeSeen;
  FieldRef* refsOf = smallRefs.v;
  bool* seenOf = smallSeen;
  if (count > kSmall) {
    largeRefs.resize(count);
    largeSeen = std::make_unique<bool[]>(count);
    refsOf = largeRefs.data();
    seenOf = largeSeen.get();
  }
  std::size_t filled = 0;
  for (const TypeInfo* level : table.levels) {
    level->fields(&obj, refsOf + filled);
    filled += std::size_t(level->memberCount);
  }
  std::fill_n(seenOf, count, false);
  std::size_t hint = 0;  // members usually arrive in wire order
  while (r.nextStartElement(true)) {
    const std::string_view name = r.localName();
    const std::string_view ns = r.namespaceUri();
    const MemberSlot* s = nullptr;
    std::size_t found = 0;
    for (std::size_t k = 0; k < count && !s; ++k) {
      const std::size_t idx = hint + k < count ? hint + k : hint + k - count;
      const MemberSlot& c = all[idx];
      const std::string_view cns = encoded ? c.nsEncoded : c.ns;
      if (!(sameName(name, c.name) || (!c.unboundedItem.empty() && sameName(name, c.unboundedItem)))) continue;
      if (!c.anyNs) {
        const bool known = ns.data() == sameNs.data() && ns.size() == sameNs.size() && cns.data() == sameAs.data() &&
                           cns.size() == sameAs.size();
        if (!known) {
          if (ns != cns) continue;
          if (r.inMessage(ns)) {  // text that stays as it is while reading
            sameNs = ns;
            sameAs = cns;
          }
        }
      }
      s = &c;
      found = idx;
      // The next member is looked for first, save after the items of an
      // unbounded array, which repeat.
      if (c.m->kind == Kind::Array && (c.m->options & opt::Unbounded)) hint = idx;
      else hint = idx + 1 < count ? idx + 1 : 0;
    }
    if (!s) {
      r.skipElement();  // not declared by this type
      continue;
    }
    const MemberInfo& m = *s->m;
    const FieldRef& f = refsOf[found];
    if (!(m.kind == Kind::Array && (m.options & opt::Unbounded))) {
      if (seenOf[found]) {
        at = r.tagStart();
        throw SoapError("member " + std::string(s->owner) + "." + std::string(s->name) + " given twice (" +
                        r.where(at) + ")");
      }
      seenOf[found] = true;
    }
    if ((m.options & opt::ElementRef) && m.kind == Kind::XmlDocument) {
      *static_cast<XmlDocumentRef*>(f.value) = documentHere(depth + 1);
      if (f.flag) *f.flag = true;
      continue;
    }
    if (m.kind == Kind::Array && (m.options & opt::Unbounded)) {
      item(*m.type, f.value, depth, s->name);
      if (f.flag) *f.flag = true;
      continue;
    }
    // A simple value whose element has no attributes (so no nil, type,
    // reference or id to look for), as most are: read straight.
    if (isSimple(m.kind) && r.attributes().empty()) {
      checkDepth(depth + 1);
      what = s->name;
      at = r.tagStart();
      if (f.nil) *f.nil = false;
      simple(m.kind, f.value, true);
      if (f.flag) *f.flag = true;
      continue;
    }
    if (m.kind == Kind::Array) unqualifiedItems = m.options & opt::Unqualified;
    value(m.kind, *m.type, f.value, s->name, depth + 1,
          Nil{(m.options & opt::Nillable) != 0, f.nil, s->owner, s->name});
    // An empty element is no document, which only a nillable member may hold.
    if (m.kind == Kind::XmlDocument && !(m.options & opt::Nillable) && !*static_cast<XmlDocumentRef*>(f.value))
      bad("no document in a member that is not nillable", s->name);
    if (f.flag) *f.flag = true;
  }
  // A referenced global element that is required must have stood there.
  for (std::size_t k = 0; k < count && table.documentRefs; ++k) {
    const MemberSlot& c = all[k];
    if ((c.m->options & opt::ElementRef) && c.m->kind == Kind::XmlDocument && !refsOf[k].flag &&
        !*static_cast<XmlDocumentRef*>(refsOf[k].value)) {
      at = r.tagStart();
      what = c.name;
      bad("missing the referenced element", c.name);
    }
  }
}

// A value kind read as nil holds its default.

void In::valueClear(Kind k, void* slot) {
  switch (k) {
    case Kind::Int: case Kind::Enumeration: *static_cast<std::int32_t*>(slot) = 0; break;
    case Kind::Short: *static_cast<std::int16_t*>(slot) = 0; break;
    case Kind::UnsignedByte: *static_cast<std::uint8_t*>(slot) = 0; break;
    case Kind::Long: *static_cast<std::int64_t*>(slot) = 0; break;
    case Kind::Boolean: *static_cast<bool*>(slot) = false; break;
    case Kind::Double: *static_cast<double*>(slot) = 0; break;
    case Kind::Float: *static_cast<float*>(slot) = 0; break;
    case Kind::Base64Binary: *static_cast<QByteArray*>(slot) = QByteArray(); break;
    default: break;
  }
}

// Reads to the end of the message, which must be well-formed there too.

void In::rest() {
  while (r.next() != xml::Reader::Token::EndDocument) {
  }
}

// The text of the current element without that of its child elements.

std::string In::ownText() {
  using T = xml::Reader::Token;
  std::string out;
  for (;;) {
    switch (r.next()) {
      case T::Characters: out += r.text(); break;
      case T::StartElement: r.skipElement(); break;
      case T::EndElement: return out;
      default: break;
    }
  }
}

}  // namespace soap::wire

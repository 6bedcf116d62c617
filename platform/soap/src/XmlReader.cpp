// Names are classified by table for ASCII and by code point above it; text is
// decoded and checked in one pass, refusing anything not well-formed.

#include "platform/soap/src/XmlReader.h"

#include <QStringConverter>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/soap/src/Simd.h"
#include "platform/soap/src/Utf8.h"
#include "platform/soap/src/XmlNames.h"
#include "soap/SoapError.h"

namespace soap::xml {

namespace {

// ASCII bytes: 1 may start a name, 2 may continue one. Other characters are
// looked up by code point (XML 1.0 fifth edition, productions 4 and 4a).
struct NameClass {
  std::uint8_t c[256]{};  // 0 above 0x7F: those are decoded
  constexpr NameClass() {
    for (int i = 'a'; i <= 'z'; ++i) c[i] = 3;
    for (int i = 'A'; i <= 'Z'; ++i) c[i] = 3;
    c[int('_')] = 3;
    c[int(':')] = 3 | 4;  // 4: a colon, for names to split
    for (int i = '0'; i <= '9'; ++i) c[i] = 2;
    c[int('-')] = c[int('.')] = 2;
  }
};
constexpr NameClass kName;

// Bytes of character data that the text scan stops at or must look at again.
constexpr std::uint8_t kLt = 1, kAmp = 2, kCr = 4, kBracket = 8, kSpaceLike = 16;
struct TextClass {
  std::uint8_t c[256]{};
  constexpr TextClass() {
    c[int('<')] = kLt;
    c[int('&')] = kAmp;
    c[int('\r')] = kCr;
    c[int(']')] = kBracket;
    c[int('\n')] = c[int('\t')] = kSpaceLike;
  }
};
constexpr TextClass kText;

bool isNameStart(char32_t c) {
  if (c < 0x80) return kName.c[c] & 1;
  return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
         (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c) {
  if (c < 0x80) return kName.c[c] & 2;
  return isNameStart(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
}

// The code point at `p` and its length; the text was checked to be UTF-8
// before any token is read.
char32_t decodeUtf8(const char* p, std::size_t& n) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  if (u[0] < 0x80) {
    n = 1;
    return u[0];
  }
  if (u[0] < 0xE0) {
    n = 2;
    return char32_t((u[0] & 0x1F) << 6 | (u[1] & 0x3F));
  }
  if (u[0] < 0xF0) {
    n = 3;
    return char32_t((u[0] & 0x0F) << 12 | (u[1] & 0x3F) << 6 | (u[2] & 0x3F));
  }
  n = 4;
  return char32_t((u[0] & 0x07) << 18 | (u[1] & 0x3F) << 12 | (u[2] & 0x3F) << 6 | (u[3] & 0x3F));
}

// EncName: [A-Za-z] ([A-Za-z0-9._] | '-')*
bool isEncodingName(std::string_view s) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (s.empty() || !letter(s[0])) return false;
  for (char c : s.substr(1))
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-') return false;
  return true;
}

// Equal text, compared inline: prefixes are a few bytes.
bool sameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Whether the `len` bytes at `at` (whose first eight, when there are eight,
// are `w`) are those at `name`, which stands before `at` in the same text
// (so eight bytes from it can be read): names up to eight bytes in one compare.
bool sameStart(std::uint64_t w, const char* at, const char* name, std::size_t len) {
  if (std::endian::native == std::endian::little && len <= 8 && w != 0) {
    std::uint64_t v;
    std::memcpy(&v, name, 8);
    const std::uint64_t mask = len == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * len)) - 1;
    return ((w ^ v) & mask) == 0;
  }
  return std::memcmp(at, name, len) == 0;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

bool isXmlChar(char32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  if (c < 0xD800) return true;
  if (c < 0xE000) return false;
  if (c < 0xFFFE) return true;
  return c >= 0x10000 && c <= 0x10FFFF;
}

// Decoded text in which a lone surrogate stood: UTF-8 has no form for it.
bool hasLoneSurrogate(const QString& s) {
  const QChar* c = s.constData();
  for (qsizetype i = 0, n = s.size(); i < n; ++i) {
    if (!c[i].isSurrogate()) continue;
    if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) ++i;
    else return true;
  }
  return false;
}

// Line ends as XML 1.0 section 2.11 gives them to the application.
std::string_view normalisedLineEnds(std::string_view s, std::string& buf) {
  if (s.find('\r') == std::string_view::npos) return s;
  buf.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\r') buf.push_back(s[i]);
    else if (i + 1 >= s.size() || s[i + 1] != '\n') buf.push_back('\n');
  }
  return buf;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// ---- setting up --------------------------------------------------------------

Reader::Reader(QByteArrayView message, const char* what) : what_(what) {
  if (std::size_t(message.size()) > kMaxMessageBytes)
    throw SoapError("message of " + std::to_string(message.size()) + " bytes is larger than the " +
                    std::to_string(kMaxMessageBytes) + " bytes the reader accepts");
  p_ = message.data();
  size_ = std::size_t(message.size());
  const auto* u = reinterpret_cast<const unsigned char*>(p_);
  // UTF-16 must start with a byte-order mark; UTF-8 may.
  Bom bom = Bom::None;
  if (size_ >= 2 && u[0] == 0xFE && u[1] == 0xFF) bom = Bom::Utf16BE;
  else if (size_ >= 2 && u[0] == 0xFF && u[1] == 0xFE) bom = Bom::Utf16LE;
  else if (size_ >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) bom = Bom::Utf8;
  else if (size_ >= 2 && ((u[0] == 0 && u[1] == '<') || (u[0] == '<' && u[1] == 0)))
    fail("UTF-16 without a byte-order mark");
  if (bom == Bom::Utf16BE || bom == Bom::Utf16LE) {
    QStringDecoder d(bom == Bom::Utf16BE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    const QString s = d.decode(message);  // drops the byte-order mark
    if (d.hasError()) fail("incorrectly encoded content");
    if (hasLoneSurrogate(s)) fail("incorrectly encoded content: a lone surrogate");
    const QByteArray b = s.toUtf8();
    storage_.assign(b.constData(), std::size_t(b.size()));
    p_ = storage_.data();
    size_ = storage_.size();
  } else if (bom == Bom::Utf8) {
    pos_ = 3;
  }
  declaration(bom);
  validate();
}

void Reader::validate() {
  const auto* u = reinterpret_cast<const unsigned char*>(p_);
  std::size_t i = 0;
  while (i < size_) {
#if defined(__SSE2__)
    // Runs of ideographs and of characters beyond the Basic Multilingual
    // Plane, up to five or four characters at a time.
    if (u[i] >= 0xE0 && i + 16 <= size_) {
      std::size_t run = u[i] < 0xF0 ? 3 * simd::threeByteCharacters(u + i) : 4 * simd::fourByteCharacters(u + i);
      if (run == 16 && i + 32 <= size_) run += 4 * simd::fourByteCharacters(u + i + 16);
      if (run) {
        i += run;
        continue;
      }
    }
    // Sixteen printable ASCII bytes at a time (a signed compare: bytes from
    // 0x80 up are below 0x20 too), to the first that needs a look.
    if (i + 16 <= size_) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
      const unsigned other = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))));
      if (other == 0) {
        i += 16;
        continue;
      }
      // Plain ASCII up to a run of long characters: on to that run.
      if (const unsigned upTo = unsigned(__builtin_ctz(other)); upTo && u[i + upTo] >= 0xE0) {
        i += upTo;
        continue;
      }
      // Most text that is not ASCII is accented letters: two-byte
      // characters (leads C2-DF, each followed by one trail 80-BF), and
      // tab, line feed and CR between them, checked sixteen bytes at once. A
      // lead in the last byte waits for the next block.
      const unsigned high = unsigned(_mm_movemask_epi8(v));
      const unsigned trail = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xC0)))));
      const unsigned lead = unsigned(_mm_movemask_epi8(
          _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xC1))), _mm_cmplt_epi8(v, _mm_set1_epi8(char(0xE0))))));
      const unsigned spaces = unsigned(_mm_movemask_epi8(
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))));
      if ((other & ~high) == spaces && high == (lead | trail) && trail == ((lead << 1) & 0xFFFF)) {
        i += 16 - (lead >> 15);
        continue;
      }
      const unsigned plain = unsigned(__builtin_ctz(other));
      i += plain;
      if (plain && u[i] >= 0xE0) continue;  // a run of long characters, looked at as the loop starts again
    }
#endif
    // Eight printable ASCII bytes at a time.
    if (i + 8 <= size_) {
      std::uint64_t w;
      std::memcpy(&w, u + i, 8);
      constexpr std::uint64_t high = 0x8080808080808080ull, low = 0x2020202020202020ull;
      if (((w & high) | ((w - low) & ~w & high)) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = u[i];
    if (c < 0x80) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        pos_ = i;
        fail("character not allowed in XML");
      }
      ++i;
      continue;
    }
    std::size_t n;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else n = 0, cp = 0;
    bool ok = n != 0 && i + n <= size_;
    for (std::size_t k = 1; ok && k < n; ++k) {
      if ((u[i + k] & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (u[i + k] & 0x3F);
    }
    // Overlong forms and code points XML 1.0 excludes.
    if (ok && ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || !isXmlChar(cp))) ok = false;
    if (!ok) {
      pos_ = i;
      fail("incorrectly encoded content or a character not allowed in XML");
    }
    i += n;
  }
}

bool Reader::pseudoAttribute(std::string_view key, std::string_view& value) {
  // S key Eq ('"' value '"' | "'" value "'")
  const std::size_t start = pos_;
  skipSpace();
  if (pos_ == start || !startsWith(key)) {
    pos_ = start;
    return false;
  }
  pos_ += key.size();
  skipSpace();
  if (peek() != '=') fail("invalid XML declaration");
  ++pos_;
  skipSpace();
  const char q = peek();
  if (q != '"' && q != '\'') fail("invalid XML declaration");
  const char* close = static_cast<const char*>(std::memchr(p_ + pos_ + 1, q, size_ - pos_ - 1));
  if (!close) fail("premature end of document");
  value = std::string_view(p_ + pos_ + 1, std::size_t(close - (p_ + pos_ + 1)));
  pos_ = std::size_t(close - p_) + 1;
  return true;
}

void Reader::declaration(Bom bom) {
  // XMLDecl ::= '<?xml' VersionInfo EncodingDecl? SDDecl? S? '?>', each part once and in this order.
  std::string_view encoding;
  if (startsWith("<?xml") && isSpace(peek(5))) {
    pos_ += 5;
    std::string_view version, standalone;
    if (!pseudoAttribute("version", version)) fail("XML declaration without a version");
    if (version.size() < 3 || version.substr(0, 2) != "1." ||
        version.find_first_not_of("0123456789", 2) != std::string_view::npos)
      fail("invalid XML version " + std::string(version));
    if (pseudoAttribute("encoding", encoding) && !isEncodingName(encoding))
      fail("invalid encoding name " + std::string(encoding));
    if (pseudoAttribute("standalone", standalone) && standalone != "yes" && standalone != "no")
      fail("standalone must be yes or no");
    skipSpace();
    if (!startsWith("?>")) fail("invalid XML declaration");
    pos_ += 2;
  }
  if (encoding.empty()) return;
  const std::string name(encoding);
  std::optional<QStringConverter::Encoding> enc;
  // The converter's own names for the encodings Qt does not convert itself
  // (through ICU): windows-1252, ISO-8859-15, Shift_JIS, ...
  std::string other;
  if (equalsNoCase(encoding, "us-ascii")) {
    enc = QStringConverter::Utf8;  // a subset of it
  } else {
    enc = QStringConverter::encodingForName(name.c_str());
    if (!enc) {
      const QStringDecoder d(name.c_str());
      if (!d.isValid() || !d.name()) throw SoapError("unsupported message encoding " + name);
      other = d.name();
      // An alias of one Qt converts itself reads as that one.
      if (equalsNoCase(other, "us-ascii")) enc = QStringConverter::Utf8;
      else enc = QStringConverter::encodingForName(other.c_str());
      if (enc) other.clear();
    }
  }
  const bool wide = enc && (*enc == QStringConverter::Utf16 || *enc == QStringConverter::Utf16LE ||
                            *enc == QStringConverter::Utf16BE || *enc == QStringConverter::Utf32 ||
                            *enc == QStringConverter::Utf32LE || *enc == QStringConverter::Utf32BE);
  switch (bom) {
    case Bom::Utf8:
      if (!enc || *enc != QStringConverter::Utf8) fail("UTF-8 byte-order mark in a message declared " + name);
      return;
    case Bom::Utf16LE:
    case Bom::Utf16BE:
      if (!enc || (*enc != QStringConverter::Utf16 &&
                   *enc != (bom == Bom::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE)))
        fail("UTF-16 byte-order mark in a message declared " + name);
      return;
    case Bom::None: break;
  }
  // The declaration was read as bytes: the message is in an 8-bit encoding.
  if (wide) fail("message declared " + name + " without a byte-order mark");
  if (enc && *enc == QStringConverter::Utf8) return;
  std::string converted;
  if (enc && *enc == QStringConverter::Latin1) {
    converted.reserve(size_ + size_ / 8);
    for (std::size_t i = 0; i < size_; ++i) appendUtf8(converted, static_cast<unsigned char>(p_[i]));
  } else {
    QStringDecoder d = enc ? QStringDecoder(*enc) : QStringDecoder(other.c_str());
    const QString s = d.decode(QByteArrayView(p_, qsizetype(size_)));
    if (d.hasError() || hasLoneSurrogate(s)) fail("incorrectly encoded content");
    const QByteArray b = s.toUtf8();
    converted.assign(b.constData(), std::size_t(b.size()));
  }
  // The declaration is ASCII, so it ends at the same place in the converted
  // text, unless the encoding does not keep ASCII as it is.
  if (converted.size() < pos_ || std::memcmp(converted.data(), p_, pos_) != 0)
    fail("message not in the encoding it declares, " + name);
  storage_ = std::move(converted);
  p_ = storage_.data();
  size_ = storage_.size();
}

// ---- tokens -------------------------------------------------------------------

bool Reader::startsWith(std::string_view s) const {
  return size_ - pos_ >= s.size() && std::memcmp(p_ + pos_, s.data(), s.size()) == 0;
}

void Reader::skipSpace() {
  while (pos_ < size_ && isSpace(p_[pos_])) ++pos_;
}

std::string_view Reader::name() {
  const std::size_t start = pos_;
  if (pos_ >= size_) return {};
  std::size_t n = 1;
  const auto* u = reinterpret_cast<const unsigned char*>(p_);
  const auto c = u[pos_];
  if (c < 0x80 ? !(kName.c[c] & 1) : !isNameStart(decodeUtf8(p_ + pos_, n))) return {};
  unsigned classes = c < 0x80 ? kName.c[c] : 0;
  const unsigned char* q = u + pos_ + n;
  const unsigned char* const end = u + size_;
  for (;;) {
    while (q < end && (kName.c[*q] & 2)) classes |= kName.c[*q++];
    if (q >= end || *q < 0x80) break;
    // Markup after a name is ASCII: this character is where a name cannot have it.
    if (!isNameChar(decodeUtf8(reinterpret_cast<const char*>(q), n))) {
      pos_ = std::size_t(q - u);
      fail("character not allowed in a name");
    }
    q += n;
  }
  pos_ = std::size_t(q - u);
  nameHasColon_ = classes & 4;
  return {p_ + start, pos_ - start};
}

void Reader::splitName(std::string_view qname, std::string_view& prefix, std::string_view& local) const {
  // Names are short: one loop beats calls; it notes a second colon too.
  std::size_t colon = qname.size();
  bool second = false;
  for (const char* c = qname.data(), *e = c + qname.size(); c < e; ++c)
    if (*c == ':') {
      second = colon != qname.size();
      if (second) break;
      colon = std::size_t(c - qname.data());
    }
  if (colon == qname.size()) {
    prefix = {};
    local = qname;
    return;
  }
  prefix = qname.substr(0, colon);
  local = qname.substr(colon + 1);
  std::size_t n;
  if (prefix.empty() || local.empty() || second ||
      !(static_cast<unsigned char>(local[0]) < 0x80 ? (kName.c[static_cast<unsigned char>(local[0])] & 1)
                                                     : isNameStart(decodeUtf8(local.data(), n))))
    fail("invalid name " + std::string(qname));
}

bool Reader::resolve(std::string_view prefix, std::string_view& ns) const {
  if (prefix == "xml") {
    ns = kXmlNs;
    return true;
  }
  const std::ptrdiff_t i = bindingIndex(prefix);
  if (i >= 0) {
    ns = bindings_[std::size_t(i)].ns;
    return true;
  }
  ns = {};
  return prefix.empty();
}

std::ptrdiff_t Reader::bindingIndex(std::string_view prefix) const {
  if (bindings_.size() <= 8) {  // the usual few: looking is cheaper than remembering
    for (std::size_t i = bindings_.size(); i-- > 0;)
      if (sameBytes(bindings_[i].prefix, prefix)) return std::ptrdiff_t(i);
    return -1;
  }
  for (const Lookup& l : lookups_)
    if (l.generation == generation_ && l.prefix == prefix) return l.index;
  std::ptrdiff_t index = -1;
  for (std::size_t i = bindings_.size(); i-- > 0;)
    if (bindings_[i].prefix == prefix) {
      index = std::ptrdiff_t(i);
      break;
    }
  Lookup& l = lookups_[nextLookup_++ & 1];
  l.prefix.assign(prefix);
  l.index = index;
  l.generation = generation_;
  return index;
}

std::size_t Reader::reference(std::string& out) {
  const std::size_t start = pos_;
  appendUtf8(out, reference());
  return pos_ - start;
}

char32_t Reader::reference() {
  // At '&': a character reference, or a predefined entity ended by ';'.
  const std::size_t start = pos_;
  if (peek(1) == '#') {
    const bool hex = peek(2) == 'x';
    const std::size_t digits = start + (hex ? 3 : 2);
    std::size_t i = digits;
    std::uint32_t cp = 0;  // stops growing past the last code point, so leading zeros are free
    for (; i < size_; ++i) {
      const char c = p_[i];
      std::uint32_t d;
      if (c >= '0' && c <= '9') d = std::uint32_t(c - '0');
      else if (hex && c >= 'a' && c <= 'f') d = std::uint32_t(c - 'a' + 10);
      else if (hex && c >= 'A' && c <= 'F') d = std::uint32_t(c - 'A' + 10);
      else break;
      cp = std::min<std::uint32_t>(cp * (hex ? 16 : 10) + d, 0x110000);
    }
    if (i == digits || i >= size_ || p_[i] != ';' || !isXmlChar(cp)) fail("invalid character reference");
    pos_ = i + 1;
    return cp;
  }
  const std::size_t limit = std::min(size_, start + 16);
  std::size_t semi = start + 1;
  while (semi < limit && p_[semi] != ';') ++semi;
  if (semi >= limit) fail("invalid entity reference");
  const std::string_view body(p_ + start + 1, semi - start - 1);
  char32_t c;
  if (body == "lt") c = '<';
  else if (body == "gt") c = '>';
  else if (body == "amp") c = '&';
  else if (body == "quot") c = '"';
  else if (body == "apos") c = '\'';
  else fail("entity '" + std::string(body) + "' not declared");
  pos_ = semi + 1;
  return c;
}

void Reader::decodeAttribute(std::string_view raw, std::string& out) {
  out.clear();
  const std::size_t saved = pos_;
  const std::size_t base = std::size_t(raw.data() - p_);
  for (std::size_t i = 0; i < raw.size();) {
    const char c = raw[i];
    if (c == '&') {
      pos_ = base + i;
      i += reference(out);
    } else if (c == '\r') {
      out.push_back(' ');
      i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
    } else {
      out.push_back(c == '\n' || c == '\t' ? ' ' : c);
      ++i;
    }
  }
  pos_ = saved;
}

// The attributes of the start tag named `qname`, from the space after its
// name to its end; whether it ends as an empty element ("/>"). Apart from
// startTag, which most tags (having none) pass through without its weight.
[[gnu::noinline]] bool Reader::attributesOfStartTag(std::string_view qname) {
  bool empty = false;
  struct Raw {
    std::string_view qname, value;
    bool decode, recent;  // recent: the name of recentAttribute_
  };
  // Left uninitialised: only the first `count` are read.
  struct RawSlot {
    alignas(Raw) unsigned char bytes[sizeof(Raw)];
  };
  // Most elements carry a few attributes: no allocation for those.
  RawSlot smallSlots[8];
  // As it was before this tag: the tag's own attributes change it below.
  const RecentName was = recentAttribute_;
  Raw* small = reinterpret_cast<Raw*>(smallSlots);
  std::vector<Raw> large;
  int count = 0;
  for (;;) {
    const std::size_t before = pos_;
    skipSpace();
    if (pos_ >= size_) fail("premature end of document");
    if (p_[pos_] == '>') {
      ++pos_;
      break;
    }
    if (p_[pos_] == '/') {
      if (peek(1) != '>') fail("expected '>'");
      pos_ += 2;
      empty = true;
      break;
    }
    if (pos_ == before) fail("expected a space before an attribute");
    // The attribute named last (xsi:type on every item of a list): its name
    // known by its first bytes, its split and namespace kept.
    std::string_view an;
    bool again = false;
    if (const std::size_t len = was.qnameLen; len && size_ - pos_ > len && size_ - pos_ >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p_ + pos_, 8);
      const auto after = static_cast<unsigned char>(p_[pos_ + len]);
      if (sameStart(w, p_ + pos_, was.qname, len) && after < 0x80 && !(kName.c[after] & 2)) {
        an = std::string_view(p_ + pos_, len);
        pos_ += len;
        again = true;
      }
    }
    if (!again) an = name();
    if (an.empty()) fail("invalid attribute name");
    skipSpace();
    if (peek() != '=') fail("expected '=' after attribute " + std::string(an));
    ++pos_;
    skipSpace();
    const char q = peek();
    if (q != '"' && q != '\'') fail("expected a quoted attribute value");
    const char* from = p_ + pos_ + 1;
    const char* close = static_cast<const char*>(std::memchr(from, q, size_ - pos_ - 1));
    if (!close) fail("premature end of document");
    const std::string_view value(from, std::size_t(close - from));
    unsigned seen = 0;
    for (const char c : value) seen |= kText.c[static_cast<unsigned char>(c)];
    if (seen & kLt) fail("'<' in an attribute value");
    pos_ = std::size_t(close - p_) + 1;
    if (++count > kMaxAttributes)
      throw SoapError("element " + std::string(qname) + " has more than " + std::to_string(kMaxAttributes) +
                      " attributes");
    const bool decode = seen & (kAmp | kCr | kSpaceLike);
    if (count <= 8) {
      new (&small[count - 1]) Raw{an, value, decode, again};
    } else {
      if (large.empty()) large.assign(small, small + 8);
      large.push_back({an, value, decode, again});
    }
  }
  if (int(open_.size()) >= kMaxNesting)
    throw SoapError("message nested deeper than " + std::to_string(kMaxNesting) + " elements");
  const Raw* raws = count <= 8 ? small : large.data();

  if (attrValues_.size() < std::size_t(count)) attrValues_.resize(std::size_t(count));
  attrs_.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    Attribute& a = attrs_[std::size_t(i)];
    a.qname = raws[i].qname;
    if (raws[i].decode) {
      decodeAttribute(raws[i].value, attrValues_[std::size_t(i)]);
      a.value = attrValues_[std::size_t(i)];
    } else {
      a.value = raws[i].value;
    }
    if (raws[i].recent) {
      const std::size_t p = was.prefixLen;
      a.prefix = a.qname.substr(0, p);
      a.local = p ? a.qname.substr(p + 1) : a.qname;
    } else {
      splitName(a.qname, a.prefix, a.local);
    }
    a.isDeclaration = a.qname == "xmlns" || a.prefix == "xmlns";
    if (!a.isDeclaration) continue;
    const std::string_view p = a.prefix.empty() ? std::string_view() : a.local;
    if (!a.prefix.empty() && a.value.empty()) fail("empty namespace for prefix " + std::string(p));
    if (p == "xmlns" || (p == "xml") != (a.value == kXmlNs) || a.value == kXmlnsNs)
      fail("reserved namespace prefix or name");
    std::string_view uri = a.value;
    if (raws[i].decode) {
      uri = ownedUris_.emplace_back(a.value);
      ++ownedCount_;
    }
    // Each prefix is looked up among those in scope: keep them few, so that stays cheap.
    if (int(bindings_.size()) >= kMaxBindings)
      throw SoapError("more than " + std::to_string(kMaxBindings) + " namespace declarations in scope");
    bindings_.push_back({p, uri});
    ++generation_;
  }
  for (int i = 0; i < count; ++i) {
    Attribute& a = attrs_[std::size_t(i)];
    if (a.isDeclaration) {
      a.ns = kXmlnsNs;
    } else if (a.prefix.empty()) {
      a.ns = {};
    } else if (raws[i].recent && was.generation == generation_) {
      a.ns = was.ns;
    } else {
      if (!resolve(a.prefix, a.ns)) fail("undeclared namespace prefix " + std::string(a.prefix));
      recentAttribute_ = {a.qname.data(), a.qname.size(), a.prefix.size(), a.ns, generation_};
    }
  }
  // Repeated attributes, by name and by namespace and local name.
  auto same = [](const Attribute& x, const Attribute& y) {
    return x.qname == y.qname || (!x.ns.empty() && x.ns == y.ns && x.local == y.local);
  };
  if (count <= 8) {
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        if (same(attrs_[std::size_t(i)], attrs_[std::size_t(j)])) fail("repeated attribute " + std::string(attrs_[std::size_t(j)].qname));
  } else {
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    keys.reserve(std::size_t(count) * 2);
    for (const Attribute& a : attrs_) {
      keys.emplace_back(std::string_view(), a.qname);
      if (!a.ns.empty()) keys.emplace_back(a.ns, a.local);
    }
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) fail("repeated attribute");
  }
  return empty;
}

void Reader::startTag() {
  tagStart_ = pos_;
  ++pos_;  // '<'
  // Names met before, found by their first eight bytes: siblings and the
  // items of a list repeat a few names, read and split once here.
  RecentName* recent = nullptr;
  bool again = false;
  std::string_view qname;
  if (size_ - pos_ > 8) {
    std::uint64_t w;
    std::memcpy(&w, p_ + pos_, 8);
    recent = &recentNames_[((w ^ (w >> 32)) * 0x9E3779B97F4A7C15ull) >> 60];
    const std::size_t len = recent->qnameLen;
    if (len && size_ - pos_ > len && sameStart(w, p_ + pos_, recent->qname, len)) {
      const auto after = static_cast<unsigned char>(p_[pos_ + len]);
      again = after < 0x80 && !(kName.c[after] & 2);
    }
    if (again) {
      qname = {p_ + pos_, recent->qnameLen};
      pos_ += qname.size();
    }
  }
  if (!again) qname = name();
  if (qname.empty()) fail("invalid element name");
  const bool qnameColon = again ? recent->prefixLen > 0 : nameHasColon_;
  const std::size_t scope = bindings_.size(), owned = ownedCount_;
  bool empty = false;
  if (pos_ < size_ && p_[pos_] == '>') {
    // Most elements have no attributes: nothing to split, resolve or compare.
    ++pos_;
    if (int(open_.size()) >= kMaxNesting)
      throw SoapError("message nested deeper than " + std::to_string(kMaxNesting) + " elements");
    attrs_.clear();
  } else {
    empty = attributesOfStartTag(qname);
  }

  // Worked out in locals and stored once: reading a member back straight
  // after its two halves were stored stalls on the store.
  std::string_view prefix, local, ns;
  if (again) {
    const std::size_t p = recent->prefixLen;
    prefix = std::string_view(qname.data(), p);
    local = qnameColon ? std::string_view(qname.data() + p + 1, qname.size() - p - 1) : qname;
  } else if (qnameColon) {
    std::string_view p, l;  // apart, so that the two above can stay in registers
    splitName(qname, p, l);
    prefix = p;
    local = l;
  } else {
    local = qname;
  }
  const bool known = again && recent->generation == generation_;
  if (known) {
    ns = recent->ns;
  } else if (elementGeneration_ == generation_ && sameBytes(prefix, elementPrefix_)) {
    // Elements mostly share their parent's prefix, and the bindings seldom change.
    ns = elementNs_;
  } else {
    if (!resolve(prefix, ns)) fail("undeclared namespace prefix " + std::string(prefix));
    elementPrefix_ = prefix;
    elementNs_ = ns;
    elementGeneration_ = generation_;
  }
  if (recent && !known) *recent = {qname.data(), qname.size(), prefix.size(), ns, generation_};  // else as it was
  prefix_ = prefix;
  local_ = local;
  ns_ = ns;
  Open& o = open_.emplace_back();
  o.qname = qname;
  o.prefix = prefix;
  o.local = local;
  o.ns = ns;
  o.scope = scope;
  o.owned = owned;
  token_ = Token::StartElement;
  pendingEnd_ = empty;
}

// An end tag as the current token: the names are those of the element it
// closes, whose namespace stays in scope until the next token.
void Reader::endTagToken() {
  endTag();
  const Open& o = open_.back();
  prefix_ = o.prefix;
  local_ = o.local;
  ns_ = o.ns;
  token_ = Token::EndElement;
}

void Reader::endTag() {
  pos_ += 2;  // "</"
  // Most end tags are right: the open element's name, then no name character.
  const std::string_view open = open_.back().qname;
  std::uint64_t w = 0;
  if (size_ - pos_ >= 8) std::memcpy(&w, p_ + pos_, 8);
  if (size_ - pos_ > open.size() && sameStart(w, p_ + pos_, open.data(), open.size()) &&
      static_cast<unsigned char>(p_[pos_ + open.size()]) < 0x80 &&
      !(kName.c[static_cast<unsigned char>(p_[pos_ + open.size()])] & 2)) {
    pos_ += open.size();
    if (p_[pos_] != '>') skipSpace();  // a byte stands there: checked above
    if (peek() != '>') fail(pos_ >= size_ ? "premature end of document" : "expected '>'");
    ++pos_;
    return;
  }
  const std::string_view qname = name();
  skipSpace();
  if (peek() != '>') fail(pos_ >= size_ ? "premature end of document" : "expected '>'");
  ++pos_;
  if (qname != open_.back().qname) fail("opening and ending tag mismatch: " + std::string(qname));
}

void Reader::characters() {
  // One pass to the next '<', noting what needs a second look.
  const auto* u = reinterpret_cast<const unsigned char*>(p_);
  std::size_t end = pos_;
  unsigned seen = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time to the next '<', noting '&', CR and ']' before it.
  {
    const __m128i lt = _mm_set1_epi8('<'), amp = _mm_set1_epi8('&'), cr = _mm_set1_epi8('\r'),
                  br = _mm_set1_epi8(']');
    while (end + 16 <= size_) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + end));
      const unsigned l = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lt)));
      unsigned a = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, amp)));
      unsigned c = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
      unsigned b = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, br)));
      unsigned upto = 16;
      if (l) {
        upto = unsigned(__builtin_ctz(l));
        const unsigned below = (1u << upto) - 1;
        a &= below;
        c &= below;
        b &= below;
      }
      if (a) seen |= kAmp;
      if (c) seen |= kCr;
      if (b) seen |= kBracket;
      end += upto;
      if (l) goto found;
    }
  }
#else
  // Eight bytes at a time while none of them is '<', '&', CR or ']'.
  constexpr std::uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
  auto has = [](std::uint64_t w, unsigned char c) {
    const std::uint64_t x = w ^ (ones * c);
    return (x - ones) & ~x & high;
  };
  while (end + 8 <= size_) {
    std::uint64_t w;
    std::memcpy(&w, u + end, 8);
    if (has(w, '<') | has(w, '&') | has(w, '\r') | has(w, ']')) break;
    end += 8;
  }
#endif
  while (end < size_) {
    const unsigned k = kText.c[u[end]];
    if (k == kLt) break;
    seen |= k;
    ++end;
  }
#if defined(__SSE2__)
found:
#endif
  const std::string_view span(p_ + pos_, end - pos_);
  if (seen & kBracket)
    for (std::size_t k = span.find(']'); k != std::string_view::npos; k = span.find(']', k + 1))
      if (span.substr(k, 3) == "]]>") {
        pos_ += k;
        fail("sequence ']]>' not allowed in content");
      }
  cdata_ = false;
  if (!(seen & (kAmp | kCr))) {
    text_ = span;
    pos_ = end;
  } else {
    decodeText(end);
  }
  token_ = Token::Characters;
}

// Character data up to `end` with its references and line ends decoded, in
// one pass into room made ahead: the decoded text is never longer. Plain
// runs are copied sixteen bytes at a time up to the next '&' or CR; the
// predefined entities are known by one compare of their bytes.
void Reader::decodeText(std::size_t end) {
  const std::size_t raw = end - pos_;
  textBuf_.resize(raw + 16);  // a copy of sixteen may pass the decoded text's end
  char* const start = textBuf_.data();
  char* o = start;
  while (pos_ < end) {
#if defined(__SSE2__)
    if (end - pos_ >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + pos_));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
      const unsigned stops = unsigned(_mm_movemask_epi8(
          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))));
      if (stops == 0) {
        o += 16;
        pos_ += 16;
        continue;
      }
      const unsigned k = unsigned(__builtin_ctz(stops));
      o += k;
      pos_ += k;
    }
#endif
    const char c = p_[pos_];
    if (c == '\r') {
      *o++ = '\n';
      pos_ += (pos_ + 1 < end && p_[pos_ + 1] == '\n') ? 2 : 1;
    } else if (c != '&') {
      *o++ = c;
      ++pos_;
    } else if (end - pos_ >= 5 && std::memcmp(p_ + pos_, "&amp;", 5) == 0) {
      *o++ = '&';
      pos_ += 5;
    } else if (end - pos_ >= 4 && p_[pos_ + 2] == 't' && p_[pos_ + 3] == ';' && (p_[pos_ + 1] == 'l' || p_[pos_ + 1] == 'g')) {
      *o++ = p_[pos_ + 1] == 'l' ? '<' : '>';
      pos_ += 4;
    } else if (end - pos_ >= 6 && std::memcmp(p_ + pos_, "&quot;", 6) == 0) {
      *o++ = '"';
      pos_ += 6;
    } else {
      o = appendUtf8(o, reference());
    }
  }
  textBuf_.resize(std::size_t(o - start));
  text_ = textBuf_;
}

void Reader::commentOrPi() {
  if (startsWith("<!--")) {
    const std::size_t from = pos_ + 4;
    const char* end = p_ + size_;
    const char* d = p_ + from;
    for (;;) {
      d = static_cast<const char*>(std::memchr(d, '-', std::size_t(end - d)));
      if (!d || d + 1 >= end) fail("premature end of document");
      if (d[1] == '-') break;
      ++d;
    }
    if (d + 2 >= end || d[2] != '>') fail("'--' inside a comment");
    text_ = normalisedLineEnds(std::string_view(p_ + from, std::size_t(d - (p_ + from))), markupBuf_);
    pos_ = std::size_t(d - p_) + 3;
    token_ = Token::Comment;
    return;
  }
  pos_ += 2;  // "<?"
  piTarget_ = name();
  if (piTarget_.empty()) fail("invalid processing instruction");
  if (piTarget_.find(':') != std::string_view::npos) fail("colon in a processing instruction target");
  if (equalsNoCase(piTarget_, "xml")) fail("XML declaration not at start of document");
  const std::size_t afterTarget = pos_;
  skipSpace();
  if (pos_ == afterTarget && !startsWith("?>")) fail("invalid processing instruction");
  const std::string_view rest(p_ + pos_, size_ - pos_);
  const std::size_t close = rest.find("?>");
  if (close == std::string_view::npos) fail("premature end of document");
  text_ = normalisedLineEnds(rest.substr(0, close), markupBuf_);
  pos_ += close + 2;
  token_ = Token::ProcessingInstruction;
}

void Reader::markupInContent() {
  // At "<!" inside an element: a comment or a CDATA section.
  if (startsWith("<!--")) {
    commentOrPi();
    return;
  }
  if (!startsWith("<![CDATA[")) fail("unexpected markup");
  const std::size_t from = pos_ + 9;
  const std::string_view rest(p_ + from, size_ - from);
  const std::size_t close = rest.find("]]>");
  if (close == std::string_view::npos) fail("premature end of document");
  const std::string_view body = rest.substr(0, close);
  if (body.find('\r') == std::string_view::npos) {
    text_ = body;
  } else {
    textBuf_.clear();
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] != '\r') textBuf_.push_back(body[i]);
      else if (i + 1 >= body.size() || body[i + 1] != '\n') textBuf_.push_back('\n');
    }
    text_ = textBuf_;
  }
  pos_ = from + close + 3;
  cdata_ = true;
  token_ = Token::Characters;
}

void Reader::closeEnded() {
  if (bindings_.size() != open_.back().scope) {
    bindings_.resize(open_.back().scope);
    ++generation_;
  }
  if (ownedCount_ != open_.back().owned) {
    ownedCount_ = open_.back().owned;
    ownedUris_.resize(ownedCount_);
  }
  open_.pop_back();
}

Reader::Token Reader::next() {
  if (token_ == Token::EndElement) closeEnded();
  if (pendingEnd_) {
    pendingEnd_ = false;
    return token_ = Token::EndElement;  // names stay those of the start tag
  }
  if (open_.empty()) {
    // Before or after the root element.
    skipSpace();
    if (pos_ >= size_) {
      if (!rootSeen_) fail("premature end of document: no root element");
      return token_ = Token::EndDocument;
    }
    if (p_[pos_] != '<') fail(rootSeen_ ? "extra content at end of document" : "text before the root element");
    if (startsWith("<?") || startsWith("<!--")) {
      commentOrPi();
      return token_;
    }
    if (startsWith("<!DOCTYPE")) {
      if (rootSeen_) fail("DOCTYPE after the root element");
      throw SoapError(dtdError_);
    }
    if (rootSeen_ || peek(1) == '/' || peek(1) == '!') fail("extra content at end of document");
    rootSeen_ = true;
    startTag();
    return token_;
  }
  if (pos_ >= size_) fail("premature end of document");
  if (p_[pos_] != '<') {
    characters();
    return token_;
  }
  switch (peek(1)) {
    case '/': endTagToken(); return token_;
    case '!': markupInContent(); return token_;
    case '?': commentOrPi(); return token_;
    default: startTag(); return token_;
  }
}

// ---- element-level reading ------------------------------------------------------

std::string_view Reader::attributeAmong(std::string_view ns, std::string_view local, bool* found) const {
  for (const Attribute& a : attrs_) {
    if (!a.isDeclaration && a.local == local && a.ns == ns) {
      if (found) *found = true;
      return a.value;
    }
  }
  if (found) *found = false;
  return {};
}

void Reader::root(const char* dtdError) {
  dtdError_ = dtdError;
  while (next() != Token::StartElement) {
  }
}

bool Reader::nextStartElement(bool refuseText) {
  // Tags straight after one another, as most messages have them: read here
  // as next() would, without its dispatch.
  if (token_ == Token::EndElement) {
    closeEnded();
    token_ = Token::None;  // closed: next() must not close it again
  }
  if (!pendingEnd_ && !open_.empty() && size_ - pos_ >= 2 && p_[pos_] == '<') {
    const char c = p_[pos_ + 1];
    if (c == '/') {
      endTagToken();
      return false;
    }
    if (c != '!' && c != '?') {
      startTag();
      return true;
    }
  }
  for (;;) {
    const std::size_t at = pos_;
    switch (next()) {
      case Token::StartElement: return true;
      case Token::EndElement: return false;
      case Token::EndDocument: return false;
      case Token::Characters:
        if (refuseText && text_.find_first_not_of(" \t\n\r") != std::string_view::npos)
          throw SoapError("text '" + shortened(text_, 40) + "' between the elements of " +
                          std::string(open_.back().qname) + " (" + where(at) + ")");
        break;
      default: break;
    }
  }
}

void Reader::skipElement() {
  const int level = depth();
  for (;;) {
    if (next() == Token::EndElement && depth() == level) return;
  }
}

std::string_view Reader::elementText() { return elementTextFrom(false); }

std::string_view Reader::bareElementText() {
  std::string_view t;
  // Most values: text without references straight up to their own end tag.
  if (token_ == Token::StartElement && !pendingEnd_ && pos_ < size_ && p_[pos_] != '<') {
    characters();
    if (size_ - pos_ >= 2 && p_[pos_] == '<' && p_[pos_ + 1] == '/') {
      endTag();
      t = text_;
    } else {
      t = elementTextFrom(true);
    }
  } else {
    t = elementTextFrom(false);
  }
  open_.pop_back();  // declared nothing: popping is all its close does
  token_ = Token::None;
  return t;
}

std::string_view Reader::elementTextFrom(bool haveCharacters) {
  bool have = false, inScratch = false;
  std::string_view acc;
  auto take = [&] {
    if (!have) {
      have = true;
      if (!text_.empty() && text_.data() == textBuf_.data()) {
        scratch_.swap(textBuf_);
        inScratch = true;
        acc = scratch_;
      } else {
        acc = text_;
      }
    } else {
      if (!inScratch) {
        scratch_.assign(acc);
        inScratch = true;
      }
      scratch_.append(text_);
      acc = scratch_;
    }
  };
  if (haveCharacters) take();
  // Most values are text straight up to their own end tag: read here as
  // next() would, without its dispatch for each of the two.
  else if (token_ == Token::StartElement && !pendingEnd_ && pos_ < size_ && p_[pos_] != '<') {
    characters();
    take();
    if (size_ - pos_ >= 2 && p_[pos_] == '<' && p_[pos_ + 1] == '/') {
      endTagToken();
      return acc;
    }
  }
  for (;;) {
    switch (next()) {
      case Token::Characters: take(); break;
      case Token::Comment:
      case Token::ProcessingInstruction: break;
      case Token::EndElement: return acc;
      default: fail("expected character data");
    }
  }
}

std::string Reader::where(std::size_t offset) const {
  std::size_t line = 1, col = 1;
  const std::size_t upto = std::min(offset, size_);
  for (std::size_t i = 0; i < upto; ++i) {
    if (p_[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

void Reader::fail(std::string_view why) const {
  throw SoapError(std::string(what_) + ": " + std::string(why) + " (" + where(pos_) + ")");
}

}  // namespace soap::xml

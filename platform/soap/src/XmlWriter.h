#pragma once
// Writes XML into one growing UTF-8 buffer. Namespace handling follows the
// stream-writer model the messages were first built with: a declaration made
// between elements lands on the next start tag, an element or attribute in a
// namespace takes the innermost prefix bound to it and declares an "nN"
// prefix where none is, and a start tag with no content closes as "/>".
#include <QByteArray>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace soap::xml {

// The writer's output: bytes in a QByteArray that the finished message is
// handed on in as it stands, written through a pointer into room that is
// not cleared first.
class OutBuffer {
 public:
  OutBuffer() = default;
  // It writes through a pointer into its own bytes: never shared.
  OutBuffer(const OutBuffer&) = delete;
  OutBuffer& operator=(const OutBuffer&) = delete;

  std::size_t size() const { return size_; }
  char* begin() { return p_; }
  void push_back(char c) {
    if (size_ == cap_) grow(1);
    p_[size_++] = c;
  }
  void append(const char* s, std::size_t n) {
    if (cap_ - size_ < n) grow(n);
    copy(p_ + size_, s, n);
    size_ += n;
  }
  OutBuffer& operator+=(std::string_view s) {
    append(s.data(), s.size());
    return *this;
  }
  // Bytes written before, at `from`, once more at the end.
  void appendOwn(std::size_t from, std::size_t n) {
    if (cap_ - size_ < n) grow(n);
    copy(p_ + size_, p_ + from, n);
    size_ += n;
  }
  // Where `n` more bytes may go; the size stays until setSize.
  char* room(std::size_t n) {
    if (cap_ - size_ < n) grow(n);
    return p_ + size_;
  }
  void setSize(std::size_t n) { size_ = n; }  // at most what room() made
  void reserve(std::size_t n) {
    if (n > cap_) grow(n - size_);
  }
  QByteArray take();

  // Names and markup are short: copied inline, in two moves that may overlap.
  static void copy(char* o, const char* s, std::size_t n) {
    if (n >= 8 && n <= 16) {
      std::memcpy(o, s, 8);
      std::memcpy(o + n - 8, s + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(o, s, 4);
      std::memcpy(o + n - 4, s + n - 4, 4);
    } else if (n < 4) {
      for (std::size_t i = 0; i < n; ++i) o[i] = s[i];
    } else {
      std::memcpy(o, s, n);
    }
  }
  // The same for names, up to 32 bytes inline.
  static void copyName(char* o, const char* s, std::size_t n) {
    if (n > 16 && n <= 32) {
      std::memcpy(o, s, 16);
      std::memcpy(o + n - 16, s + n - 16, 16);
    } else {
      copy(o, s, n);
    }
  }

 private:
  void grow(std::size_t more);
  QByteArray bytes_;
  char* p_ = nullptr;
  std::size_t size_ = 0, cap_ = 0;
};

class Writer {
 public:
  // With `latin1`, text and attribute values write code points above U+00FF
  // as character references, so that the buffer converts to ISO-8859-1.
  explicit Writer(bool latin1 = false);

  // `nsId`, where not 0, stands for the text of `ns` and for no other text
  // (a type table's): compared instead of the text.
  void startElement(std::string_view ns, std::string_view local, std::uint32_t nsId = 0);
  void endElement();
  // A declaration with this prefix (empty: the default namespace); on the open
  // start tag, else on the next one; none where the same binding is in scope.
  void declare(std::string_view ns, std::string_view prefix);
  // Ends the open start tag, so that declarations made now land on the next one.
  void closeStart();
  // A declaration with a generated prefix unless `ns` is bound already.
  void declareAuto(std::string_view ns, std::uint32_t nsId = 0);
  void attribute(std::string_view ns, std::string_view local, std::string_view utf8Value);

  // Character data. `what` names the value in the error raised for a
  // character that XML 1.0 cannot carry.
  void text(QStringView s, std::string_view what);
  void textUtf8(std::string_view s);          // valid UTF-8, escaped here
  void textAscii(std::string_view s);         // needs no escaping (numbers, fixed words)
  void cdata(std::string_view utf8);
  void comment(std::string_view utf8);
  void processingInstruction(std::string_view target, std::string_view data);
  void raw(std::string_view s);  // markup written as is (the XML declaration)

  // The prefix bound to `ns` in scope where an attribute or a QName in one
  // may use it (never the default namespace's); empty where none is.
  std::string_view boundPrefix(std::string_view ns) const {
    const Binding* b = findNs(ns, true);
    return b ? std::string_view(b->prefix) : std::string_view();
  }
  // Changes with every binding that enters or leaves scope: text worked out
  // from the bindings (an attribute's prefix) stays right while it is the same.
  std::uint64_t bindingsState() const { return generation_; }
  // An attribute as written before (" p:name=\"value\""), on the open start tag.
  void attributeText(std::string_view text) { buf_ += text; }

  OutBuffer& buffer() { return buf_; }
  QByteArray take() { return buf_.take(); }

 private:
  struct Binding {
    std::string prefix, ns;
  };
  struct Open {
    std::size_t nameAt, nameLen, scope;
  };
  // Prefix bound to `ns` (innermost first), declaring one when none is.
  std::string_view prefixOf(std::string_view ns);
  // A new binding in scope (an empty prefix and namespace undeclare the default).
  void bind(std::string prefix, std::string_view ns);
  // Most elements are in the namespace of the one before, bound as it was:
  // that is found inline when its id is given.
  const Binding* findNs(std::string_view ns, bool forAttribute = false, std::uint32_t nsId = 0) const {
    const LastNs& last = lastNs_[forAttribute];
    if (nsId && last.nsId == nsId && last.generation == generation_) return last.binding;
    return findNsAgain(ns, forAttribute, nsId);
  }
  const Binding* findNsAgain(std::string_view ns, bool forAttribute, std::uint32_t nsId) const;
  const Binding* findNsAmong(std::string_view ns, bool forAttribute) const;
  std::string_view defaultNs() const;
  bool prefixInScope(std::string_view prefix) const;
  void writeDeclaration(const Binding& b);
  void escape(std::string_view utf8, bool inAttribute);
  void escape(QStringView s, bool inAttribute, std::string_view what);

  OutBuffer buf_;
  std::vector<Binding> ns_;
  std::vector<Open> open_;
  std::size_t pending_ = 0;  // bindings from here on wait for the next start tag
  bool inStart_ = false;
  bool latin1_ = false;
  int generated_ = 0;
  std::uint64_t generation_ = 0;  // changes with every change to ns_
  // The binding last found for an element's namespace ([0]) and an
  // attribute's ([1]), while ns_ stays as it was, and the id of its
  // namespace's text where one was given (0: none).
  struct LastNs {
    const Binding* binding = nullptr;
    std::uint64_t generation = ~std::uint64_t(0);
    std::uint32_t nsId = 0;
  };
  mutable LastNs lastNs_[2];
};

// Shortest text that reads back as `v`, laid out as QString::number(v, 'g',
// QLocale::FloatingPointShortest) does ("1e+05", "0.1", "INF", "NaN"), with
// the sign of a negative zero ("-0").
std::size_t formatDouble(double v, char* out);  // out: 32 bytes at least
// The same for a float: the shortest text that reads back as the same float.
std::size_t formatFloat(float v, char* out);  // out: 32 bytes at least

// Converts a UTF-8 buffer whose code points are all below U+0100 to ISO-8859-1.
// Throws SoapError naming what cannot be converted.
std::string utf8ToLatin1(std::string_view utf8);

}  // namespace soap::xml

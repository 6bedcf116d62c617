#pragma once
// A pull reader over the bytes of one XML message, with namespaces. It checks
// well-formedness as it goes and refuses, with a SoapError, what a SOAP
// message never needs: a DTD (and so any entity declaration), undeclared
// entities, more than kMaxAttributes attributes on an element, nesting deeper
// than kMaxNesting, more than kMaxBindings namespace declarations in scope and
// messages above kMaxMessageBytes. Every step is linear in the bytes it
// consumes.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soap/Serializer.h"

namespace soap::xml {

using soap::kMaxAttributes;
using soap::kMaxMessageBytes;
inline constexpr int kMaxNesting = 256;
inline constexpr int kMaxBindings = 256;  // namespace declarations in scope at once

class Reader {
 public:
  enum class Token { None, StartElement, EndElement, Characters, Comment, ProcessingInstruction, EndDocument };

  struct Attribute {
    std::string_view qname, prefix, local, ns;
    std::string_view value;  // decoded and normalised
    bool isDeclaration;      // xmlns or xmlns:p
  };

  // `what` starts the messages of the errors raised for a malformed message.
  explicit Reader(QByteArrayView message, const char* what = "malformed XML");

  Token next();
  Token token() const { return token_; }
  int depth() const { return int(open_.size()); }

  // Current start or end element.
  std::string_view localName() const { return local_; }
  std::string_view prefix() const { return prefix_; }
  std::string_view namespaceUri() const { return ns_; }
  // Current start element: its attributes (declarations included) in order.
  const std::vector<Attribute>& attributes() const { return attrs_; }
  // Most elements have none: asked for often (xsi:nil, xsi:type), answered here.
  std::string_view attribute(std::string_view ns, std::string_view local, bool* found = nullptr) const {
    if (attrs_.empty()) {
      if (found) *found = false;
      return {};
    }
    return attributeAmong(ns, local, found);
  }
  // The namespace a prefix names at the current element ("" for the default).
  bool resolve(std::string_view prefix, std::string_view& ns) const;

  // Current characters, comment or processing instruction.
  std::string_view text() const { return text_; }
  bool isCData() const { return cdata_; }
  std::string_view piTarget() const { return piTarget_; }

  // Element-level reading, as the serialiser walks a message.
  // False at the end of the current element. With `refuseText`, text other
  // than white space before the next element is refused: the element holds
  // elements only.
  bool nextStartElement(bool refuseText = false);
  void skipElement();       // from a start element past its end
  // The text of the current element, which may hold no element (comments and
  // processing instructions are skipped). Valid until the next call.
  std::string_view elementText();
  // The same for an element without attributes, closed here with its end
  // tag (it declared nothing, so popping it is all its close has to do).
  std::string_view bareElementText();
  // Moves to the root element; a DTD throws `dtdError`.
  void root(const char* dtdError);

  [[noreturn]] void fail(std::string_view why) const;
  // Whether the message, decoded, holds `s` anywhere.
  bool contains(std::string_view s) const { return std::string_view(p_, size_).find(s) != std::string_view::npos; }

  // Positions, for copying an element as it stands and for naming where a
  // value went wrong.
  std::size_t tagStart() const { return tagStart_; }  // '<' of the current start tag
  std::size_t offset() const { return pos_; }         // past the current token
  std::string_view slice(std::size_t from, std::size_t to) const { return {p_ + from, to - from}; }
  // Whether `s` lies in the message's text (which outlives the reading) rather
  // than in a buffer that a later token reuses.
  bool inMessage(std::string_view s) const {
    return std::less_equal<const char*>()(p_, s.data()) && std::less_equal<const char*>()(s.data() + s.size(), p_ + size_);
  }
  std::string where(std::size_t offset) const;        // "line L, column C"
  // The namespace bindings the current element inherits (not its own),
  // innermost first, each with its index; a prefix met again further out is
  // hidden. Those indices stay the same while the element is open.
  template <class F> void forEachInheritedBinding(F&& f) const {
    for (std::size_t i = inheritedCount(); i-- > 0;) f(bindings_[i].prefix, bindings_[i].ns, i);
  }
  std::size_t inheritedCount() const { return open_.empty() ? bindings_.size() : open_.back().scope; }
  // The index of the binding `prefix` names here; -1 for none (and for xml).
  std::ptrdiff_t bindingIndex(std::string_view prefix) const;

 private:
  struct Open {
    std::string_view qname, prefix, local, ns;  // as its start tag resolved them
    std::size_t scope, owned;                   // bindings_ and ownedUris_ before the element
  };
  struct Binding {
    std::string_view prefix, ns;
  };
  std::string_view attributeAmong(std::string_view ns, std::string_view local, bool* found) const;
  char peek(std::size_t k = 0) const { return pos_ + k < size_ ? p_[pos_ + k] : '\0'; }
  bool startsWith(std::string_view s) const;
  enum class Bom { None, Utf8, Utf16LE, Utf16BE };
  void validate();
  void declaration(Bom bom);
  bool pseudoAttribute(std::string_view key, std::string_view& value);
  void skipSpace();
  std::string_view name();
  void startTag();
  bool attributesOfStartTag(std::string_view qname);
  void endTag();
  void endTagToken();
  // elementText(), the current token being the element's first characters
  // when `haveCharacters`.
  std::string_view elementTextFrom(bool haveCharacters);
  void characters();
  void closeEnded();  // past the element whose end was the last token
  void markupInContent();
  void commentOrPi();
  std::size_t reference(std::string& out);
  char32_t reference();  // at '&', past the reference: its code point
  void decodeText(std::size_t end);
  void decodeAttribute(std::string_view raw, std::string& out);
  void splitName(std::string_view qname, std::string_view& prefix, std::string_view& local) const;

  std::string storage_;  // the message in UTF-8 when it came in another encoding
  const char* p_;
  std::size_t size_, pos_ = 0, tagStart_ = 0;
  const char* what_;

  Token token_ = Token::None;
  bool rootSeen_ = false, pendingEnd_ = false, cdata_ = false;
  std::vector<Open> open_;
  std::vector<Binding> bindings_;
  // The last prefixes looked up, while the bindings stay as they were: most
  // elements use one or two, however many declarations are in scope.
  struct Lookup {
    std::string prefix;
    std::ptrdiff_t index = -1;
    std::uint64_t generation = ~std::uint64_t(0);
  };
  std::uint64_t generation_ = 0;  // changes with every change to bindings_
  // The last element prefix resolved (text of the message) and what it named.
  std::string_view elementPrefix_, elementNs_;
  std::uint64_t elementGeneration_ = ~std::uint64_t(0);
  bool nameHasColon_ = false;  // in the last name read
  // Element names recently read, with their split and what their prefix
  // named while the bindings were at `generation`.
  struct RecentName {
    const char* qname = nullptr;  // in the message
    std::size_t qnameLen = 0, prefixLen = 0;
    std::string_view ns;
    std::uint64_t generation = ~std::uint64_t(0);
  };
  RecentName recentNames_[16];
  RecentName recentAttribute_;  // the last prefixed attribute name resolved
  mutable Lookup lookups_[2];
  mutable unsigned nextLookup_ = 0;
  std::vector<Attribute> attrs_;
  std::vector<std::string> attrValues_;
  std::string_view local_, prefix_, ns_, text_, piTarget_;
  std::string scratch_, textBuf_, markupBuf_;
  std::deque<std::string> ownedUris_;  // namespaces written with references
  std::size_t ownedCount_ = 0;         // its size, kept apart: a deque's is slow to ask
  const char* dtdError_ = "message with a DTD";
};

}  // namespace soap::xml

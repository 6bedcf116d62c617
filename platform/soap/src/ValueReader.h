#pragma once
// The reading side of the serialiser: the state of one message being read,
// what its values may take (the reading budget) and how each kind is parsed.
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QVariant>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/soap/src/SerializerCommon.h"
#include "platform/soap/src/XmlReader.h"
#include "soap/Declare.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"
#include "soap/XSDateTime.h"
#include "soap/XmlDocument.h"

namespace soap {
namespace wire __attribute__((visibility("hidden"))) {

inline std::string_view trimmed(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Text read from the message as a QString; a leading U+FEFF is text, not a
// byte-order mark.
QString qstring(std::string_view s);

// Bytes a value takes besides its size: the allocator's own.
constexpr std::size_t kBlock = 16;

// Storage of one array item of kind `k`.
std::size_t itemSize(Kind k);

// An element of the message copied as it stands (line ends as a parser gives
// them), made a document of its own:
// the declarations it inherits and uses are added to its start tag, so that
// its prefixes, in names and in QName content alike, keep their meaning.
std::string standalone(xml::Reader& r, std::size_t from, std::size_t to, std::string_view rootQName,
                       const std::vector<std::pair<std::string_view, std::string_view>>& inherited);
// The bindings the current start element inherits and does not declare
// itself; with `indices`, the reader's index of each binding.
std::vector<std::pair<std::string_view, std::string_view>> inheritedBindings(const xml::Reader& r,
                                                                             std::vector<std::size_t>* indices = nullptr);
std::string qnameOf(const xml::Reader& r);

// Multi-reference values of an RPC/encoded message (SOAP 1.1 section 5.4.1):
// every element with an id, at any depth of the message, found in one pass
// and copied as a document of its own when a reference first needs it.
class References {
 public:
  explicit References(QByteArrayView message);
  References(const References&) = delete;
  References& operator=(const References&) = delete;

  // The element with `id` as a document of its own; null for none.
  const std::string* find(const std::string& id);

  std::vector<std::string> resolving;  // ids being read, outermost first
  std::size_t expanded = 0;            // bytes read again through references

 private:
  // A namespace declaration met in the message, in the scope of `parent`.
  struct Declaration {
    std::string prefix, ns;
    std::size_t parent;
  };
  struct Element {
    std::size_t from, to = 0;   // its bytes in the scanned text
    std::size_t scope, own;     // the declarations it inherits; with its own
    std::string qname, copy;
    bool copied = false;
  };
  xml::Reader scan_;
  std::vector<Declaration> declarations_;  // [0] stands for none
  std::unordered_map<std::string, Element> byId_;
};

// Whether the value being read may be xsi:nil, and where a nil goes that its
// storage cannot hold; `owner` and `name` name it in the refusal.
struct Nil {
  bool allowed = true;
  bool* flag = nullptr;
  const char* owner = nullptr;
  std::string_view name = {};
};

struct In {
  xml::Reader& r;
  bool encoded = false;
  References* refs = nullptr;
  // The value being read, for errors: its member or parameter and where its element starts.
  std::string_view what = {};
  std::size_t at = 0;
  // Bytes of values made so far, against kMaxReadBytes; a value read through
  // a reference is paid for by the message that refers to it.
  std::size_t ownSpent = 0;
  std::size_t* spent = &ownSpent;
  // Empty slots that SOAP-encoded arrays may still make (by offset, position
  // or declared size): no more than the message has bytes, so that what a
  // message declares costs in proportion to what it carries.
  std::size_t ownEmptySlots = 0;
  std::size_t* emptySlots = &ownEmptySlots;
  // The last namespace of the message found equal to a member's (both stay
  // where they are while reading): most members share one, which the
  // message names through one binding.
  std::string_view sameNs = {}, sameAs = {};
  // The class whose content was read last, and its table.
  const TypeInfo* lastType = nullptr;
  const TypeTable* lastTable = nullptr;
  // The class an xsi:type named last, found for `xsiDeclared`.
  std::string xsiNs = {}, xsiLocal = {};
  const TypeInfo* xsiDeclared = nullptr;
  const TypeInfo* xsiFound = nullptr;
  // Whether the next array read has its items unqualified (its member or
  // parameter says so); taken by that read.
  bool unqualifiedItems = false;

  // Small messages can make large values (an empty element, a whole object):
  // every value read is paid for here before it is made.
  void spend(std::size_t bytes) {
    *spent += bytes;
    if (*spent > kMaxReadBytes) overBudget();
  }
  [[noreturn, gnu::noinline, gnu::cold]] static void overBudget();
  // Text held as UTF-16, at most two bytes per byte of UTF-8.
  void spendText(std::size_t utf8) {
    if (utf8) spend(2 * utf8 + kBlock + 16);
  }

  [[noreturn]] void bad(std::string_view why, std::string_view text) const;

  // xsi:nil is an xsd:boolean: its blanks collapse before it is read.
  bool isNil() {
    const std::string_view v = r.attribute(kXsi, "nil");
    if (v.empty()) return false;
    const std::string_view b = trimmed(v);
    return b == "true" || b == "1";
  }

  // Past the end of a nil element, which must hold nothing.
  void nilEnd();

  std::string_view text() { return r.elementText(); }

  template <class T> T integer(std::string_view s, const char* type);

  // XML Schema's double and float: (+|-)? (digits (. digits?)? | . digits)
  // ((e|E) (+|-)? digits)?, or a not-a-number or infinity (special), rounded
  // to the nearest value of the type (zero below its smallest, infinity
  // beyond its largest).
  template <class F> F floating(std::string_view given, const char* type);
  template <class F> static bool special(std::string_view s, F& v);

  double real(std::string_view given);
  float single(std::string_view given);

  QByteArray base64(std::string_view s);

  bool boolean(std::string_view given);

  TXSDateTime dateTime(std::string_view s);

  // xsd:integer and its sign-restricted kinds: digits of any length.
  void checkInteger(std::string_view given, std::string_view type);

  // A variant's XSValue, besides its text: the variant's own block (it holds
  // no value that large inside) and the type's name.
  void spendXSValue(std::size_t typeName);

  // A value of xsd:anyType reads as the XML Schema type its xsi:type names,
  // each simple type with its own range and lexical form.
  QVariant variant();

  // The element the reader stands on, as a document: it takes along every
  // inherited declaration whose prefix it names, in element and attribute
  // names and in QName content (text and attribute values) alike, so that
  // it means the same wherever it is written again.
  XmlDocumentRef documentHere(int depth);

  // An XML-document member: the one element it holds is the document.
  XmlDocumentRef xmlDocument(int depth);

  // The class a complex element stands for: the declared one, or the class
  // that its xsi:type names (looked up by namespace and XML name), which must
  // derive from the declared one.
  const TypeInfo& classFor(const TypeInfo& declared);

  // An xsi:type on a simple value (a number, text, boolean, date-time,
  // decimal, base64Binary or enumeration) names its own type or, for the
  // built-in ones, a type derived from it; any other is refused.
  void simpleType(Kind k, const TypeInfo& t);

  static int enumOrdinal(const TypeInfo& e, std::string_view wire);

  // A value passed by reference: `href="#id"` names the element that holds it.
  bool reference(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil);

  // An element with an id read where it stands: a reference inside it to
  // that id is a cycle.
  bool identified(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil);

  [[noreturn]] void notNillable(const Nil& nil) const;
  // Values nest at most kMaxDepth deep.
  static void checkDepth(int depth) {
    if (depth > kMaxDepth) throw SoapError("message nested too deep");
  }

  // Reads the current element into `slot` (storage of kind `k`); `name` names
  // the member, parameter or item in errors.
  void value(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil = {});
  // The same, the element's own references and id left aside.
  void valueHere(Kind k, const TypeInfo& t, void* slot, std::string_view name, int depth, const Nil& nil);

  // The text of the current element as a value of a simple kind (string,
  // number, boolean or base64) into `slot`; `bare` when the element has no
  // attributes.
  void simple(Kind k, void* slot, bool bare = false);

  // Appends one item read from the current element.
  void item(const TypeInfo& arr, void* a, int depth, std::string_view name);

  void array(const TypeInfo& arr, void* a, int depth, std::string_view name, bool unqualifiedItems);

  // "[2]" or "[2,3]": the sizes or indices of a SOAP-encoded array, empty
  // ones (unknown sizes) as npos.
  std::vector<std::size_t> dimensions(std::string_view s, bool sizes);

  // An index given as offset or position, row-major over the declared sizes.
  std::size_t linearIndex(std::string_view attr, const std::vector<std::size_t>& sizes);

  // A SOAP-encoded array (SOAP 1.1 section 5.4.2): items go where offset and
  // position say, and no more of them than arrayType declares.
  void encodedArray(const TypeInfo& arr, void* a, int depth, std::string_view name);

  void content(TRemotable& obj, int depth);

  // A value kind read as nil holds its default.
  static void valueClear(Kind k, void* slot);

  // Reads to the end of the message, which must be well-formed there too.
  void rest();

  // The text of the current element without that of its child elements.
  std::string ownText();
};

}  // namespace wire
}  // namespace soap

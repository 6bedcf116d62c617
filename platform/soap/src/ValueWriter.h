#pragma once
// The writing side of the serialiser: values, objects and arrays as elements
// of a message, through the XML writer.
#include <QByteArray>
#include <QStringConverter>
#include <QVariant>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/src/SerializerCommon.h"
#include "platform/soap/src/XmlWriter.h"
#include "soap/Declare.h"
#include "soap/XmlDocument.h"

namespace soap {
namespace wire __attribute__((visibility("hidden"))) {

// Where a value is written: a member of a class (owner set) or a parameter or
// array item (owner null), and whether it may go out as xsi:nil.
struct Place {
  const char* owner;
  std::string_view name;
  bool nillable;
  bool item = false;  // an array item: its text is written as it stands, null or not
  const bool* nilFlag = nullptr;  // a member read as nil whose storage has no null
  std::string label() const {
    if (item && !owner) return "item " + std::string(name);
    return owner ? "member " + std::string(owner) + "." + std::string(name) : "parameter " + std::string(name);
  }
};

struct Out {
  Out(bool enc, bool latin1) : x(latin1), encoded(enc) {}
  xml::Writer x;
  bool encoded;
  std::vector<std::pair<std::string_view, std::string>> prefixes;  // namespace -> our prefix for xsi:type values
  std::vector<const TRemotable*> path;                             // objects being written, outermost first
  std::string scratch;                                             // a date-time's text
  // The class whose content was written last, and its table: items of an
  // array are mostly of one class.
  const TypeInfo* lastType = nullptr;
  const TypeTable* lastTable = nullptr;

  // The type typeAttribute named last, its namespace, prefix and QName.
  const TypeInfo* typeNamed = nullptr;
  std::string_view typeNs;
  std::string_view typeXmlName;
  std::string typePrefix, typeName;
  // The whole attribute as typeAttribute last wrote it, and the writer's
  // bindings then: while they stay, the same type's attribute is that text.
  std::string typeAttributeText;
  std::uint64_t typeAttributeBindings = ~std::uint64_t(0);

  std::string prefixFor(std::string_view ns);
  // xsi:type naming a type by its XML name, declaring the prefix on the
  // current element where it is not in scope.
  void typeAttribute(const TypeInfo& t);
  // Before the items of an array of objects, on the array's element: the
  // namespaces of the items' own types (where they are not the declared
  // one, or in SOAP encoding), so that no item declares them again.
  void declareItemTypes(const TypeInfo& arr, void* a);

  void nil();

  // A place that holds no object: nil where the contract allows it.
  void noObject(const Place& at);

  void simpleText(Kind k, const TypeInfo& t, const void* v, std::string_view what);

  void variant(const QVariant& v, std::string_view what);

  void typed(std::string_view type, std::string_view text);

  // With `ref`, the document stands for the referenced global element: a
  // data set's XML Schema element of the member's name.
  void xmlDocument(const XmlDocument& doc, const Place* ref = nullptr);

  // One element holding a value of `t` (kind `k`); `v` is the value, or the
  // object for owned kinds; `nsId` the type table's id of `ns`'s text, if any.
  void element(std::string_view ns, std::string_view name, Kind k, const TypeInfo& t, const void* v, int depth,
               const Place& at, std::uint32_t nsId = 0);

  static bool nilArray(const TypeInfo& arr, const void* a);

  // The items of an array inside the current element (or, unbounded, in its place).
  void items(const TypeInfo& arr, void* a, bool unqualifiedItems, int depth);

  void member(const TypeInfo& owner, const MemberInfo& m, std::string_view name, const FieldRef& f,
              std::string_view typeNs, int depth, std::uint32_t typeNsId = 0);

  void content(const TRemotable& obj, int depth);
};

QByteArray encodeAs(QByteArray&& utf8, QStringConverter::Encoding enc);

}  // namespace wire
}  // namespace soap

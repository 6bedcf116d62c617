// The built-in XML Schema types' descriptors, and an enumeration's ordinal from its wire name.

#include "soap/Declare.h"

#include "soap/Namespaces.h"

namespace soap {

namespace {
constexpr TypeInfo builtin(const char* name, Kind k) {
  TypeInfo t{};
  t.cppName = name;
  t.typeKind = TypeKind::Builtin;
  t.kind = k;
  t.ns = ns::XmlSchema;
  t.xmlName = name;
  return t;
}
template <class C> constexpr TypeInfo ownedBuiltin(const char* name, Kind k) {
  TypeInfo t = builtin(name, k);
  t.slotGet = &slotGet<C>;
  t.slotSet = &slotSet<C>;
  t.createValue = &createValueOf<C>;
  return t;
}
}  // namespace

namespace xs {
const TypeInfo string = builtin("string", Kind::String);
const TypeInfo int_ = builtin("int", Kind::Int);
const TypeInfo short_ = builtin("short", Kind::Short);
const TypeInfo unsignedByte = builtin("unsignedByte", Kind::UnsignedByte);
const TypeInfo long_ = builtin("long", Kind::Long);
const TypeInfo boolean = builtin("boolean", Kind::Boolean);
const TypeInfo double_ = builtin("double", Kind::Double);
const TypeInfo float_ = builtin("float", Kind::Float);
const TypeInfo dateTime = ownedBuiltin<TXSDateTime>("dateTime", Kind::DateTime);
const TypeInfo decimal = ownedBuiltin<TXSDecimal>("decimal", Kind::Decimal);
const TypeInfo base64Binary = builtin("base64Binary", Kind::Base64Binary);
const TypeInfo anyType = builtin("anyType", Kind::AnyType);
const TypeInfo xmlDocument = builtin("anyType", Kind::XmlDocument);
}  // namespace xs

int enumOrdinal(const TypeInfo& e, QStringView wire) {
  for (int i = 0; i < e.valueCount; ++i)
    if (QAnyStringView::compare(wire, QUtf8StringView(e.wireNames[i])) == 0) return i;
  return -1;
}

}  // namespace soap

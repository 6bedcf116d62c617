#pragma once
// Declaring data-contract types: one line per member or value, from which come
// the class with its typed accessors, the member table the serialiser walks and
// the registration records.
//
//   // header
//   #define fieldTO_MEMBERS(M) M(key, QString, soap::opt::Optional) M(value, QString, soap::opt::Optional)
//   SOAP_CLASS(fieldTO, soap::TRemotable, fieldTO_MEMBERS)
//   // source
//   SOAP_CLASS_IMPL(fieldTO, fieldTO_MEMBERS, kNs, "fieldTO")
//
// Member types: QString, int32_t, int16_t, uint8_t, int64_t, bool, double,
// float, QByteArray (base64Binary), QVariant (anyType), soap::XmlDocument,
// soap::TXSDateTime*, soap::TXSDecimal*, X* for an owned object of class X
// (X may be declared ahead), an array type (SOAP_ARRAY) or an enumeration
// (SOAP_ENUM). A member has a set-flag exactly when its options include
// soap::opt::Optional, and `name_Nil()` / `set_name_Nil()` where it can be nil
// without a null (below).
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "soap/Namespaces.h"
#include "soap/Remotable.h"
#include "soap/XSDateTime.h"
#include "soap/XSDecimal.h"
#include "soap/XmlDocument.h"
#include "soap/Export.h"

namespace soap {

// Built-in XML Schema types.
namespace xs {
extern SOAP_API const TypeInfo string, int_, short_, unsignedByte, long_, boolean, double_, float_,
    dateTime, decimal, base64Binary, anyType, xmlDocument;
}

template <class T> struct Builtin;
#define SOAP_DETAIL_BUILTIN(T, K, INFO)                                   \
  template <> struct Builtin<T> {                                         \
    static constexpr Kind kind = Kind::K;                                 \
    static constexpr const TypeInfo* info() { return &xs::INFO; }         \
  };
SOAP_DETAIL_BUILTIN(QString, String, string)
SOAP_DETAIL_BUILTIN(std::int32_t, Int, int_)
SOAP_DETAIL_BUILTIN(std::int16_t, Short, short_)
SOAP_DETAIL_BUILTIN(std::uint8_t, UnsignedByte, unsignedByte)
SOAP_DETAIL_BUILTIN(std::int64_t, Long, long_)
SOAP_DETAIL_BUILTIN(bool, Boolean, boolean)
SOAP_DETAIL_BUILTIN(double, Double, double_)
SOAP_DETAIL_BUILTIN(float, Float, float_)
SOAP_DETAIL_BUILTIN(QByteArray, Base64Binary, base64Binary)
SOAP_DETAIL_BUILTIN(QVariant, AnyType, anyType)
SOAP_DETAIL_BUILTIN(XmlDocument, XmlDocument, xmlDocument)
#undef SOAP_DETAIL_BUILTIN

// Declared type token -> storage of the field.
template <class T> struct StorageOf { using type = T; };
template <class T> struct StorageOf<T*> { using type = std::unique_ptr<T>; };
template <> struct StorageOf<XmlDocument> { using type = XmlDocumentRef; };
template <class T> using Storage = typename StorageOf<T>::type;

struct ArrayBase {};

// Boolean array items: std::vector<bool> has no addressable items.
struct BoolItem {
  bool value = false;
  BoolItem() = default;
  BoolItem(bool v) : value(v) {}
  operator bool() const { return value; }
  bool operator==(const BoolItem&) const = default;
};
template <class T> struct ItemStorageOf { using type = Storage<T>; };
template <> struct ItemStorageOf<bool> { using type = BoolItem; };

// An array type: items in order; owned objects for complex items.
template <class ItemToken>
struct Array : ArrayBase, std::vector<typename ItemStorageOf<ItemToken>::type> {
  using SoapItem = ItemToken;
  using std::vector<typename ItemStorageOf<ItemToken>::type>::vector;
  // Read as xsi:nil, and so written back while it stays empty.
  bool nil = false;
};

template <class T> constexpr Kind kindOf() {
  if constexpr (std::is_pointer_v<T>) {
    using O = std::remove_pointer_t<T>;
    if constexpr (std::is_same_v<O, TXSDateTime>) return Kind::DateTime;
    else if constexpr (std::is_same_v<O, TXSDecimal>) return Kind::Decimal;
    else {
      static_assert(std::is_base_of_v<TRemotable, O>, "owned members point to data-contract classes");
      return Kind::Complex;
    }
  } else if constexpr (std::is_enum_v<T>) {
    return Kind::Enumeration;
  } else if constexpr (std::is_base_of_v<ArrayBase, T>) {
    return Kind::Array;
  } else {
    return Builtin<T>::kind;
  }
}

template <class T> constexpr const TypeInfo* typeOf() {
  if constexpr (std::is_pointer_v<T>) {
    using O = std::remove_pointer_t<T>;
    if constexpr (std::is_same_v<O, TXSDateTime>) return &xs::dateTime;
    else if constexpr (std::is_same_v<O, TXSDecimal>) return &xs::decimal;
    else return &O::soapType;
  } else if constexpr (std::is_enum_v<T>) {
    return soapEnumType(static_cast<T*>(nullptr));
  } else if constexpr (std::is_base_of_v<ArrayBase, T>) {
    return &T::soapType;
  } else {
    return Builtin<T>::info();
  }
}
template <class T> inline constexpr const TypeInfo* type = typeOf<T>();

template <class T> constexpr bool validOptions(int o) {
  if (o < 0 || o > 255) return false;
  if ((o & opt::Unbounded) && !std::is_base_of_v<ArrayBase, T>) return false;
  return true;
}

// Set-flag of an optional member; required members carry an empty one. A
// nillable member whose storage has no null of its own (numbers, booleans,
// enumerations, base64Binary) also carries a nil-flag: read as xsi:nil, it
// goes back as nil until a value is set.
template <class T> constexpr bool hasNilFlag(int o) {
  if (!(o & opt::Nillable)) return false;
  if constexpr (std::is_pointer_v<T> || std::is_base_of_v<ArrayBase, T>) {
    return false;  // a null object, or the array's own nil
  } else if constexpr (std::is_enum_v<T>) {
    return true;
  } else {
    constexpr Kind k = Builtin<T>::kind;
    return k != Kind::String && k != Kind::AnyType && k != Kind::XmlDocument;
  }
}
template <bool Optional, bool Nil = false> struct SetFlag;
template <> struct SetFlag<true, false> {
  bool value = false;
  void raise() { value = true; }
};
template <> struct SetFlag<false, false> {
  void raise() {}
};
template <> struct SetFlag<true, true> {
  bool value = false, nil = false;
  void raise() { value = true, nil = false; }
  void raiseNil() { value = true, nil = true; }
};
template <> struct SetFlag<false, true> {
  bool nil = false;
  void raise() { nil = false; }
  void raiseNil() { nil = true; }
};
template <bool N> bool* flagPtr(SetFlag<true, N>& f) { return &f.value; }
template <bool N> bool* flagPtr(SetFlag<false, N>&) { return nullptr; }
template <bool O> bool* nilPtr(SetFlag<O, true>& f) { return &f.nil; }
template <bool O> bool* nilPtr(SetFlag<O, false>&) { return nullptr; }
template <class, bool N> bool isStored(const SetFlag<true, N>& f) { return f.value; }
// A required member has no set-flag and so no "is stored" query.
template <class, bool N> bool isStored(const SetFlag<false, N>&) = delete;
template <class, bool O> bool isNil(const SetFlag<O, true>& f) { return f.nil; }
// Only the members above can be nil without a null of their own.
template <class, bool O> bool isNil(const SetFlag<O, false>&) = delete;
template <class, bool O> void raiseNil(SetFlag<O, true>& f) { f.raiseNil(); }
template <class, bool O> void raiseNil(SetFlag<O, false>&) = delete;

// Ownership is single and acyclic: a setter refuses (SoapError, nothing
// changed) a value that is the object itself or owns it through its members,
// which would make the object own itself or one of its owners.
SOAP_API void refuseOwnershipCycle(const TRemotable* owner, const TRemotable* value, const char* member);
template <class T, class V> void checkOwnership(const TRemotable* owner, const V& v, const char* member) {
  using Given = std::remove_cvref_t<V>;
  if constexpr (std::is_same_v<Given, std::nullptr_t>) {
    return;
  } else if constexpr (kindOf<T>() == Kind::Complex) {
    refuseOwnershipCycle(owner, v.get(), member);
  } else if constexpr (kindOf<T>() == Kind::Array) {
    if constexpr (std::is_pointer_v<typename T::SoapItem>) {
      for (const auto& item : v) refuseOwnershipCycle(owner, item.get(), member);
    }
  }
}

template <class T> const T& get(const T& v) { return v; }
template <class T> T* get(const std::unique_ptr<T>& p) { return p.get(); }

// Storage of owned objects (classes, date-time, decimal) handled by type.
template <class C> TRemotable* createObject() { return new C; }
template <class C> void* createValueOf() {
  if constexpr (std::is_base_of_v<TRemotable, C>) return static_cast<TRemotable*>(new C);
  else return new C;
}
// For classes the untyped value is a TRemotable*, for the others the object itself.
template <class C> void* slotGet(const void* slot) {
  C* p = static_cast<const std::unique_ptr<C>*>(slot)->get();
  if constexpr (std::is_base_of_v<TRemotable, C>) return static_cast<TRemotable*>(p);
  else return p;
}
template <class C> void slotSet(void* slot, void* v) {
  if constexpr (std::is_base_of_v<TRemotable, C>)
    static_cast<std::unique_ptr<C>*>(slot)->reset(static_cast<C*>(static_cast<TRemotable*>(v)));
  else
    static_cast<std::unique_ptr<C>*>(slot)->reset(static_cast<C*>(v));
}

template <class C>
constexpr TypeInfo classTypeInfo(const char* cpp, const char* ns, const char* xml,
                                 const MemberInfo* members, int count,
                                 void (*fields)(TRemotable*, FieldRef*)) {
  TypeInfo t{};
  t.cppName = cpp;
  t.typeKind = TypeKind::Class;
  t.kind = Kind::Complex;
  t.ns = ns;
  t.xmlName = xml;
  t.base = &C::SoapBase::soapType;
  t.members = members;
  t.memberCount = count;
  t.create = &createObject<C>;
  t.size = sizeof(C);
  t.fields = fields;
  t.slotGet = &slotGet<C>;
  t.slotSet = &slotSet<C>;
  t.createValue = &createValueOf<C>;
  return t;
}

template <class A> std::size_t arraySizeOf(const void* a) { return static_cast<const A*>(a)->size(); }
template <class A> void* arrayAtOf(void* a, std::size_t i) { return &(*static_cast<A*>(a))[i]; }
template <class A> void* arrayAppendOf(void* a) {
  auto& v = *static_cast<A*>(a);
  v.emplace_back();
  return &v.back();
}
template <class A> void arrayClearOf(void* a) {
  auto& v = *static_cast<A*>(a);
  if constexpr (std::is_pointer_v<typename A::SoapItem>) {
    for (auto& p : v) p.reset();
  }
  v.clear();
}

template <class A> void arrayPopOf(void* a) { static_cast<A*>(a)->pop_back(); }
template <class A> bool* arrayNilOf(void* a) { return &static_cast<A*>(a)->nil; }

template <class A>
constexpr TypeInfo arrayTypeInfo(const char* cpp, const char* ns, const char* xml, const char* itemName) {
  TypeInfo t{};
  t.cppName = cpp;
  t.typeKind = TypeKind::Array;
  t.kind = Kind::Array;
  t.ns = ns;
  t.xmlName = xml;
  t.item = typeOf<typename A::SoapItem>();
  t.itemName = itemName;
  t.arraySize = &arraySizeOf<A>;
  t.arrayAt = &arrayAtOf<A>;
  t.arrayAppend = &arrayAppendOf<A>;
  t.arrayClear = &arrayClearOf<A>;
  t.arrayPop = &arrayPopOf<A>;
  t.arrayNil = &arrayNilOf<A>;
  return t;
}

constexpr TypeInfo enumTypeInfo(const char* cpp, const char* ns, const char* xml,
                                const char* const* wire, int count) {
  TypeInfo t{};
  t.cppName = cpp;
  t.typeKind = TypeKind::Enumeration;
  t.kind = Kind::Enumeration;
  t.ns = ns;
  t.xmlName = xml;
  t.wireNames = wire;
  t.valueCount = count;
  return t;
}

// Wire name of an enumeration value, and back (nullopt for a name it does not list).
template <class E> const char* wireName(E v) { return typeOf<E>()->wireNames[static_cast<int>(v)]; }
SOAP_API int enumOrdinal(const TypeInfo& e, QStringView wire);  // -1 when not listed
template <class E> std::optional<E> fromWireName(QStringView wire) {
  int i = enumOrdinal(*typeOf<E>(), wire);
  if (i < 0) return std::nullopt;
  return static_cast<E>(i);
}

}  // namespace soap

// ---- members ---------------------------------------------------------------

#define SOAP_DETAIL_FIELD(name, T, opts)                                                   \
  static_assert(::soap::validOptions<T>(opts), "bad XML options for member " #name);     \
  ::soap::Storage<T> F##name{};                                                          \
  [[no_unique_address]] ::soap::SetFlag<(((opts) & ::soap::opt::Optional) != 0), ::soap::hasNilFlag<T>(opts)> F##name##_Specified;

#define SOAP_DETAIL_ACCESS(name, T, opts)                                                  \
  decltype(auto) name() const { return ::soap::get(F##name); }                           \
  template <class V_ = ::soap::Storage<T>> void set_##name(V_&& v) {                     \
    ::soap::checkOwnership<T>(this, v, #name);                                           \
    F##name = std::forward<V_>(v);                                                       \
    F##name##_Specified.raise();                                                         \
  }                                                                                      \
  template <class S_ = void> bool name##_Specified() const {                             \
    return ::soap::isStored<S_>(F##name##_Specified);                                    \
  }                                                                                      \
  template <class S_ = void> bool name##_Nil() const {                                   \
    return ::soap::isNil<S_>(F##name##_Specified);                                       \
  }                                                                                      \
  template <class S_ = void> void set_##name##_Nil() {                                   \
    F##name = {};                                                                        \
    ::soap::raiseNil<S_>(F##name##_Specified);                                           \
  }

// Whether any of a class's own members may hold objects to release: those
// holding only values need no look at destruction.
namespace soap {
template <std::size_t N> constexpr bool mayOwn(const MemberInfo (&members)[N]) {
  for (const MemberInfo& m : members)
    if (m.name && (m.kind == Kind::Complex || m.kind == Kind::DateTime || m.kind == Kind::Decimal ||
                   m.kind == Kind::Array))
      return true;
  return false;
}
}  // namespace soap

#define SOAP_DETAIL_MEMBER_INFO(name, T, opts) \
  ::soap::MemberInfo{#name, ::soap::kindOf<T>(), (opts), ::soap::typeOf<T>()},
#define SOAP_DETAIL_FIELD_REF(name, T, opts) \
  *out++ = ::soap::FieldRef{&s->F##name, ::soap::flagPtr(s->F##name##_Specified),   \
                            ::soap::nilPtr(s->F##name##_Specified)};

// A data-contract (member) class deriving from `Base`. Construction and
// destruction are defined beside the type information, so that users need not
// see the classes of the members.
#define SOAP_CLASS(Name, Base, MEMBERS)                                            \
  class Name : public Base {                                                       \
   public:                                                                         \
    using SoapBase = Base;                                                         \
    Name();                                                                        \
    ~Name() override;                                                              \
    static const ::soap::TypeInfo soapType;                                        \
    const ::soap::TypeInfo& soapTypeInfo() const override { return soapType; }     \
    MEMBERS(SOAP_DETAIL_ACCESS)                                                    \
    static void soapFields(::soap::TRemotable*, ::soap::FieldRef*);                \
                                                                                   \
   private:                                                                        \
    MEMBERS(SOAP_DETAIL_FIELD)                                                     \
  };

#define SOAP_CLASS_IMPL(Name, MEMBERS, Ns, XmlName)                                        \
  namespace {                                                                              \
  constexpr ::soap::MemberInfo Name##_soapMembers[] = {MEMBERS(SOAP_DETAIL_MEMBER_INFO){}}; \
  }                                                                                        \
  void Name::soapFields(::soap::TRemotable* o, [[maybe_unused]] ::soap::FieldRef* out) {   \
    [[maybe_unused]] auto* s = static_cast<Name*>(o);                                      \
    MEMBERS(SOAP_DETAIL_FIELD_REF)                                                         \
  }                                                                                        \
  Name::Name() = default;                                                                  \
  Name::~Name() {                                                                          \
    if constexpr (::soap::mayOwn(Name##_soapMembers)) ::soap::releaseOwnedMembers(this, soapType); \
  }                                                                                        \
  const ::soap::TypeInfo Name::soapType = ::soap::classTypeInfo<Name>(                     \
      #Name, Ns, XmlName, Name##_soapMembers, int(std::size(Name##_soapMembers)) - 1,      \
      &Name::soapFields);

// The element class of a member class: same XML name, no members of its own.
#define SOAP_ELEMENT_CLASS(Name, MemberClass)                                      \
  class Name : public MemberClass {                                                \
   public:                                                                         \
    using SoapBase = MemberClass;                                                  \
    static const ::soap::TypeInfo soapType;                                        \
    const ::soap::TypeInfo& soapTypeInfo() const override { return soapType; }     \
  };
#define SOAP_ELEMENT_CLASS_IMPL(Name, Ns, XmlName) \
  const ::soap::TypeInfo Name::soapType =          \
      ::soap::classTypeInfo<Name>(#Name, Ns, XmlName, nullptr, 0, nullptr);

// ---- arrays ----------------------------------------------------------------

// Construction, destruction and moves are defined beside the type information,
// so that an array of items declared ahead can be a member of a class whose
// header never sees the items' classes (GCC otherwise instantiates the item
// destructor at the member's initialiser). Copies exist for value items only.
#define SOAP_ARRAY(Name, ItemToken)                    \
  struct Name : ::soap::Array<ItemToken> {             \
    using ::soap::Array<ItemToken>::Array;             \
    Name();                                            \
    ~Name();                                           \
    Name(Name&&) noexcept;                             \
    Name& operator=(Name&&) noexcept;                  \
    Name(const Name&) = default;                       \
    Name& operator=(const Name&) = default;            \
    static const ::soap::TypeInfo soapType;            \
  };
// ItemName: the item element name, or nullptr where none is registered.
#define SOAP_ARRAY_IMPL(Name, Ns, XmlName, ItemName)                                     \
  [[maybe_unused]] Name::Name() = default;                                               \
  [[maybe_unused]] Name::~Name() = default;                                              \
  [[maybe_unused]] Name::Name(Name&&) noexcept = default;                                \
  [[maybe_unused]] Name& Name::operator=(Name&&) noexcept = default;                     \
  const ::soap::TypeInfo Name::soapType = ::soap::arrayTypeInfo<Name>(#Name, Ns, XmlName, ItemName);

// ---- enumerations ----------------------------------------------------------
// VALUES(V, W): V(id) for a value whose wire name is its identifier,
// W(id, "wire") where the wire name is not a C++ identifier ("Poupança").

#define SOAP_DETAIL_ENUM_ID(id) id,
#define SOAP_DETAIL_ENUM_ID2(id, wire) id,
#define SOAP_DETAIL_ENUM_WIRE(id) #id,
#define SOAP_DETAIL_ENUM_WIRE2(id, wire) wire,

#define SOAP_ENUM(Name, VALUES)                                          \
  enum class Name : int { VALUES(SOAP_DETAIL_ENUM_ID, SOAP_DETAIL_ENUM_ID2) }; \
  extern const ::soap::TypeInfo Name##_soapType;                         \
  constexpr const ::soap::TypeInfo* soapEnumType(Name*) { return &Name##_soapType; }

#define SOAP_ENUM_IMPL(Name, VALUES, Ns, XmlName)                                          \
  namespace {                                                                              \
  constexpr const char* Name##_soapWire[] = {VALUES(SOAP_DETAIL_ENUM_WIRE, SOAP_DETAIL_ENUM_WIRE2)}; \
  }                                                                                        \
  const ::soap::TypeInfo Name##_soapType =                                                 \
      ::soap::enumTypeInfo(#Name, Ns, XmlName, Name##_soapWire, int(std::size(Name##_soapWire)));

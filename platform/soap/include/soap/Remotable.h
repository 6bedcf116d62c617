#pragma once
// The run-time description of data-contract types (wire kinds, XML options,
// member tables, array and enumeration hooks) and TRemotable, the base every
// data-contract class derives from; the serialiser walks these tables.

#include <cstdint>
#include <memory>

#include "soap/Export.h"

namespace soap {

// Wire kinds of a member, parameter or array item.
enum class Kind : std::uint8_t {
  String, Int, Short, UnsignedByte, Long, Boolean, Double, Float,
  DateTime, Decimal, Base64Binary, AnyType, XmlDocument,
  Complex, Array, Enumeration
};

// XML options of a member, parameter or result (bit set); Required is none of them.
namespace opt {
inline constexpr std::uint8_t Required = 0;
inline constexpr std::uint8_t Optional = 1;
inline constexpr std::uint8_t Unbounded = 2;
inline constexpr std::uint8_t Nillable = 4;
inline constexpr std::uint8_t Unqualified = 8;
inline constexpr std::uint8_t ElementRef = 128;
}  // namespace opt

struct TypeInfo;
class TRemotable;

// One member of a complex type, in wire order.
struct MemberInfo {
  const char* name;        // wire name (UTF-8)
  Kind kind;
  std::uint8_t options;
  const TypeInfo* type;    // the member's type (built-in, class, array or enumeration)
};

// Addresses of one member's value, set-flag (null when required) and nil-flag
// (null unless the member is nillable and its storage has no null of its own).
struct FieldRef {
  void* value;
  bool* flag;
  bool* nil = nullptr;
};

enum class TypeKind : std::uint8_t { Builtin, Class, Array, Enumeration };

// Descriptor of a declared type. Constant-initialised; the registries record
// pointers to these.
struct TypeInfo {
  const char* cppName;     // class or type name ("Pedido7")
  TypeKind typeKind;
  Kind kind;               // wire kind of a value of this type
  const char* ns;          // declared namespace (UTF-8), empty for built-ins outside XML Schema
  const char* xmlName;     // declared XML name

  // classes
  const TypeInfo* base;              // null for TRemotable
  const MemberInfo* members;         // own members, wire order
  int memberCount;
  TRemotable* (*create)();
  std::size_t size;                  // sizeof the class, for the reader's budget
  void (*fields)(TRemotable*, FieldRef*);   // own members' addresses
  // owned slots (std::unique_ptr<T>) holding a value of this type
  void* (*slotGet)(const void* slot);
  void (*slotSet)(void* slot, void* value);  // takes ownership; releases the earlier value
  void* (*createValue)();                    // new value object (classes, date-time, decimal)

  // arrays
  const TypeInfo* item;
  const char* itemName;              // item element name, null when not registered
  std::size_t (*arraySize)(const void* array);
  void* (*arrayAt)(void* array, std::size_t i);   // address of item storage
  void* (*arrayAppend)(void* array);              // appends a default item, returns its storage
  void (*arrayClear)(void* array);                // releases items in order, then empties
  void (*arrayPop)(void* array);                  // drops the last item
  bool* (*arrayNil)(void* array);                 // the array's "read as nil" mark

  // enumerations
  const char* const* wireNames;
  int valueCount;
};

// True when `t` is `base` or derives from it.
SOAP_API bool derivesFrom(const TypeInfo* t, const TypeInfo* base);

// Base of every data-contract class. Carries no members on the wire.
class SOAP_API TRemotable {
 public:
  TRemotable() = default;
  TRemotable(const TRemotable&) = delete;
  TRemotable& operator=(const TRemotable&) = delete;
  virtual ~TRemotable();

  static const TypeInfo soapType;
  virtual const TypeInfo& soapTypeInfo() const { return soapType; }
};

// Releases the objects a class's own members hold, in the order the contract
// fixes: the items of arrays of complex items and each such array, then every
// complex, date-time and decimal member; each group in member order.
SOAP_API void releaseOwnedMembers(TRemotable* self, const TypeInfo& own);

}  // namespace soap

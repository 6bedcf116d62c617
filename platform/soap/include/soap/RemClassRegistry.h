#pragma once
// The registry of remotable types: which namespace and XML name each class,
// array and enumeration goes by on the wire, and the external names of members,
// so the serialiser can map types to elements and back.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "soap/Remotable.h"
#include "soap/Export.h"

namespace soap {

enum class MultiRefOption : std::uint8_t { ocDefault, ocMultiRef, ocNoMultiRef };

struct XmlTypeName {
  std::string ns;
  std::string name;
  bool operator==(const XmlTypeName&) const = default;
};

// Registry of remotable types: data-contract classes, arrays, enumerations and
// the built-in XML Schema types. Process-wide, created on first use, locked.
class SOAP_API RemClassRegistry {
 public:
  static RemClassRegistry& Instance();

  void RegisterXSClass(const TypeInfo& cls, std::string_view ns, std::string_view name,
                       std::string_view externalName = {}, bool isScalar = false,
                       MultiRefOption multiRef = MultiRefOption::ocDefault);
  void RegisterXSInfo(const TypeInfo& type, std::string_view ns, std::string_view name,
                      std::string_view externalName = {});
  void RegisterExternalPropName(const TypeInfo& type, std::string_view member, std::string_view text);

  // Namespace and XML name of a registered type (external name, else name).
  std::optional<XmlTypeName> xmlNameOf(const TypeInfo& type) const;
  // First record in load order with exactly this namespace and XML name.
  const TypeInfo* findType(std::string_view ns, std::string_view xmlName) const;
  // The member's external text, else the member's own name.
  std::string externalPropName(const TypeInfo& type, std::string_view member) const;
  bool isRegistered(const TypeInfo& type) const;
  std::size_t typeCount() const;  // records, built-ins included

  // The name of the type's first registration (its C++ name when it has none).
  std::string registeredName(const TypeInfo& type) const;
  // Every registered class, array and enumeration once, in the order of first
  // registration, as first registered; built-in types are not listed.
  struct TypeRecord {
    const TypeInfo* type;
    std::string ns, name, externalName;
    const std::string& xmlName() const { return externalName.empty() ? name : externalName; }
  };
  std::vector<TypeRecord> types() const;

  void unregisterUnit(std::string_view unit);

  struct Impl;

 private:
  RemClassRegistry();
  Impl* d;
};

// Registers a declared class under its declared namespace and XML name (class
// name as name and XML name as external name where the two differ), followed
// by the item names of its array members.
SOAP_API void registerClass(const TypeInfo& cls);
// Registers a declared array or enumeration the same way.
SOAP_API void registerTypeInfo(const TypeInfo& type);
// Either of the above by kind, for a unit's table of types in order.
SOAP_API void registerTypes(std::span<const TypeInfo* const> types);
inline void registerTypes(std::initializer_list<const TypeInfo*> types) {
  registerTypes(std::span<const TypeInfo* const>(types.begin(), types.size()));
}

}  // namespace soap

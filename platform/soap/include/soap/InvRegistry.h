#pragma once
// The registry of invokable interfaces: namespace, encoding, SOAP action and
// the method and parameter names each interface's unit registers, which the
// serialiser reads to name an operation's elements.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soap/Interface.h"
#include "soap/Export.h"

namespace soap {

struct MethodRecord {
  std::string operation;
  std::string externalName;  // the operation's name when none was registered
  std::string attributes;    // [ReturnName="..."]
  std::string returnName;    // parsed from the attributes, empty when none
  std::uint8_t options = 0;
  bool registered = false;
};

struct ParamRecord {
  std::string operation;
  std::string param;
  std::string externalName;  // the parameter's own name when none was registered
  std::string attributes;    // [Namespace="...", ArrayItemName="..."]
  std::string ns;            // parsed
  std::string itemName;      // parsed
  std::uint8_t options = 0;
  bool registered = false;
};

struct InterfaceRecord {
  const InterfaceInfo* intf = nullptr;
  std::string ns;
  std::string encoding;
  std::string documentation;
  std::string externalName;
  std::string actionPattern;
  InvokeOptions options = InvokeOptions::None;
};

// Registry of invokable interfaces. Process-wide, created on first use,
// locked. Operation and parameter names match case-insensitively.
class SOAP_API InvRegistry {
 public:
  static InvRegistry& Instance();

  void RegisterInterface(const InterfaceInfo& intf, std::string_view ns, std::string_view encoding,
                         std::string_view documentation = {}, std::string_view externalName = {});
  void RegisterDefaultSOAPAction(const InterfaceInfo& intf, std::string_view pattern);
  void RegisterInvokeOptions(const InterfaceInfo& intf, InvokeOptions options);
  void RegisterMethodInfo(const InterfaceInfo& intf, std::string_view operation,
                          std::string_view externalName, std::string_view attributes,
                          std::uint8_t options);
  void RegisterParamInfo(const InterfaceInfo& intf, std::string_view operation,
                         std::string_view param, std::string_view externalName,
                         std::string_view attributes, std::uint8_t options);

  std::optional<InterfaceRecord> interfaceRecord(const InterfaceInfo& intf) const;
  const InterfaceInfo* findByGuid(std::string_view guid) const;
  const InterfaceInfo* findByName(std::string_view name) const;
  // The SOAP action: the pattern with "%operationName%" replaced; nullopt when
  // the interface or the operation is not known.
  std::optional<std::string> soapAction(const InterfaceInfo& intf, std::string_view operation) const;
  std::optional<MethodRecord> method(const InterfaceInfo& intf, std::string_view operation) const;
  std::optional<ParamRecord> param(const InterfaceInfo& intf, std::string_view operation,
                                   std::string_view param) const;
  std::size_t interfaceCount() const;
  // Every registered interface once, in registration order.
  std::vector<InterfaceRecord> interfaces() const;

  void unregisterUnit(std::string_view unit);

  struct Impl;

 private:
  InvRegistry();
  Impl* d;
};

// Registers an interface the way a unit must: interface, action pattern,
// invoke options, then per operation its method record, its parameters'
// records and its result's record.
SOAP_API void registerService(const ServiceBinding& binding);

// Attribute texts of the records.
SOAP_API std::string returnNameAttribute(std::string_view returnName);
SOAP_API std::string paramAttribute(const char* ns, const char* itemName);

}  // namespace soap

#pragma once
// Every registration call logged per unit, in order, with its arguments: what
// the contract listing prints and what lets a unit's records be taken back
// when it is finalised.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "soap/Export.h"

namespace soap {

enum class Call : std::uint8_t {
  RegisterInterface, RegisterDefaultSOAPAction, RegisterInvokeOptions, RegisterMethodInfo,
  RegisterParamInfo, RegisterXSClass, RegisterXSInfo, RegisterExternalPropName
};

// The call's name as the registries spell it ("RegisterXSClass").
SOAP_API const char* callName(Call call);

struct LogEntry {
  Call call;
  std::string subject;  // interface, class or type name
  std::string detail;   // operation/parameter, namespace and names, attribute text
  // Every argument as the listing shows it, subject first:
  //   RegisterInterface          INTERFACE GUID NAMESPACE ENCODING
  //   RegisterDefaultSOAPAction  INTERFACE PATTERN
  //   RegisterInvokeOptions      INTERFACE OPTIONS
  //   RegisterMethodInfo         INTERFACE OPERATION EXTERNALNAME ATTRIBUTES OPTIONS
  //   RegisterParamInfo          INTERFACE OPERATION PARAMETER EXTERNALNAME ATTRIBUTES OPTIONS
  //   RegisterXSClass            CLASS NAMESPACE NAME EXTERNALNAME
  //   RegisterXSInfo             TYPE NAMESPACE NAME EXTERNALNAME
  //   RegisterExternalPropName   TYPE MEMBER TEXT
  std::vector<std::string> fields;
  const void* object = nullptr;  // the InterfaceInfo or TypeInfo of the call
};

// Per-unit log of registration calls: what each unit asked for, in order, even
// where a registry recorded a shared record only once. Process-wide, locked.
class SOAP_API RegistrationLog {
 public:
  static RegistrationLog& Instance();

  // Logs a call of the current unit; `fields` as LogEntry describes them.
  void record(Call call, std::vector<std::string> fields, const void* object);
  std::vector<LogEntry> entries(std::string_view unit) const;
  std::size_t count(std::string_view unit, Call call) const;
  // Units in the order of their first call (the load order).
  std::vector<std::string> units() const;
  void forget(std::string_view unit);
  // The name `unit` gave `type` in its latest RegisterXSClass or
  // RegisterXSInfo call; empty when it gave none.
  std::string nameGiven(std::string_view unit, const void* type) const;

  // The unit whose initialisation is running; calls outside any unit log under "".
  std::string currentUnit() const;
  void setCurrentUnit(std::string unit);
};

// Marks the registrations made during its life as those of `unit`.
class SOAP_API UnitScope {
 public:
  explicit UnitScope(std::string unit);
  ~UnitScope();
  UnitScope(const UnitScope&) = delete;
  UnitScope& operator=(const UnitScope&) = delete;

 private:
  std::string previous_;
};

// Removes the unit's part of every record in both registries (a record that
// no other unit registered goes), and its log.
SOAP_API void unregisterUnit(std::string_view unit);

}  // namespace soap

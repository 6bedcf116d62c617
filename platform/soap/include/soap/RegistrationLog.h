#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

enum class Call : std::uint8_t {
  RegisterInterface, RegisterDefaultSOAPAction, RegisterInvokeOptions, RegisterMethodInfo,
  RegisterParamInfo, RegisterXSClass, RegisterXSInfo, RegisterExternalPropName
};

struct LogEntry {
  Call call;
  std::string subject;  // interface, class or type name
  std::string detail;   // operation/parameter, namespace and names, attribute text
};

// Per-unit log of registration calls: what each unit asked for, in order, even
// where a registry recorded a shared record only once. Process-wide, locked.
class RegistrationLog {
 public:
  static RegistrationLog& instance();

  void record(Call call, std::string subject, std::string detail);
  std::vector<LogEntry> entries(std::string_view unit) const;
  std::size_t count(std::string_view unit, Call call) const;
  std::vector<std::string> units() const;
  void forget(std::string_view unit);

  // The unit whose initialisation is running; calls outside any unit log under "".
  std::string currentUnit() const;
  void setCurrentUnit(std::string unit);
};

// Marks the registrations made during its life as those of `unit`.
class UnitScope {
 public:
  explicit UnitScope(std::string unit);
  ~UnitScope();
  UnitScope(const UnitScope&) = delete;
  UnitScope& operator=(const UnitScope&) = delete;

 private:
  std::string previous_;
};

// Removes every record a unit made in both registries, and its log.
void unregisterUnit(std::string_view unit);

}  // namespace soap

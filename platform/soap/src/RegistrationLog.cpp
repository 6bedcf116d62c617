// One log per unit in order of first call, under one lock; the current unit is
// set while its initialisation runs.

#include "soap/RegistrationLog.h"

#include <algorithm>
#include <mutex>

#include "soap/InvRegistry.h"
#include "soap/RemClassRegistry.h"

namespace soap {

namespace {
struct UnitLog {
  std::string unit;
  std::vector<LogEntry> entries;
};
struct LogState {
  mutable std::mutex mutex;
  std::vector<UnitLog> units;  // in order of first call
  std::string current;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

RegistrationLog& RegistrationLog::Instance() {
  static RegistrationLog log;
  return log;
}

const char* callName(Call call) {
  switch (call) {
    case Call::RegisterInterface: return "RegisterInterface";
    case Call::RegisterDefaultSOAPAction: return "RegisterDefaultSOAPAction";
    case Call::RegisterInvokeOptions: return "RegisterInvokeOptions";
    case Call::RegisterMethodInfo: return "RegisterMethodInfo";
    case Call::RegisterParamInfo: return "RegisterParamInfo";
    case Call::RegisterXSClass: return "RegisterXSClass";
    case Call::RegisterXSInfo: return "RegisterXSInfo";
    case Call::RegisterExternalPropName: return "RegisterExternalPropName";
  }
  return "";
}

namespace {
// The short form of the arguments after the subject, as the tests read it.
std::string detailOf(Call call, const std::vector<std::string>& f) {
  auto at = [&](std::size_t i) -> const std::string& {
    static const std::string none;
    return i < f.size() ? f[i] : none;
  };
  switch (call) {
    case Call::RegisterInterface: return at(2) + " " + at(3);
    case Call::RegisterDefaultSOAPAction:
    case Call::RegisterInvokeOptions: return at(1);
    case Call::RegisterMethodInfo: return at(1) + " " + at(3);
    case Call::RegisterParamInfo: return at(1) + "." + at(2) + " " + at(4);
    case Call::RegisterXSClass:
    case Call::RegisterXSInfo: return at(1) + " " + at(2) + " " + at(3);
    case Call::RegisterExternalPropName: return at(1) + " " + at(2);
  }
  return {};
}
}  // namespace

void RegistrationLog::record(Call call, std::vector<std::string> fields, const void* object) {
  LogEntry entry{call, fields.empty() ? std::string() : fields.front(), detailOf(call, fields), std::move(fields),
                 object};
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto it = std::find_if(s.units.begin(), s.units.end(), [&](const UnitLog& u) { return u.unit == s.current; });
  if (it == s.units.end()) it = s.units.insert(s.units.end(), UnitLog{s.current, {}});
  it->entries.push_back(std::move(entry));
}

std::string RegistrationLog::nameGiven(std::string_view unit, const void* type) const {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  for (const auto& u : s.units) {
    if (u.unit != unit) continue;
    for (auto e = u.entries.rbegin(); e != u.entries.rend(); ++e)
      if (e->object == type && (e->call == Call::RegisterXSClass || e->call == Call::RegisterXSInfo))
        return e->subject;
  }
  return {};
}

std::vector<LogEntry> RegistrationLog::entries(std::string_view unit) const {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  for (const auto& u : s.units)
    if (u.unit == unit) return u.entries;
  return {};
}

std::size_t RegistrationLog::count(std::string_view unit, Call call) const {
  const auto e = entries(unit);
  return std::count_if(e.begin(), e.end(), [&](const LogEntry& x) { return x.call == call; });
}

std::vector<std::string> RegistrationLog::units() const {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> r;
  for (const auto& u : s.units) r.push_back(u.unit);
  return r;
}

void RegistrationLog::forget(std::string_view unit) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.units, [&](const UnitLog& u) { return u.unit == unit; });
}

std::string RegistrationLog::currentUnit() const {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  return s.current;
}

void RegistrationLog::setCurrentUnit(std::string unit) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.current = std::move(unit);
}

UnitScope::UnitScope(std::string unit) : previous_(RegistrationLog::Instance().currentUnit()) {
  RegistrationLog::Instance().setCurrentUnit(std::move(unit));
}

UnitScope::~UnitScope() { RegistrationLog::Instance().setCurrentUnit(std::move(previous_)); }

void unregisterUnit(std::string_view unit) {
  InvRegistry::Instance().unregisterUnit(unit);
  RemClassRegistry::Instance().unregisterUnit(unit);
  RegistrationLog::Instance().forget(unit);
}

}  // namespace soap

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

RegistrationLog& RegistrationLog::instance() {
  static RegistrationLog log;
  return log;
}

void RegistrationLog::record(Call call, std::string subject, std::string detail) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto it = std::find_if(s.units.begin(), s.units.end(), [&](const UnitLog& u) { return u.unit == s.current; });
  if (it == s.units.end()) it = s.units.insert(s.units.end(), UnitLog{s.current, {}});
  it->entries.push_back(LogEntry{call, std::move(subject), std::move(detail)});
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

UnitScope::UnitScope(std::string unit) : previous_(RegistrationLog::instance().currentUnit()) {
  RegistrationLog::instance().setCurrentUnit(std::move(unit));
}

UnitScope::~UnitScope() { RegistrationLog::instance().setCurrentUnit(std::move(previous_)); }

void unregisterUnit(std::string_view unit) {
  InvRegistry::instance().unregisterUnit(unit);
  RemClassRegistry::instance().unregisterUnit(unit);
  RegistrationLog::instance().forget(unit);
}

}  // namespace soap

/*
 * Runs each service unit's initialization, where present, in list order on SetUp and each
 * finalization in reverse on TearDown; the list is the other units with the transport units
 * inserted after the first three.
 */
#include "LoadedUnits.h"

#include <vector>

#include "OtherUnits.h"
#include "TransportUnits.h"

namespace {
std::vector<base::UnitEntry> all() {
  std::vector<base::UnitEntry> u = OtherServiceUnits();
  // Transport units sit after InvoiceCareServices1 in the library's link order.
  auto at = u.begin() + 3;
  const auto& t = TransportServiceUnits();
  u.insert(at, t.begin(), t.end());
  return u;
}
}  // namespace

void LoadedUnits::load() {
  for (const auto& u : all())
    if (u.initialization) u.initialization();
}

void LoadedUnits::unload() {
  const auto u = all();
  for (auto it = u.rbegin(); it != u.rend(); ++it)
    if (it->finalization) it->finalization();
}

void LoadedUnits::SetUp() { load(); }
void LoadedUnits::TearDown() { unload(); }

// The order comes from ServiceUnits(), the same table the plug-in uses.

#include "tests/support/LoadedUnits.h"

#include "services/units/ServiceUnits.h"

void LoadedUnits::load() {
  for (const auto& u : ServiceUnits())
    if (u.initialization) u.initialization();
}

void LoadedUnits::unload() {
  const auto& u = ServiceUnits();
  for (auto it = u.rbegin(); it != u.rend(); ++it)
    if (it->finalization) it->finalization();
}

void LoadedUnits::SetUp() { load(); }
void LoadedUnits::TearDown() { unload(); }

#include "tests/fiscal/FiscalUnits.h"

#include "services/units/ServiceUnits.h"

void FiscalUnits::SetUpTestSuite() {
  for (const auto& u : ServiceUnits())
    if (u.initialization) u.initialization();
}

void FiscalUnits::TearDownTestSuite() {
  const auto& u = ServiceUnits();
  for (auto it = u.rbegin(); it != u.rend(); ++it)
    if (it->finalization) it->finalization();
}

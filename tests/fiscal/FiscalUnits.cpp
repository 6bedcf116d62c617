#include "FiscalUnits.h"

#include "ServiceUnits.h"

void FiscalUnits::SetUpTestSuite() {
  for (const auto& u : ServiceUnits())
    if (u.initialization) u.initialization();
}

void FiscalUnits::TearDownTestSuite() {
  const auto& u = ServiceUnits();
  for (auto it = u.rbegin(); it != u.rend(); ++it)
    if (it->finalization) it->finalization();
}

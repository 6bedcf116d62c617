// The suite's units come and go through LoadedUnits, as every other contract test's do.

#include "tests/fiscal/FiscalUnits.h"

#include "tests/support/LoadedUnits.h"

void FiscalUnits::SetUpTestSuite() { LoadedUnits::load(); }

void FiscalUnits::TearDownTestSuite() { LoadedUnits::unload(); }

#include "tests/fiscal/FiscalUnits.h"

#include "tests/support/LoadedUnits.h"

void FiscalUnits::SetUpTestSuite() { LoadedUnits::load(); }

void FiscalUnits::TearDownTestSuite() { LoadedUnits::unload(); }

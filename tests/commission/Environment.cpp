// The commission tests' global environment.

#include "tests/support/Locale.h"

// The layouts' formats are written for the plants' separators.
static const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new BrazilianLocale);

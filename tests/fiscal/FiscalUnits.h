#pragma once
#include <gtest/gtest.h>

// Every service unit initialised in the library's load order for a test
// suite, and finalised in reverse after it, as at load and unload.
class FiscalUnits : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

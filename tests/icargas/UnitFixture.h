#pragma once
// WSCargas registered once for a whole suite, as the plug-in registers it at load.
#include <gtest/gtest.h>

#include "services/transport/WSCargas.h"

class WSCargasLoaded : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { transport::WSCargasInitialization(); }
  static void TearDownTestSuite() { transport::WSCargasFinalization(); }
};

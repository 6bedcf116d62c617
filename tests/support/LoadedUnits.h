#pragma once
#include <gtest/gtest.h>

// Runs every service unit's initialisation in link order before each test and
// the finalisations in reverse after it, as the plug-in does at load and unload.
class LoadedUnits : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void load();
  static void unload();
};

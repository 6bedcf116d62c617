#pragma once
// The fixture that loads and unloads the service units around contract tests.

#include <gtest/gtest.h>

// Runs every service unit's initialisation in link order before each test and
// the finalisations in reverse after it, as the plug-in does at load and unload.
class LoadedUnits : public ::testing::Test {
 public:
  // The same for a whole suite or a program of its own.
  static void load();
  static void unload();

 protected:
  void SetUp() override;
  void TearDown() override;
};

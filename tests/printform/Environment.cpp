// The print-form tests' global environment: the Brazilian locale and one data module.

#include "datamodule/U_Datamodule_Library.h"
#include "tests/support/Locale.h"

namespace {

// The print forms tie their texts to the data module's dispatcher.
struct DataModule : ::testing::Environment {
  void SetUp() override { DataModule_Library = new TDataModule_Library; }
  void TearDown() override {
    delete DataModule_Library;
    DataModule_Library = nullptr;
  }
};

const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new BrazilianLocale);
const auto* const kDataModule = ::testing::AddGlobalTestEnvironment(new DataModule);

}  // namespace

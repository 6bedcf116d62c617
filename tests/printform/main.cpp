#include "shell/U_Datamodule_Library.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  ::testing::InitGoogleTest(&argc, argv);
  // The print forms tie their texts to the data module's dispatcher.
  DataModule_Library = new TDataModule_Library;
  const int rc = RUN_ALL_TESTS();
  delete DataModule_Library;
  DataModule_Library = nullptr;
  return rc;
}

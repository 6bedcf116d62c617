// The main of the Qt test programs: the one QApplication exists before any
// test (and before anything loads the plug-in). A program that needs more
// around its tests registers a ::testing::Environment (see support/Locale.h).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

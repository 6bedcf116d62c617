#pragma once
// A demo server made once for a whole suite of host runs, in a folder of its
// own that goes with the suite: making it for every test would cost seconds.

#include "server/Server.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

class DemoSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    server::CreateDemo(Demo(), server::DemoOptions{});
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QString Demo() { return dir_->filePath(QStringLiteral("demo")); }

  static inline QTemporaryDir* dir_ = nullptr;
};

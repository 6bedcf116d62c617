#pragma once
// The plants' own separators (1.234,56) as Qt's default locale for every test
// of a program: `const auto* kLocale = ::testing::AddGlobalTestEnvironment(new
// BrazilianLocale);` in one of its sources.
#include <QLocale>

#include <gtest/gtest.h>

struct BrazilianLocale : ::testing::Environment {
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

#pragma once
// The plants' own separators (1.234,56) as Qt's default locale for every test
// of a program: `const auto* kLocale = ::testing::AddGlobalTestEnvironment(new
// BrazilianLocale);` in one of its sources.
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

struct BrazilianLocale : ::testing::Environment {
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

// The C library's locale of the whole process (what a Qt program takes from
// the environment at start), for as long as it lives; restored afterwards.
class ProcessLocale {
 public:
  explicit ProcessLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ProcessLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  ProcessLocale(const ProcessLocale&) = delete;
  ProcessLocale& operator=(const ProcessLocale&) = delete;
  bool Ok() const { return ok_; }

 private:
  std::string before_;
  bool ok_ = false;
};

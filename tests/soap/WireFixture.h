#pragma once

// What the wire tests share: every service unit loaded and the test contract
// registered around each test, and libxml2 as the judge of what is written.

#include <gtest/gtest.h>

#include <QByteArray>

#include "tests/soap/LibXml.h"
#include "tests/soap/TestContract.h"
#include "tests/support/LoadedUnits.h"

class WireFixture : public LoadedUnits {
 protected:
  void SetUp() override {
    LoadedUnits::SetUp();
    t::registerContract();
  }
};

// Everything the serialiser writes must parse as XML with namespaces.
inline QByteArray judged(const QByteArray& xml) {
  EXPECT_EQ(libxml::parseErrors(xml), "") << xml.constData();
  return xml;
}

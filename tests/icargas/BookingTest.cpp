// The booking family: required members, always written, in declared order.
#include <gtest/gtest.h>

#include "tests/icargas/AllocationCount.h"
#include "tests/support/ContractFill.h"
#include "tests/support/AllContract.h"
#include "tests/icargas/UnitFixture.h"
#include "tests/icargas/XmlChildren.h"
#include "services/transport/contract/WebServiceCargaBooking.h"
#include "soap/Serializer.h"

namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;
using icargas_test::childrenOf;
using icargas_test::namesOf;

namespace {
using Bookings = WSCargasLoaded;
std::vector<QString> list(std::initializer_list<const char*> s) {
  std::vector<QString> v;
  for (const char* x : s) v.push_back(QString::fromUtf8(x));
  return v;
}
}  // namespace

TEST_F(Bookings, NothingAssignedStillWritesEveryMember) {
  const auto cs = childrenOf(soap::writeObject(wsc::Booking2{}), QStringLiteral("Booking"));
  EXPECT_EQ(namesOf(cs), list({"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                               "TypeOfTransport", "Status", "Portage", "Container"}));
  ASSERT_EQ(cs.size(), 8u);
  for (int i : {0, 1, 2}) EXPECT_EQ(cs[i].text, QString()) << i;
  EXPECT_EQ(cs[3].text, QStringLiteral("0"));
  EXPECT_EQ(cs[4].text, QStringLiteral("0"));
  for (int i : {5, 6, 7}) EXPECT_TRUE(cs[i].nil) << i;  // no object held

  const auto cargo = childrenOf(soap::writeObject(wsc::BookingPortageCargoDetails2{}),
                                QStringLiteral("BookingPortageCargoDetails"));
  ASSERT_EQ(cargo.size(), 1u);
  EXPECT_EQ(cargo[0].name, QStringLiteral("TotalNumberOfPackages"));
  EXPECT_EQ(cargo[0].text, QStringLiteral("0"));

  // the answer follows the optional pattern: nothing set, nothing written
  EXPECT_TRUE(childrenOf(soap::writeObject(wsc::RetornoBooking2{}), QStringLiteral("RetornoBooking")).empty());
}

TEST_F(Bookings, WireNamesAndOrderAsDeclared) {
  // Its dates are neither optional nor nillable: a date object must be there.
  wsc::BookingPortageRoutingInformation2 info;
  info.set_PortOfLoading(std::make_unique<soap::TXSDateTime>(QDate(2025, 3, 1), QTime(8, 0)));
  info.set_PortOfDischarge(std::make_unique<soap::TXSDateTime>(QDate(2025, 3, 9), QTime(8, 0)));
  const auto routing = childrenOf(soap::writeObject(info), QStringLiteral("BookingPortageRoutingInformation"));
  EXPECT_EQ(namesOf(routing), list({"RoutingCode", "VoyageNo", "VesselName", "PortOfoadingLocation", "PortOfLoading",
                                    "PortOfDischargLocation", "PortOfDischarge"}));
  const auto status = childrenOf(soap::writeObject(wsc::BookingStatus2{}), QStringLiteral("BookingStatus"));
  EXPECT_EQ(namesOf(status), list({"ShipmentStatus", "StatusMaritme", "StatusAir"}));
  // VoyageNo and PortOfLoading: text in the freight part, int and dateTime in the routing part
  wsc::BookingPortageFreight2 f;
  icargas_test::fill(f, 1);  // its dates must hold objects
  f.set_VoyageNo(QStringLiteral("V-12"));
  f.set_PortOfLoading(QStringLiteral("Santos"));
  const auto fc = childrenOf(soap::writeObject(f), QStringLiteral("BookingPortageFreight"));
  ASSERT_EQ(fc.size(), 18u);
  EXPECT_EQ(fc[3].text, QStringLiteral("Santos"));
  EXPECT_EQ(fc[13].text, QStringLiteral("V-12"));
}

TEST_F(Bookings, AFullBookingRoundTripsAndIsReleasedWhole) {
  QByteArray xml;
  const auto roundTrip = [&xml] {
    wsc::Booking2 b;
    icargas_test::fill(b, 4);
    xml = soap::writeObject(b);
    ASSERT_TRUE(b.Portage() && b.Portage()->Freight() && b.Portage()->Freight()->DraftDeadline());
    const auto read = soap::readObject<wsc::Booking2>(xml);
    EXPECT_EQ(soap::writeObject(*read), xml);
    ASSERT_TRUE(read->Container() && read->Container()->ContainerDetails());
    EXPECT_TRUE(read->Container()->ContainerDetails()->EmptyGateInDestination());
  };
  roundTrip();  // lets the serialiser build whatever it keeps per type
  const auto before = icargas_test::liveAllocations();
  roundTrip();
  EXPECT_EQ(icargas_test::liveAllocations(), before);
  // the seventeen dateTime values of the tree all travel
  EXPECT_EQ(xml.count("T10:30:15"), 17);
}

// A type that several units register: one record under its first name, every
// unit's calls in the log under that unit's names, and the listing of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "soap/ContractListing.h"
#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace lt {

inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Listagem.Pessoas");

// The forward declaration lets the array of Pessoa2 pointers be declared before the class whose
// Filhos member holds it.
class Pessoa2;
SOAP_ARRAY(ArrayOfPessoa, Pessoa2*)
#define Pessoa2_MEMBERS(M) M(Nome, QString, 5) M(Filhos, ArrayOfPessoa, 5) M(Ficha, soap::XmlDocument, 128)
SOAP_CLASS(Pessoa2, soap::TRemotable, Pessoa2_MEMBERS)
SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
#define Socio_MEMBERS(M) M(Cota, double, 1)
SOAP_CLASS(Socio, Pessoa2, Socio_MEMBERS)

// Another class under the same namespace and XML name, registered later.
#define Pessoa9_MEMBERS(M) M(Apelido, QString, 1)
SOAP_CLASS(Pessoa9, soap::TRemotable, Pessoa9_MEMBERS)

SOAP_ARRAY_IMPL(ArrayOfPessoa, kNs, "ArrayOfPessoa", "Pessoa")
SOAP_CLASS_IMPL(Pessoa9, Pessoa9_MEMBERS, kNs, "Pessoa")
SOAP_CLASS_IMPL(Pessoa2, Pessoa2_MEMBERS, kNs, "Pessoa")
SOAP_ELEMENT_CLASS_IMPL(Pessoa, kNs, "Pessoa")
SOAP_CLASS_IMPL(Socio, Socio_MEMBERS, kNs, "Socio")

}  // namespace lt

namespace {

using Record = std::vector<std::string>;

// Splits each line of writeContractListing on tabs, one field per piece. A line that ends in a tab
// keeps an empty last field; for example "a\tb\t" gives "a", "b", "".
std::vector<Record> listing() {
  std::ostringstream out;
  soap::writeContractListing(out);
  std::vector<Record> records;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    Record r;
    std::size_t at = 0;
    for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) r.push_back(line.substr(at, tab - at));
    r.push_back(line.substr(at));
    records.push_back(std::move(r));
  }
  return records;
}

// Only whole records count: every field must match, in order.
std::size_t count(const std::vector<Record>& records, const Record& r) {
  return std::count(records.begin(), records.end(), r);
}

// Two units register the same classes: Primeira through registerTypes and Segunda under its own
// names. The tests check which unit's names the records keep.
class SharedTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // Registrations made while the scope is alive are logged under "Primeira".
      soap::UnitScope scope("Primeira");
      soap::registerTypes({soap::type<lt::Pessoa2*>, soap::type<lt::Pessoa*>, soap::type<lt::ArrayOfPessoa>,
                           soap::type<lt::Socio*>});
    }
    {
      // The second unit's own names for the same classes, as its contract names them.
      soap::UnitScope scope("Segunda");
      auto& reg = soap::RemClassRegistry::Instance();
      // Segunda registers Pessoa2 under the class name Pessoa6 but the same namespace and XML
      // name.
      reg.RegisterXSClass(lt::Pessoa2::soapType, lt::kNs, "Pessoa6", "Pessoa");
      reg.RegisterExternalPropName(lt::Pessoa2::soapType, "Filhos", "[ArrayItemName=\"Pessoa\"]");
      reg.RegisterXSClass(lt::Pessoa::soapType, lt::kNs, "Pessoa3", "Pessoa");
      reg.RegisterXSInfo(lt::ArrayOfPessoa::soapType, lt::kNs, "ArrayOfPessoa3", "ArrayOfPessoa");
      // This repeats the call at the start of the block, so the log holds five entries for
      // Segunda.
      reg.RegisterXSClass(lt::Pessoa2::soapType, lt::kNs, "Pessoa6", "Pessoa");  // a repeat
    }
  }
  // Both units are unregistered after each test so the next test starts from an empty registry.
  void TearDown() override {
    soap::unregisterUnit("Segunda");
    soap::unregisterUnit("Primeira");
  }
};

TEST_F(SharedTypes, RegisteringAgainChangesNoRecordButIsLogged) {
  auto& reg = soap::RemClassRegistry::Instance();
  const auto& log = soap::RegistrationLog::Instance();
  // The record keeps the first unit's name; Segunda's Pessoa6 does not replace it.
  EXPECT_EQ(reg.registeredName(lt::Pessoa2::soapType), "Pessoa2");
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa"), &lt::Pessoa2::soapType);
  // Pessoa6 is only a class name, not an XML name, so lookup by XML name finds nothing under it.
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa6"), nullptr);
  const auto calls = log.entries("Segunda");
  ASSERT_EQ(calls.size(), 5u);
  // The registration fields are the class name this unit used, the namespace, the external name
  // and the XML name.
  EXPECT_EQ(calls[0].fields, (Record{"Pessoa6", lt::kNs, "Pessoa6", "Pessoa"}));
  // The item name is logged under the name this unit gave the class.
  EXPECT_EQ(calls[1].fields, (Record{"Pessoa6", "Filhos", "[ArrayItemName=\"Pessoa\"]"}));
  EXPECT_EQ(calls[4].fields, calls[0].fields);
  std::size_t types = 0;
  for (const auto& t : reg.types()) types += t.ns == lt::kNs;
  // The four types are Pessoa2, Pessoa, ArrayOfPessoa and Socio. Pessoa9 shares the namespace, but
  // no unit has registered it in this fixture.
  EXPECT_EQ(types, 4u);
}

// Each expected record carries a count of how often it must appear. A count of 0 checks that
// Segunda's names never become class or array records.
TEST_F(SharedTypes, ListingShowsEachUnitsCallsAndEachTypeOnceUnderItsFirstName) {
  const auto records = listing();
  const std::string ns = lt::kNs, xs = "{http://www.w3.org/2001/XMLSchema}";
  const std::vector<std::pair<Record, std::size_t>> expected = {
      {{"call", "Primeira", "RegisterXSClass", "Pessoa2", ns, "Pessoa2", "Pessoa"}, 1},
      {{"call", "Primeira", "RegisterExternalPropName", "Pessoa2", "Filhos", "[ArrayItemName=\"Pessoa\"]"}, 1},
      {{"call", "Primeira", "RegisterXSClass", "Pessoa", ns, "Pessoa", ""}, 1},
      {{"call", "Segunda", "RegisterXSClass", "Pessoa6", ns, "Pessoa6", "Pessoa"}, 2},
      {{"call", "Segunda", "RegisterXSInfo", "ArrayOfPessoa3", ns, "ArrayOfPessoa3", "ArrayOfPessoa"}, 1},
      {{"class", "Pessoa2", ns, "Pessoa", ""}, 1},
      {{"class", "Pessoa6", ns, "Pessoa", ""}, 0},
      {{"class", "Pessoa", ns, "Pessoa", "Pessoa2"}, 1},
      {{"array", "ArrayOfPessoa", ns, "ArrayOfPessoa", "{" + ns + "}Pessoa"}, 1},
      {{"array", "ArrayOfPessoa3", ns, "ArrayOfPessoa", "{" + ns + "}Pessoa"}, 0},
      {{"member", "Pessoa2", "Ficha", "{}document", "128"}, 1},
      // The element class and the derived class list the base's members first.
      {{"member", "Pessoa", "Filhos", "{" + ns + "}ArrayOfPessoa", "5"}, 1},
      {{"class", "Socio", ns, "Socio", "Pessoa2"}, 1},
  };
  // Each line checks the count of one expected record and prints that record when the count is
  // wrong.
  for (const auto& [r, n] : expected) EXPECT_EQ(count(records, r), n) << ::testing::PrintToString(r);
  const Record socio{"class", "Socio", ns, "Socio", "Pessoa2"};
  auto at = std::find(records.begin(), records.end(), socio);
  // This needs the Socio record to be found and followed by at least four records, so at[1] to
  // at[4] can be read.
  ASSERT_LE(at + 5, records.end());
  // Socio's members begin with its base's first member, Nome, with the base's members in their
  // declared order. Socio's own Cota comes at at[4], after Nome, Filhos and Ficha.
  EXPECT_EQ(at[1], (Record{"member", "Socio", "Nome", xs + "string", "5"}));
  EXPECT_EQ(at[4], (Record{"member", "Socio", "Cota", xs + "double", "1"}));
}

TEST_F(SharedTypes, ARecordStaysWhileAnyUnitThatRegisteredItIsLoaded) {
  auto& reg = soap::RemClassRegistry::Instance();
  // Segunda also registered Pessoa2, so the record and its Filhos item name outlive Primeira.
  soap::unregisterUnit("Primeira");
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa"), &lt::Pessoa2::soapType);
  EXPECT_EQ(reg.externalPropName(lt::Pessoa2::soapType, "Filhos"), "[ArrayItemName=\"Pessoa\"]");
  // Only Primeira registered Socio, so Socio's record goes with it.
  EXPECT_FALSE(reg.isRegistered(lt::Socio::soapType));  // the first unit's alone
  soap::unregisterUnit("Segunda");
  EXPECT_FALSE(reg.isRegistered(lt::Pessoa2::soapType));
  // With no record left, the external name of a member falls back to the member's own name.
  EXPECT_EQ(reg.externalPropName(lt::Pessoa2::soapType, "Filhos"), "Filhos");
}

TEST_F(SharedTypes, WhenTheFirstClassOfANameGoesTheNextOneAnswers) {
  auto& reg = soap::RemClassRegistry::Instance();
  {
    soap::UnitScope scope("Terceira");
    // Pessoa9 takes the same namespace and XML name after Pessoa2 and Pessoa, so lookup by that
    // name keeps answering Pessoa2 while Pessoa2 is registered.
    soap::registerTypes({soap::type<lt::Pessoa9*>});
  }
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa"), &lt::Pessoa2::soapType);
  soap::unregisterUnit("Segunda");
  soap::unregisterUnit("Primeira");
  // Once every unit that registered Pessoa2 and Pessoa is gone, the same XML name leads to
  // Pessoa9.
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa"), &lt::Pessoa9::soapType);
  const auto back = reg.xmlNameOf(lt::Pessoa9::soapType);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "Pessoa");
  EXPECT_EQ(reg.registeredName(lt::Pessoa9::soapType), "Pessoa9");
  soap::unregisterUnit("Terceira");
  // When Terceira goes, no class under this namespace and name remains.
  EXPECT_EQ(reg.findType(lt::kNs, "Pessoa"), nullptr);
}

}  // namespace

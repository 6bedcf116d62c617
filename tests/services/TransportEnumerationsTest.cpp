// The enumerations that the load interface's unit registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "tests/support/Listing.h"
#include "tests/support/LoadedUnits.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/ObjetosDeValorEnumerador.h"
#include "soap/ContractListing.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

namespace ee = transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace de = transport::Dominio::Enumeradores;

namespace {
// Data-contract namespaces for the two enumeration groups; kEmb also holds the test record Conta.
constexpr char kEmb[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
constexpr char kDom[] = SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores");

// A record with an enumeration member, to see a value on the wire.
#define Conta_MEMBERS(M) M(Tipo, ee::TipoContaBanco, 1) M(Dias, ee::ArrayOfDiaSemana, 5)
// SOAP_CLASS declares Conta with the listed members and SOAP_CLASS_IMPL registers it under kEmb
// with the XML name Conta.
SOAP_CLASS(Conta, soap::TRemotable, Conta_MEMBERS)
SOAP_CLASS_IMPL(Conta, Conta_MEMBERS, kEmb, "Conta")

using Enumerations = LoadedUnits;
}  // namespace

// The unit's calls, and every enumeration with its values in ordinal order,
// as the committed copy of the plug-in's contract listing holds them; each
// type registered once and found again by its XML name.
TEST_F(Enumerations, CallsEnumerationsAndValuesAsTheListingCopy) {
  // The listing is written now and compared with the committed copy for three groups of lines, the
  // WSCargas calls, the enumerations and their values; any difference is reported as text.
  std::ostringstream now;
  soap::writeContractListing(now);
  const std::string copy = listing::readFile(CONTRACT_LISTING_COPY);
  for (const char* prefix : {"call\tWSCargas\t", "enum\t", "value\t"}) {
    const std::string diff = listing::differenceFromCopy(CONTRACT_LISTING_COPY, listing::linesStartingWith(copy, prefix),
                                                         listing::linesStartingWith(now.str(), prefix),
                                                         "the lines that begin \"" + std::string(prefix) + "\"");
    EXPECT_TRUE(diff.empty()) << diff;
  }
  auto& reg = soap::RemClassRegistry::Instance();
  const auto log = soap::RegistrationLog::Instance().entries("WSCargas");
  std::set<std::string> seen;
  int enums = 0;
  for (const auto& e : log) {
    if (e.call != soap::Call::RegisterXSInfo) continue;
    // detail: namespace, name, external name
    const std::string ns = e.detail.substr(0, e.detail.find(' '));
    const std::string rest = e.detail.substr(ns.size() + 1);
    const std::string name = rest.substr(0, rest.find(' '));
    const std::string ext = rest.substr(name.size() + 1);
    const soap::TypeInfo* t = reg.findType(ns, ext.empty() ? name : ext);
    ASSERT_NE(t, nullptr) << e.detail;
    // Keyed by namespace and the XML name the registry reports, so two registrations ending on one
    // name fail here.
    EXPECT_TRUE(seen.insert(ns + "/" + t->xmlName).second) << e.detail;
    // The bool adds 0 or 1.
    enums += t->typeKind == soap::TypeKind::Enumeration;
  }
  EXPECT_GT(enums, 0);
}

// Each case checks a type's value count, the wire name at one ordinal, and that enumOrdinal maps
// that name back; wire names keep their accents and capitals as they are.
TEST_F(Enumerations, ValuesInOrdinalOrderLetterForLetter) {
  struct Case {
    const soap::TypeInfo* type;
    int count;
    int ordinal;
    const char* wire;
  };
  const Case cases[] = {
      {soap::type<ee::TipoIntegracao>, 117, 0, "NaoInformada"},
      {soap::type<ee::TipoIntegracao>, 117, 116, "Deca"},
      {soap::type<ee::TipoEmbarcacao>, 56, 50, "LançamentoDeLinhas"},
      {soap::type<ee::TipoContaBanco>, 4, 2, "Poupança"},
      {soap::type<ee::TipoComponenteFrete>, 13, 0, "TODOS"},
      {soap::type<ee::TipoComponenteFrete>, 13, 8, "ValorKM"},
      {soap::type<ee::ParametroRateioFormula>, 12, 0, "todos"},
      {soap::type<ee::SituacaoFilial>, 9, 1, "RecibidoDeMRDR"},
      {soap::type<ee::StatusEXP>, 8, 5, "EXPEXPParcialDistrib"},
      {soap::type<ee::TipoPropostaMultimodal>, 9, 6, "TAkePayCabotagem"},
      {soap::type<de::TipoPagamento>, 3, 1, "A_Pagar"},
      {soap::type<de::UnidadeMedida2>, 7, 6, "M3_ST"},
      {soap::type<transport::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG>, 17, 16, "SEJUSP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.type->valueCount, c.count) << c.type->cppName;
    EXPECT_STREQ(c.type->wireNames[c.ordinal], c.wire) << c.type->cppName;
    EXPECT_EQ(soap::enumOrdinal(*c.type, QString::fromUtf8(c.wire)), c.ordinal);
  }
  // enumOrdinal matches case-sensitively: a name differing only in case gives -1.
  EXPECT_EQ(soap::enumOrdinal(*soap::type<ee::TipoComponenteFrete>, u"Todos"), -1);
  // The C++ enumerator is spelled without the accent yet has ordinal 2, like its wire name.
  EXPECT_EQ(ee::TipoContaBanco::Poupanca, ee::TipoContaBanco(2));
}

TEST_F(Enumerations, SharedXmlNameAndTheWeekdayArray) {
  auto& reg = soap::RemClassRegistry::Instance();
  // UnidadeMedida2 is registered under the XML name UnidadeMedida, as its log detail shows.
  EXPECT_EQ(reg.findType(kDom, "UnidadeMedida"), soap::type<de::UnidadeMedida2>);
  const auto log = soap::RegistrationLog::Instance().entries("WSCargas");
  bool found = false;
  for (const auto& e : log)
    if (e.subject == "UnidadeMedida2") {
      EXPECT_EQ(e.detail, std::string(kDom) + " UnidadeMedida2 UnidadeMedida");
      found = true;
    }
  EXPECT_TRUE(found);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& e) { return e.subject == "ArrayOfDiaSemana"; }));
  // The weekday array type records its item element name and item type.
  const soap::TypeInfo* arr = reg.findType(kEmb, "ArrayOfDiaSemana");
  ASSERT_EQ(arr, soap::type<ee::ArrayOfDiaSemana>);
  EXPECT_STREQ(arr->itemName, "DiaSemana");
  EXPECT_EQ(arr->item, soap::type<ee::DiaSemana>);
}

// Writes a Conta and reads it back: the accented wire name must come out as UTF-8 bytes and each
// weekday as its own DiaSemana element.
TEST_F(Enumerations, PoupancaTravelsInUtf8AndReadsBack) {
  Conta c;
  c.set_Tipo(ee::TipoContaBanco::Poupanca);
  c.set_Dias(ee::ArrayOfDiaSemana{ee::DiaSemana::Domingo, ee::DiaSemana::Sabado});
  const QByteArray xml = soap::writeObject(c);
  // The literal is split so the escape \xa7 does not take the following a as another hex digit.
  EXPECT_TRUE(xml.contains("Poupan\xc3\xa7" "a")) << xml.constData();
  EXPECT_TRUE(xml.contains(":DiaSemana>Sabado<")) << xml.constData();
  // The read-back object must hold the same enumeration value and the same weekday array in order.
  const auto back = soap::readObject<Conta>(xml);
  EXPECT_EQ(back->Tipo(), ee::TipoContaBanco::Poupanca);
  EXPECT_EQ(back->Dias(), c.Dias());
}

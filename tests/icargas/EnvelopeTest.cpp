// Result envelopes and pages: payloads, flags, the two Protocolos pages and
// ownership of what an answer holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/icargas/AllocationCount.h"
#include "services/transport/ICargas.h"
#include "tests/support/AllContract.h"
#include "tests/icargas/UnitFixture.h"
#include "services/transport/contract/CargaResumo.h"
#include "services/transport/contract/EmbarcadorDocumentos.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/ZOZWebService.h"
#include "soap/Namespaces.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

namespace zoz = transport::ZOZ::WebService;
namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;

namespace {
const QByteArray kZozNs = QByteArray(soap::ns::DataContractBase) + "ZOZ.WebService";

using Envelopes = WSCargasLoaded;

const soap::MemberInfo& member(const soap::TypeInfo& t, const char* name) {
  for (int i = 0; i < t.memberCount; ++i)
    if (std::string(t.members[i].name) == name) return t.members[i];
  throw std::runtime_error(std::string("no member ") + name);
}

std::unique_ptr<zoz::PaginacaoOfProtocolosVQbIXuKl2> pageOf(int n) {
  auto page = std::make_unique<zoz::PaginacaoOfProtocolosVQbIXuKl2>();
  wsc::ArrayOfProtocolos2 itens;
  for (int i = 0; i < n; ++i) {
    auto p = std::make_unique<wsc::Protocolos4>();
    p->set_protocoloIntegracaoCarga(1000 + i);
    p->set_protocoloIntegracaoPedido(2000 + i);
    itens.push_back(std::move(p));
  }
  page->set_Itens(std::move(itens));
  page->set_NumeroTotalDeRegistro(n);
  return page;
}
}  // namespace

// Every envelope the interface returns: its XML name, registered under it, and
// a payload that is nillable unless it is an int, a boolean or an enumeration.
TEST_F(Envelopes, EveryEnvelopeAndItsPayload) {
  auto& reg = soap::RemClassRegistry::Instance();
  std::set<const soap::TypeInfo*> envelopes;
  for (const soap::OpRow& r : transport::ICargas.rows)
    if (r.row == soap::RowKind::Operation) envelopes.insert(r.type);
  ASSERT_EQ(envelopes.size(), 29u);
  int values = 0;
  for (const soap::TypeInfo* e : envelopes) {
    SCOPED_TRACE(e->cppName);
    EXPECT_EQ(std::string(e->cppName), std::string(e->xmlName) + "2");
    EXPECT_EQ(reg.findType(kZozNs.toStdString(), e->xmlName), e);
    ASSERT_EQ(e->memberCount, 5);
    const char* names[] = {"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(e->members[i].name, names[i]);
    const soap::MemberInfo& objeto = member(*e, "Objeto");
    const bool value = objeto.kind == soap::Kind::Int || objeto.kind == soap::Kind::Boolean ||
                       objeto.kind == soap::Kind::Enumeration;
    values += value;
    EXPECT_EQ(objeto.options, value ? 1 : 5);
  }
  EXPECT_EQ(values, 3);
  // the one suffix with nine characters travels as written
  EXPECT_EQ(reg.findType(kZozNs.toStdString(), "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"),
            &zoz::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::soapType);
}

TEST_F(Envelopes, AbsentObjetoLeavesTheFlagDownAnEmptyArrayRaisesIt) {
  const QByteArray head = "<RetornoOfArrayOfCargaVQbIXuKl xmlns=\"" + kZozNs + "\"><CodigoMensagem>0</CodigoMensagem>";
  const QByteArray tail = "<Status>true</Status></RetornoOfArrayOfCargaVQbIXuKl>";
  const auto absent = soap::readObject<zoz::RetornoOfArrayOfCargaVQbIXuKl2>(head + tail);
  EXPECT_FALSE(absent->Objeto_Specified());
  EXPECT_TRUE(absent->Objeto().empty());
  EXPECT_TRUE(absent->Status_Specified());
  EXPECT_FALSE(absent->Mensagem_Specified());
  EXPECT_FALSE(absent->DataRetorno_Specified());

  const auto empty = soap::readObject<zoz::RetornoOfArrayOfCargaVQbIXuKl2>(head + "<Objeto/>" + tail);
  EXPECT_TRUE(empty->Objeto_Specified());
  EXPECT_TRUE(empty->Objeto().empty());
}

TEST_F(Envelopes, TheTwoProtocolosPagesHoldDifferentItems) {
  const soap::TypeInfo* carga = member(zoz::PaginacaoOfProtocolosVQbIXuKl2::soapType, "Itens").type->item;
  const soap::TypeInfo* docs = member(zoz::PaginacaoOfProtocolosoGuvdyq52::soapType, "Itens").type->item;
  EXPECT_EQ(carga, &wsc::Protocolos4::soapType);
  EXPECT_EQ(docs, &transport::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos3::soapType);
  EXPECT_STREQ(carga->xmlName, docs->xmlName);
  EXPECT_NE(std::string(carga->ns), std::string(docs->ns));
  // and the two Carga payloads likewise
  const soap::TypeInfo* a = member(zoz::RetornoOfCargaVQbIXuKl2::soapType, "Objeto").type;
  const soap::TypeInfo* b = member(zoz::RetornoOfCargapqvO6z3K2::soapType, "Objeto").type;
  EXPECT_EQ(a, &wsc::Carga4::soapType);
  EXPECT_EQ(b, &transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga3::soapType);
  EXPECT_NE(a->members, b->members);
}

TEST_F(Envelopes, DestroyingAnEnvelopeReleasesItsPageOf50) {
  soap::readObject<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
      soap::writeObject(zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2{}));  // serialiser's tables built
  const auto before = icargas_test::liveAllocations();
  {
    auto env = std::make_unique<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
    env->set_Objeto(pageOf(50));
    env->set_Status(true);
    ASSERT_EQ(env->Objeto()->Itens().size(), 50u);
    EXPECT_GE(icargas_test::liveAllocations() - before, 52);  // envelope, page, 50 items (and the array)
  }
  EXPECT_EQ(icargas_test::liveAllocations(), before);

  // the same for one read from an answer
  auto env = std::make_unique<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
  env->set_Objeto(pageOf(50));
  const QByteArray xml = soap::writeObject(*env);
  env.reset();
  const auto mark = icargas_test::liveAllocations();
  {
    const auto read = soap::readObject<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(xml);
    ASSERT_TRUE(read->Objeto());
    ASSERT_EQ(read->Objeto()->Itens().size(), 50u);
    EXPECT_EQ(read->Objeto()->Itens()[49]->protocoloIntegracaoPedido(), 2049);
  }
  EXPECT_EQ(icargas_test::liveAllocations(), mark);
}

// Every operation of ICargas writes its request and reads its answer back
// into its envelope's member class, with the serialiser and no transport.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/ContractFill.h"
#include "tests/support/Listing.h"
#include "services/transport/ICargas.h"
#include "tests/support/AllContract.h"
#include "tests/icargas/UnitFixture.h"
#include "tests/icargas/XmlChildren.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/SerializationArrays.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceGestaoPatio.h"
#include "services/transport/contract/ZOZWebService.h"
#include "soap/Namespaces.h"
#include "soap/Serializer.h"

using transport::ICargas;
namespace zoz = transport::ZOZ::WebService;
namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;
using icargas_test::childrenOf;

namespace {

using Operations = WSCargasLoaded;

#define ICARGAS_ENVELOPES(E) \
  E(RetornoOfAgrupamentoCargaYCIsJlsP2) \
  E(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2) \
  E(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2) \
  E(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2) \
  E(RetornoOfArrayOfCargaSituacaoVQbIXuKl2) \
  E(RetornoOfArrayOfCargaVQbIXuKl2) \
  E(RetornoOfArrayOfDocumentacaooGuvdyq52) \
  E(RetornoOfArrayOfEDINotfisYCIsJlsP2) \
  E(RetornoOfArrayOfProtocolosVQbIXuKl2) \
  E(RetornoOfArrayOfRateioFreteProdutoknUzgH842) \
  E(RetornoOfArrayOfstringuHEDJ7Dj2) \
  E(RetornoOfboolean2) \
  E(RetornoOfCargaCancelamentoVQbIXuKl2) \
  E(RetornoOfCargapqvO6z3K2) \
  E(RetornoOfCargaVQbIXuKl2) \
  E(RetornoOfCarregamentoPreCargaYCIsJlsP2) \
  E(RetornoOfint2) \
  E(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2) \
  E(RetornoOfPaginacaoOfint51p1vPsU2) \
  E(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2) \
  E(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2) \
  E(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2) \
  E(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2) \
  E(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2) \
  E(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2) \
  E(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2) \
  E(RetornoOfProtocolosVQbIXuKl2) \
  E(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2) \
  E(RetornoOfstring2)


QByteArray response(const char* op, const QByteArray& result) {
  QByteArray r = result;
  if (r.startsWith("<?xml")) r = r.mid(r.indexOf("?>") + 2);
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + QByteArray(op) +
         "Response xmlns=\"http://tempuri.org/\">" + r + "</" + op + "Response></s:Body></s:Envelope>";
}

// Reads the answer into the envelope class and writes it again.
template <class E> QByteArray readBack(const char* op, const QByteArray& xml) {
  const auto env = soap::readResult<E*>(ICargas, op, xml);
  if (!env) return {};
  return soap::writeObject(*env, std::string(op) + "Result");
}
using ReadBack = QByteArray (*)(const char*, const QByteArray&);
const std::map<const soap::TypeInfo*, ReadBack>& readers() {
  static const std::map<const soap::TypeInfo*, ReadBack> m = {
#define ICARGAS_READER(C) {&zoz::C::soapType, &readBack<zoz::C>},
      ICARGAS_ENVELOPES(ICARGAS_READER)
#undef ICARGAS_READER
  };
  return m;
}

// One value per parameter; arrays are the five the interface takes.
struct Args {
  std::vector<icargas_test::Value> values;
  wsc::ArrayOfPostagemCorreios postagens;
  wsc::ArrayOfProtocolos2 protocolos;
  wsc::ArrayOfPedido pedidos;
  transport::Dominio::ObjetosDeValor::WebService::GestaoPatio::ArrayOfAtualizacaoStatusEtapa etapas;
  transport::SerializationArrays::ArrayOfint ints{7, 8, 9};
  std::vector<soap::Arg> list;

  void add(const soap::TypeInfo* t) {
    if (t->kind != soap::Kind::Array) {
      values.push_back(icargas_test::makeValue(*t, 2));
      ASSERT_NE(values.back().arg, nullptr) << t->cppName;
      list.push_back(soap::Arg{values.back().arg});
      return;
    }
    const void* a = nullptr;
    if (t == &decltype(postagens)::soapType) a = fillArray(postagens);
    else if (t == &decltype(protocolos)::soapType) a = fillArray(protocolos);
    else if (t == &decltype(pedidos)::soapType) a = fillArray(pedidos);
    else if (t == &decltype(etapas)::soapType) a = fillArray(etapas);
    else if (t == &decltype(ints)::soapType) a = &ints;
    ASSERT_NE(a, nullptr) << t->cppName;
    list.push_back(soap::Arg{a});
  }
  template <class A> const void* fillArray(A& a) {
    for (int i = 0; i < 2; ++i) {
      a.emplace_back(new typename A::value_type::element_type);
      icargas_test::fill(*a.back(), 1);
    }
    return &a;
  }
};

}  // namespace

TEST_F(Operations, EveryRequestWritesAndEveryAnswerReadsBack) {
  int ops = 0;
  for (std::size_t i = 0; i < ICargas.rows.size(); ++i) {
    const soap::OpRow& o = ICargas.rows[i];
    if (o.row != soap::RowKind::Operation) continue;
    ++ops;
    SCOPED_TRACE(o.name);
    Args args;
    std::vector<QString> names;
    for (std::size_t j = i + 1; j < ICargas.rows.size() && ICargas.rows[j].row != soap::RowKind::Operation; ++j) {
      if (ICargas.rows[j].row != soap::RowKind::Param) continue;
      args.add(ICargas.rows[j].type);
      names.push_back(QString::fromUtf8(ICargas.rows[j].name));
    }
    const soap::Request req = soap::writeRequest(ICargas, o.name, args.list);
    EXPECT_EQ(req.soapAction, QStringLiteral("http://tempuri.org/ICargas/") + QString::fromUtf8(o.name));
    EXPECT_EQ(icargas_test::namesOf(childrenOf(req.body, QString::fromUtf8(o.name))), names);

    // an answer with every member of the envelope, its payload filled two levels down
    std::unique_ptr<soap::TRemotable> env(o.type->create());
    icargas_test::fill(*env, 2);
    const QByteArray result = soap::writeObject(*env, std::string(o.name) + "Result");
    const auto reader = readers().find(o.type);
    ASSERT_NE(reader, readers().end());
    EXPECT_EQ(reader->second(o.name, response(o.name, result)), result);
  }
  EXPECT_EQ(ops, listing::copyLinesStartingWith("operation\tICargas\t"));
}

TEST_F(Operations, OperationsWithoutParametersWriteAnEmptyRequestElement) {
  for (const char* op : {"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                         "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}) {
    SCOPED_TRACE(op);
    const soap::Request req = soap::writeRequest(ICargas, op, {});
    const QString name = QString::fromUtf8(op);
    EXPECT_TRUE(icargas_test::hasElement(req.body, name, QStringLiteral("http://tempuri.org/"))) << req.body.constData();
    const auto body = childrenOf(req.body, QStringLiteral("Body"));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].name, name);
    EXPECT_EQ(body[0].children, 0);
    EXPECT_TRUE(body[0].text.isEmpty());
  }
}

TEST_F(Operations, AdicionarCargaWithAFullCargaIntegracao) {
  wsc::CargaIntegracao2 carga;
  icargas_test::fill(carga, 2);
  const soap::Request req = soap::writeRequest(ICargas, "AdicionarCarga", {soap::arg(carga)});
  const auto members = childrenOf(req.body, QStringLiteral("cargaIntegracao"));
  ASSERT_EQ(int(members.size()), listing::copyLinesStartingWith("member\tCargaIntegracao2\t"));
  EXPECT_EQ(members.front().name, QStringLiteral("AcondicionamentoCarga"));
  EXPECT_EQ(members.back().name, QStringLiteral("ZonaTransporte"));
  for (const auto& m : members)
    EXPECT_EQ(m.ns, QString::fromUtf8(soap::ns::DataContractBase) + QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"))
        << m.name.toStdString();
  // the record itself survives a round trip whole
  const QByteArray xml = soap::writeObject(carga);
  EXPECT_EQ(soap::writeObject(*soap::readObject<wsc::CargaIntegracao2>(xml)), xml);

  zoz::RetornoOfProtocolosVQbIXuKl2 answer;
  auto p = std::make_unique<wsc::Protocolos4>();
  p->set_protocoloIntegracaoCarga(77);
  answer.set_Objeto(std::move(p));
  answer.set_Status(true);
  const auto read = soap::readResult<zoz::RetornoOfProtocolosVQbIXuKl2*>(
      ICargas, "AdicionarCarga", response("AdicionarCarga", soap::writeObject(answer, "AdicionarCargaResult")));
  ASSERT_TRUE(read && read->Objeto());
  EXPECT_EQ(read->Objeto()->protocoloIntegracaoCarga(), 77);
  EXPECT_FALSE(read->Objeto()->protocoloIntegracaoPedido_Specified());
  EXPECT_TRUE(read->Status());
}

TEST_F(Operations, BuscarCargasPendentesIntegracaoAnsweredByAPageOf50) {
  const std::int32_t inicio = 0, limite = 50;
  const QString tipo = QStringLiteral("T1"), filial = QStringLiteral("F2");
  const soap::Request req = soap::writeRequest(ICargas, "BuscarCargasPendentesIntegracao",
                                               {soap::arg(inicio), soap::arg(limite), soap::arg(tipo), soap::arg(filial)});
  const auto params = childrenOf(req.body, QStringLiteral("BuscarCargasPendentesIntegracao"));
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[1].name, QStringLiteral("limite"));
  EXPECT_EQ(params[1].text, QStringLiteral("50"));
  EXPECT_EQ(params[3].text, QStringLiteral("F2"));

  zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 env;
  auto page = std::make_unique<zoz::PaginacaoOfProtocolosVQbIXuKl2>();
  wsc::ArrayOfProtocolos2 itens;
  for (int i = 0; i < 50; ++i) {
    itens.emplace_back(new wsc::Protocolos4);
    itens.back()->set_protocoloIntegracaoCarga(500 + i);
  }
  page->set_Itens(std::move(itens));
  page->set_NumeroTotalDeRegistro(1234);
  env.set_Objeto(std::move(page));
  const QByteArray result = soap::writeObject(env, "BuscarCargasPendentesIntegracaoResult");
  const auto items = childrenOf(result, QStringLiteral("Itens"));
  ASSERT_EQ(items.size(), 50u);
  EXPECT_EQ(items[0].name, QStringLiteral("Protocolos"));
  EXPECT_EQ(items[0].ns, QString::fromUtf8(soap::ns::DataContractBase) + QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"));
  const auto read = soap::readResult<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>(
      ICargas, "BuscarCargasPendentesIntegracao", response("BuscarCargasPendentesIntegracao", result));
  ASSERT_TRUE(read && read->Objeto());
  EXPECT_EQ(read->Objeto()->NumeroTotalDeRegistro(), 1234);
  ASSERT_EQ(read->Objeto()->Itens().size(), 50u);
  EXPECT_EQ(read->Objeto()->Itens()[0]->protocoloIntegracaoCarga(), 500);
  EXPECT_EQ(read->Objeto()->Itens()[49]->protocoloIntegracaoCarga(), 549);
  EXPECT_FALSE(read->Status_Specified());
}

// The binding of ICargas and the records of its operations and parameters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "services/transport/ICargas.h"
#include "tests/support/Listing.h"
#include "tests/icargas/UnitFixture.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"

using transport::ICargas;

namespace {
const std::string kDc = soap::ns::DataContractBase;
const std::string kZoz = "[Namespace=\"" + kDc + "ZOZ.WebService\"]";
std::string nsAttr(const std::string& path) { return "[Namespace=\"" + kDc + path + "\"]"; }

using Interface = WSCargasLoaded;
}  // namespace

TEST_F(Interface, BindingAndSoapAction) {
  auto& reg = soap::InvRegistry::Instance();
  const auto rec = reg.interfaceRecord(ICargas);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->ns, "http://tempuri.org/");
  EXPECT_EQ(rec->encoding, "utf-8");
  EXPECT_EQ(rec->actionPattern, "http://tempuri.org/ICargas/%operationName%");
  EXPECT_EQ(rec->options, soap::InvokeOptions::Document);
  EXPECT_EQ(reg.findByGuid("{84AE44A1-D31A-3469-0250-07F89224BC94}"), &ICargas);
  EXPECT_EQ(reg.soapAction(ICargas, "GerarEncaixeRetira"), "http://tempuri.org/ICargas/GerarEncaixeRetira");
  EXPECT_EQ(reg.soapAction(ICargas, "buscarcarga"), "http://tempuri.org/ICargas/BuscarCarga");
}

TEST_F(Interface, OperationsInOrderEachWithItsResultRecord) {
  auto& reg = soap::InvRegistry::Instance();
  std::set<std::string> names;
  std::string first, last;
  int params = 0, records = 0;
  const char* op = nullptr;
  for (const soap::OpRow& r : ICargas.rows) {
    if (r.row == soap::RowKind::Operation) {
      op = r.name;
      if (first.empty()) first = op;
      last = op;
      EXPECT_TRUE(names.insert(op).second) << op;
      const auto m = reg.method(ICargas, op);
      ASSERT_TRUE(m && m->registered) << op;
      EXPECT_EQ(m->attributes, "[ReturnName=\"" + std::string(op) + "Result\"]");
      EXPECT_EQ(m->options, 5);
      const auto res = reg.param(ICargas, op, std::string(op) + "Result");
      ASSERT_TRUE(res && res->registered) << op;
      EXPECT_EQ(res->attributes, kZoz);
      EXPECT_EQ(res->options, 4);
      // every result is an envelope of ZOZ.WebService
      ASSERT_NE(r.type, nullptr);
      EXPECT_EQ(std::string(r.type->ns), kDc + "ZOZ.WebService");
      EXPECT_EQ(std::string(r.type->xmlName).rfind("RetornoOf", 0), 0u) << op;
    } else if (r.row == soap::RowKind::Param) {
      ++params;
      EXPECT_EQ(r.mode, soap::ParamMode::In);
      const auto p = reg.param(ICargas, op, r.name);
      ASSERT_TRUE(p);
      EXPECT_EQ(p->registered, r.param.registered);
      if (p->registered) ++records;
    }
  }
  // as many as the committed listing holds; every operation registers its result beside its parameters' records
  const int ops = listing::copyLinesStartingWith("operation\tICargas\t");
  EXPECT_EQ(int(names.size()), ops);
  EXPECT_EQ(first, "GerarEncaixeRetira");
  EXPECT_EQ(last, "AtualizarPrevisaoEntrega");
  EXPECT_EQ(params, listing::copyLinesStartingWith("parameter\tICargas\t"));
  EXPECT_EQ(records, listing::copyLinesStartingWith("call\tWSCargas\tRegisterParamInfo\tICargas\t") - ops);
}

// The departures of the parameter records, and ordinary records beside them.
TEST_F(Interface, ParameterRecords) {
  struct Case {
    const char* op;
    const char* param;
    bool registered;
    std::string attributes;
    int options;
  };
  const std::string arrays = soap::ns::SerializationArrays;
  const Case cases[] = {
      {"GerarEncaixeRetira", "carregamentoIntegracao", true,
       nsAttr("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), 4},
      {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", true,
       "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"PostagemCorreios\"]", 4},
      {"AgruparCargas", "ProtocoloCargas", true, "[Namespace=\"" + arrays + "\", ArrayItemName=\"int\"]", 4},
      {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", true,
       "[Namespace=\"" + arrays + "\", ArrayItemName=\"int\"]", 4},
      {"AtualizarStatusPreCarga", "etapas", true,
       "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.GestaoPatio\", ArrayItemName=\"AtualizacaoStatusEtapa\"]", 4},
      {"AverbarCarga", "forma", true, nsAttr("Dominio.Enumeradores"), 0},
      {"AverbarCarga", "novoValorMercadoria", false, "", 0},
      {"AverbarCarga", "protocoloIntegracaoCarga", false, "", 0},
      {"AverbarCarga", "numeroOrgemServico", true, "", 4},
      {"BuscarDocumentacao", "protocolo", true, nsAttr("Dominio.ObjetosDeValor.Embarcador.Documentos"), 4},
      {"ConfirmarFrete", "protocolo", true, nsAttr("Dominio.ObjetosDeValor.WebService.Carga"), 4},
      {"AtualizarValorFrete", "valorFrete", true, nsAttr("Dominio.ObjetosDeValor.Embarcador.Frete"), 4},
      {"CriarFaixaTemperatura", "faixaInicial", false, "", 0},
      {"AtualizarFaixaTemperatura", "faixaFinal", true, "", 4},
      {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", false, "", 0},
      {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true, "", 4},
      {"SalvarDocumentoTransporte", "documentoTransporte", true, nsAttr("Dominio.ObjetosDeValor.WebService.Rest"), 4},
      {"encerrarcarga", "observacaoencerramento", true, "", 4},
  };
  auto& reg = soap::InvRegistry::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + "." + c.param);
    const auto p = reg.param(ICargas, c.op, c.param);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->registered, c.registered);
    EXPECT_EQ(p->attributes, c.attributes);
    EXPECT_EQ(p->options, c.options);
  }
}

// Parameters of one XML name in two namespaces are two types.
TEST_F(Interface, TheTwoProtocolosParameters) {
  const soap::TypeInfo* documentos = nullptr;
  const soap::TypeInfo* carga = nullptr;
  const char* op = nullptr;
  for (const soap::OpRow& r : ICargas.rows) {
    if (r.row == soap::RowKind::Operation) op = r.name;
    if (r.row != soap::RowKind::Param || std::string(r.name) != "protocolo") continue;
    if (std::string(op) == "BuscarDocumentacao") documentos = r.type;
    else if (std::string(op) == "ConfirmarFrete") carga = r.type;
  }
  ASSERT_TRUE(documentos && carga);
  EXPECT_NE(documentos, carga);
  EXPECT_STREQ(documentos->xmlName, "Protocolos");
  EXPECT_STREQ(carga->xmlName, "Protocolos");
  EXPECT_EQ(std::string(documentos->ns), kDc + "Dominio.ObjetosDeValor.Embarcador.Documentos");
  EXPECT_EQ(std::string(carga->ns), kDc + "Dominio.ObjetosDeValor.WebService.Carga");
}

// Operations of INFe, ICTe and IMDFe: parameter records and their departures,
// parameter order, paging and result types.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/fiscal/FiscalUnits.h"
#include "services/transport/WSCTe.h"
#include "services/transport/WSMDFe.h"
#include "services/transport/WSNFe.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"

namespace {

using Operations = FiscalUnits;

// Namespaces only this file names; kZOZ is the namespace every result envelope must carry, as
// ResultEnvelopesAndTheirPayloads checks.
constexpr char kWsMDFe[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.MDFe");
constexpr char kEmbCTe[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.CTe");
constexpr char kEscrituracao[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
constexpr char kEnum[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
constexpr char kDomEnum[] = SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores");
constexpr char kZOZ[] = SOAP_DATA_CONTRACT_NS("ZOZ.WebService");
const char* const kArrays = soap::ns::SerializationArrays;
const char* const kMessage = soap::ns::Message;

// Rows list each Operation followed by its Param rows; the flag turns on at the named operation
// and off at the next Operation row, so only its parameters are collected, in declaration order,
// and an unknown name yields an empty vector.
std::vector<std::string> paramNames(const soap::InterfaceInfo& intf, const std::string& op) {
  std::vector<std::string> names;
  bool in = false;
  for (const auto& r : intf.rows) {
    if (r.row == soap::RowKind::Operation) in = r.name == op;
    else if (in && r.row == soap::RowKind::Param) names.emplace_back(r.name);
  }
  return names;
}

// First Operation row with that name, or null when the interface has none.
const soap::OpRow* operation(const soap::InterfaceInfo& intf, const std::string& op) {
  for (const auto& r : intf.rows)
    if (r.row == soap::RowKind::Operation && r.name == op) return &r;
  return nullptr;
}

}  // namespace

TEST_F(Operations, ParameterRecordsAndTheirDepartures) {
  // One parameter's expected registration; registered false means it carries no parameter record,
  // and the table uses 4 for the rows it comments as nillable and 0 for the others.
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* op;
    const char* param;
    bool registered;
    const char* ns;    // empty: no namespace attribute
    const char* item;  // empty: no item name
    int options;
  };
  using namespace transport;
  const Case cases[] = {
      // stream uploads: message namespace, never nil
      {&INFe, "EnviarStreamImagemCanhoto", "imagem", true, kMessage, "", 0},
      {&INFe, "EnviarXMLNotaFiscal", "arquivo", true, kMessage, "", 0},
      {&ICTe, "EnviarArquivoXMLCTe", "arquivo", true, kMessage, "", 0},
      {&IMDFe, "EnviarArquivoXMLMDFe", "arquivo", true, kMessage, "", 0},
      // the invoice interface's dateTime is nillable without namespace, the manifest's unregistered
      {&INFe, "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, "", "", 4},
      {&IMDFe, "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, "", "", 0},
      // int and decimal parameters carry no record
      {&INFe, "EnviarImagemCanhoto", "usuario", false, "", "", 0},
      {&INFe, "EnvioNFeColeta", "taraContainer", false, "", "", 0},
      {&ICTe, "QuitarTituloCTe", "valorAcrescimo", false, "", "", 0},
      {&ICTe, "QuitarTituloCTe", "valorDesconto", false, "", "", 0},
      {&ICTe, "AnularCTe", "valorCTeSustituicao", false, "", "", 0},
      {&IMDFe, "BuscarMDFes", "inicio", false, "", "", 0},
      // strings: nillable, no namespace
      {&INFe, "InformarNotasFiscaisPorNumeroControle", "NumeroControle", true, "", "", 4},
      {&ICTe, "AnularCTe", "observacaoCTeSustituicao", true, "", "", 4},
      {&ICTe, "BuscarCTesTk", "token", true, "", "", 4},
      {&IMDFe, "ConsultaStatusMDFePorChaveCTe", "chaveCTe", true, "", "", 4},
      // enumerations: their namespace, not nillable
      {&ICTe, "BuscarCTes", "tipoDocumentoRetorno", true, kEnum, "", 0},
      {&IMDFe, "BuscarMDFesPorMDFeManual", "tipoDocumentoRetorno", true, kEnum, "", 0},
      {&IMDFe, "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true, kDomEnum, "", 0},
      // complex parameters, capitalised names as the service writes them
      {&INFe, "IntegrarNotaFiscalPorPedido", "Pedido", true, kCarga, "", 4},
      {&INFe, "IntegrarNotaFiscalPorPedido", "TokenXMLNotaFiscal", true, kNFe, "", 4},
      {&INFe, "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", true, kMDFe, "", 4},
      {&INFe, "RemoverNotaFiscal", "notaFiscal", true, kCarga, "", 4},
      {&ICTe, "RetornarIntegracaoPagamento", "retornoIntegracaoPagamento", true, kEscrituracao, "", 4},
      {&ICTe, "EnviarCTe", "cte", true, kEmbCTe, "", 4},
      {&IMDFe, "SolicitarEmissaoMDFe", "mdfeManual", true, kWsMDFe, "", 4},
      // arrays: namespace and item name
      {&INFe, "IntegrarNotasFiscais", "TokensXMLNotasFiscais", true, kNFe, "TokenNF", 4},
      {&INFe, "InformarDadosContabeisNotaFiscal", "notasFiscais", true, kNFe, "NotaFiscal", 4},
      {&INFe, "EnvioNFeColeta", "listaLacres", true, kArrays, "string", 4},
      {&INFe, "VincularNotaFiscal", "listaNotasFiscaisChaves", true, kNFe, "NotaFiscalChave", 4},
      {&ICTe, "VerificarSituacaoCTe", "chavesCTe", true, kArrays, "string", 4},
      {&ICTe, "IntegrarDadosCTesAnteriores", "Ctes", true, kEmbCTe, "CTe", 4},
      {&ICTe, "IntegrarCTesAnteriores", "TokensXMLCtes", true, kEmbCTe, "TokenCte", 4},
      // results
      {&INFe, "BuscarCanhoto", "BuscarCanhotoResult", true, kZOZ, "", 4},
      {&ICTe, "BuscarCTePorChave", "BuscarCTePorChaveResult", true, kZOZ, "", 4},
      {&IMDFe, "BuscarMDFes", "BuscarMDFesResult", true, kZOZ, "", 4},
  };
  // The registry is filled by the units that FiscalUnits loads before the suite.
  auto& inv = soap::InvRegistry::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + "." + c.param);
    const auto p = inv.param(*c.intf, c.op, c.param);
    // ASSERT_TRUE returns from the test body, so a parameter the interface lacks ends the whole
    // test and skips the remaining cases.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->registered, c.registered);
    // The external name must equal the declared one exactly, including capitalised names such as
    // "Pedido".
    EXPECT_EQ(p->externalName, c.param);
    EXPECT_EQ(p->ns, c.ns);
    EXPECT_EQ(p->itemName, c.item);
    EXPECT_EQ(p->options, c.options);
  }
  // namespace and item name travel together in one attribute text
  EXPECT_EQ(inv.param(transport::ICTe, "VerificarSituacaoCTe", "chavesCTe")->attributes,
            std::string("[Namespace=\"") + kArrays + "\", ArrayItemName=\"string\"]");
  // A parameter with neither namespace nor item name has an empty attribute text.
  EXPECT_EQ(inv.param(transport::INFe, "EnviarImagemCanhoto", "dataEntregaNotaCliente")->attributes, "");
}

// Counts RegisterParamInfo calls per operation, taking fields[1] of each logged call as the
// operation name; operations with no record never enter the map.
TEST_F(Operations, OperationsWithOnlyIntParametersHaveMethodAndResultRecordsOnly) {
  const char* const intOnly[] = {"ConfirmarIntegracaoCTeComplementar",
                                 "ConfirmarRecebimentoCancelamentoCTeComplementar",
                                 "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
                                 "ConfirmarConsultaCTeCancelado",
                                 "BuscarFaturasCTePorProtocolo",
                                 "BuscarCTesFaturadosPendenteDeIntegracao",
                                 "ConfirmarIntegracaoCTeFaturado",
                                 "ReemitirCTesRejeitados"};
  std::map<std::string, int> records;
  for (const auto& e : soap::RegistrationLog::Instance().entries("WSCTe"))
    if (e.call == soap::Call::RegisterParamInfo) ++records[e.fields[1]];
  // Adds one per operation with exactly one record; the comparison converts to 0 or 1.
  int single = 0;
  for (const auto& [op, n] : records) single += n == 1;
  EXPECT_EQ(single, 8);
  // These are the eight single-record operations, since int parameters carry none; operator[]
  // inserts 0 for an absent name, which fails here but comes after single is counted.
  for (const char* op : intOnly) EXPECT_EQ(records[op], 1) << op;
}

TEST_F(Operations, ParametersInDeclarationOrder) {
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* op;
    std::vector<std::string> params;
  };
  using namespace transport;
  const Case cases[] = {
      {&INFe, "BuscarCargasAguardandoNotasFiscais", {"inicio", "limite", "codigoTipoOperacao"}},
      {&INFe, "BuscarNotasFiscaisVinculadas", {"protocoloCarga", "protocoloPedido", "chaveCTe", "inicio", "limite"}},
      {&INFe, "BuscarNotasPorNumeroCarga",
       {"numerosCarga", "dataCriacaoCargaInicial", "dataCriacaoCargaFinal", "codigoIntegracaoFilial", "destinatario",
        "codigoTipoOperacao"}},
      {&INFe, "EnvioNFeColeta", {"numeroOS", "numeroContainer", "taraContainer", "listaLacres", "listaChaves"}},
      {&ICTe, "BuscarCTes", {"protocolo", "tipoDocumentoRetorno", "inicio", "limite"}},
      {&ICTe, "BuscarCTesTk", {"protocolo", "tipoDocumentoRetorno", "token", "inicio", "limite"}},
      {&ICTe, "BuscarCTesPorPeriodoTk",
       {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite", "codigoTipoOperacao", "situacao",
        "token"}},
      {&ICTe, "BuscarTitulosPorPeriodo", {"inicio", "limite", "dataInicial", "dataFinal"}},
      {&ICTe, "AnularCTe",
       {"protocoloCTe", "dataEventoDesacordo", "valorCTeSustituicao", "cnpjTomador", "observacaoCTeAnulacao",
        "observacaoCTeSustituicao"}},
      {&IMDFe, "BuscarMDFesPorPeriodo", {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "inicio", "limite"}},
      {&IMDFe, "AtualizarSituacaoMDFeAquaviario",
       {"chaveMDFe", "statusMDFe", "protocolo", "dataEvento", "mensagemRetornoSefaz", "motivo"}},
  };
  // Whole vectors are compared, so a missing, extra or reordered parameter fails the case.
  for (const Case& c : cases) EXPECT_EQ(paramNames(*c.intf, c.op), c.params) << c.op;
}

// A paged operation takes inicio and limite and answers with an envelope whose
// payload is a page; BuscarNotasPorNumeroCarga gets a page without paging inputs.
TEST_F(Operations, PagedOperations) {
  struct Case {
    const soap::InterfaceInfo* intf;
    int operations, paged;
  };
  using namespace transport;
  // Totals per interface: INFe has 34 operations, 5 of them paged; BuscarNotasPorNumeroCarga
  // counts as an operation but, being skipped, never as paged.
  const Case cases[] = {{&INFe, 34, 5}, {&ICTe, 42, 14}, {&IMDFe, 11, 4}};
  for (const Case& c : cases) {
    int operations = 0, paged = 0;
    for (const auto& r : c.intf->rows) {
      if (r.row != soap::RowKind::Operation) continue;
      ++operations;
      const auto params = paramNames(*c.intf, r.name);
      // Both inicio and limite must be present; either one alone does not make an operation paged.
      const bool takesPaging = std::find(params.begin(), params.end(), "inicio") != params.end() &&
                               std::find(params.begin(), params.end(), "limite") != params.end();
      // The operation row's type is its result envelope, and every envelope must have an Objeto
      // member, otherwise the test ends here.
      const soap::MemberInfo* objeto = member(*r.type, "Objeto");
      ASSERT_TRUE(objeto) << r.name;
      // rfind from position 0 can only match at the start, so this is a prefix test for
      // "PaginacaoOf".
      const bool answersPage = std::string(objeto->type->xmlName).rfind("PaginacaoOf", 0) == 0;
      if (std::string(r.name) == "BuscarNotasPorNumeroCarga") {
        EXPECT_TRUE(answersPage && !takesPaging);
        continue;
      }
      // Apart from the exception above, paging inputs and a page payload must appear together or
      // not at all.
      EXPECT_EQ(takesPaging, answersPage) << r.name;
      paged += takesPaging;
    }
    EXPECT_EQ(operations, c.operations) << c.intf->name;
    EXPECT_EQ(paged, c.paged) << c.intf->name;
  }
}

TEST_F(Operations, ResultEnvelopesAndTheirPayloads) {
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* op;
    const char* envelope;     // XML name of the result type
    const char* payloadNs;    // namespace of Objeto's type
    const char* payload;      // XML name of Objeto's type
    // A negative count skips the member check, used where the payload is a value or array type.
    int payloadMembers;       // -1: a value payload
  };
  using namespace transport;
  const Case cases[] = {
      {&ICTe, "BuscarCTePorChave", "RetornoOfCTe_S2VakUsz", kEmbCTe, "CTe", 67},
      {&ICTe, "BuscarCTePorProtocolo", "RetornoOfCTepIzbOyUQ", SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CTe"), "CTe", 127},
      {&ICTe, "BuscarCTeCanceladoPorProtocolo", "RetornoOfCTepIzbOyUQ", SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CTe"), "CTe", 127},
      {&ICTe, "VerificarSituacaoCTe", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CTe"), "ArrayOfSituacaoCTe", -1},
      {&INFe, "IntegrarNotaFiscal", "RetornoOfint", soap::ns::XmlSchema, "int", -1},
      {&INFe, "SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kEnum, "RetornoSolicitacaoCancelamento", -1},
      {&INFe, "EnviarArquivoXMLNFe", "RetornoOfstring", soap::ns::XmlSchema, "string", -1},
      {&IMDFe, "ConsultaStatusMDFePorChaveCTe", "RetornoOfStatusMDFeCgwIm_SdB", kDomEnum, "StatusMDFe", -1},
      {&IMDFe, "SolicitarEmissaoMDFe", "RetornoOfProtocoloMDFeManualUBGeyIFJ", kWsMDFe, "ProtocoloMDFeManual", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    const soap::OpRow* op = operation(*c.intf, c.op);
    ASSERT_TRUE(op);
    EXPECT_STREQ(op->type->xmlName, c.envelope);
    // The envelope sits in the ZOZ namespace whatever namespace its payload comes from.
    EXPECT_STREQ(op->type->ns, kZOZ);
    const soap::MemberInfo* objeto = member(*op->type, "Objeto");
    ASSERT_TRUE(objeto);
    EXPECT_STREQ(objeto->type->ns, c.payloadNs);
    EXPECT_STREQ(objeto->type->xmlName, c.payload);
    if (c.payloadMembers >= 0) {
      EXPECT_EQ(objeto->type->memberCount, c.payloadMembers);
    }
    // a text, object or array payload is nillable too, a number, flag or enumeration optional only
    const bool nillable =
        objeto->kind == soap::Kind::String || objeto->kind == soap::Kind::Complex || objeto->kind == soap::Kind::Array;
    // The two expected values differ by 4, the value the parameter table uses for nillable
    // records.
    EXPECT_EQ(objeto->options, nillable ? 5 : 1);
  }
}

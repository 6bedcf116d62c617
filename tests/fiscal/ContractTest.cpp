// The fiscal units' own types on the wire, and the types they share.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <vector>

#include "tests/fiscal/FiscalUnits.h"
#include "services/transport/WSCTe.h"
#include "services/transport/WSMDFe.h"
#include "services/transport/WSNFe.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/DominioEnumeradoresCTe.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorCTeCTe.h"
#include "services/transport/contract/EmbarcadorEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorEscrituracaoCTe.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorNFeNFe.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/MessageNFe.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"
#include "services/transport/contract/WebServiceCTeCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceMDFeMDFe.h"
#include "services/transport/contract/WebServiceNFeNFe.h"
#include "services/transport/contract/ZOZWebServiceCTe.h"
#include "services/transport/contract/ZOZWebServiceMDFe.h"
#include "services/transport/contract/ZOZWebServiceNFe.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

namespace {

namespace dov = transport::Dominio::ObjetosDeValor;
namespace de = transport::Dominio::Enumeradores;
namespace ee = dov::Embarcador::Enumeradores;
namespace zoz = transport::ZOZ::WebService;

using Contract = FiscalUnits;

constexpr char kWsCTe[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CTe");

struct Element {
  QString ns, name, text;
  int depth;
};

// The elements of a document in order, with their depth below the root.
std::vector<Element> elements(const QByteArray& xml) {
  std::vector<Element> out;
  QXmlStreamReader r(xml);
  int depth = -1;
  while (!r.atEnd()) {
    const auto t = r.readNext();
    if (t == QXmlStreamReader::StartElement) {
      out.push_back({r.namespaceUri().toString(), r.name().toString(), {}, ++depth});
    } else if (t == QXmlStreamReader::EndElement) {
      --depth;
    } else if (t == QXmlStreamReader::Characters && !r.isWhitespace() && !out.empty()) {
      out.back().text += r.text();
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return out;
}

const Element* find(const std::vector<Element>& es, const char* name) {
  for (const auto& e : es)
    if (e.name == QLatin1String(name)) return &e;
  return nullptr;
}

}  // namespace

TEST_F(Contract, RecordsWithNothingSetAreWrittenEmpty) {
  dov::Embarcador::NFe::TokenNF2 token;
  dov::Embarcador::NFe::NotaFiscalChave2 chave;
  dov::MDFe::ValePedagio2 vale;
  dov::Embarcador::NFe::CanhotoNotaFiscal2 canhoto;
  dov::Embarcador::NFe::CanhotoAvulso2 avulso;
  dov::WebService::NFe::DadosNotaFiscal2 dados;
  dov::WebService::MDFe::MDFeManual2 manual;
  dov::Embarcador::CTe::DadosAverbacao2 averbacao;
  const soap::TRemotable* objects[] = {&token, &chave, &vale, &canhoto, &avulso, &dados, &manual, &averbacao};
  for (const soap::TRemotable* o : objects) {
    const auto es = elements(soap::writeObject(*o));
    ASSERT_EQ(es.size(), 1u) << o->soapTypeInfo().cppName;
    EXPECT_EQ(es[0].name, QString::fromUtf8(o->soapTypeInfo().xmlName));
  }
}

// The manifest namespace's toll voucher is not the load namespace's.
TEST_F(Contract, TollVoucherOfTheManifestNamespace) {
  auto& reg = soap::RemClassRegistry::Instance();
  const soap::TypeInfo* mdfe = reg.findType(kMDFe, "ValePedagio");
  const soap::TypeInfo* carga = reg.findType(kCarga, "ValePedagio");
  ASSERT_TRUE(mdfe && carga);
  EXPECT_EQ(mdfe, &dov::MDFe::ValePedagio2::soapType);
  EXPECT_NE(mdfe, carga);
  EXPECT_EQ(mdfe->memberCount, 7);
  EXPECT_EQ(carga->memberCount, 8);
  // TipoCompra is the one nillable enumeration member of the invoice unit
  EXPECT_EQ(member(*mdfe, "TipoCompra")->options, 5);
  EXPECT_EQ(member(dov::Embarcador::NFe::NotaFiscalChave2::soapType, "Status")->options, 1);

  dov::MDFe::ValePedagio2 v;
  v.set_TipoCompra(de::TipoCompraValePedagio::Tag);
  v.set_QuantidadeEixos(0);
  const auto back = soap::readObject<dov::MDFe::ValePedagio2>(soap::writeObject(v));
  EXPECT_EQ(back->TipoCompra(), de::TipoCompraValePedagio::Tag);
  EXPECT_TRUE(back->QuantidadeEixos_Specified());
  EXPECT_FALSE(back->ValorValePedagio_Specified());
}

// The invoice unit names the load namespace's invoice array ArrayOfNotaFiscal2
// and the shipper's ArrayOfNotaFiscal, the other way round from the load unit.
TEST_F(Contract, InvoiceArraysByTheNamesTheInvoiceUnitGives) {
  const soap::LogEntry* carga = nullptr;
  const soap::LogEntry* nfe = nullptr;
  const auto log = soap::RegistrationLog::Instance().entries("WSNFe");
  for (const auto& e : log) {
    if (e.call != soap::Call::RegisterXSInfo) continue;
    if (e.object == &dov::WebService::Carga::ArrayOfNotaFiscal::soapType) carga = &e;
    if (e.object == &dov::Embarcador::NFe::ArrayOfNotaFiscal2::soapType) nfe = &e;
  }
  ASSERT_TRUE(carga && nfe);
  EXPECT_EQ(carga->fields, (std::vector<std::string>{"ArrayOfNotaFiscal2", kCarga, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal"}));
  EXPECT_EQ(nfe->fields, (std::vector<std::string>{"ArrayOfNotaFiscal", kNFe, "ArrayOfNotaFiscal", ""}));
  auto& reg = soap::RemClassRegistry::Instance();
  EXPECT_EQ(reg.findType(kCarga, "ArrayOfNotaFiscal"), &dov::WebService::Carga::ArrayOfNotaFiscal::soapType);
  EXPECT_EQ(reg.findType(kNFe, "ArrayOfNotaFiscal"), &dov::Embarcador::NFe::ArrayOfNotaFiscal2::soapType);
}

// A shared record is one class: every unit registers it under the same names
// and a lookup answers with its member class.
TEST_F(Contract, SharedRecordIsOneClassRegisteredByEachUnit) {
  auto& log = soap::RegistrationLog::Instance();
  for (const char* unit : {"WSNFe", "WSCTe"}) {
    SCOPED_TRACE(unit);
    std::vector<std::string> names;
    for (const auto& e : log.entries(unit))
      if (e.call == soap::Call::RegisterXSClass && std::string(e.fields[1]) == kCarga && e.fields[2].rfind("Protocolos", 0) == 0)
        names.push_back(e.fields[0] + "/" + e.fields[3]);
    EXPECT_EQ(names, (std::vector<std::string>{"Protocolos4/Protocolos", "Protocolos2/Protocolos"}));
  }
  auto& reg = soap::RemClassRegistry::Instance();
  EXPECT_EQ(reg.findType(kCarga, "Protocolos"), &dov::WebService::Carga::Protocolos4::soapType);
  EXPECT_EQ(reg.xmlNameOf(dov::WebService::Carga::Protocolos2::soapType)->name, "Protocolos");
}

TEST_F(Contract, TwoInsuranceEnumerationsAndWireNamesAsWritten) {
  dov::Embarcador::CTe::DadosAverbacao2 d;
  d.set_SeguradoraAverbacao(de::IntegradoraAverbacao::Quorum);
  d.set_NummeroBooking(QStringLiteral("B1"));
  d.set_tentativasIntegracao(0);
  auto apolice = std::make_unique<dov::Embarcador::CTe::ApoliceSeguro2>();
  apolice->set_SeguradoraAverbacao(ee::SeguradoraAverbacao::Bradesco);
  d.set_ApoliceSeguroAverbacao(std::move(apolice));
  const auto es = elements(soap::writeObject(d));
  ASSERT_TRUE(find(es, "NummeroBooking"));
  ASSERT_TRUE(find(es, "tentativasIntegracao"));
  EXPECT_EQ(find(es, "tentativasIntegracao")->text, "0");
  std::vector<QString> seguradoras;
  for (const auto& e : es)
    if (e.name == u"SeguradoraAverbacao") seguradoras.push_back(e.text);
  EXPECT_EQ(seguradoras, (std::vector<QString>{"Bradesco", "Quorum"}));  // members in wire order

  const auto back = soap::readObject<dov::Embarcador::CTe::DadosAverbacao2>(soap::writeObject(d));
  EXPECT_EQ(back->SeguradoraAverbacao(), de::IntegradoraAverbacao::Quorum);
  EXPECT_EQ(back->ApoliceSeguroAverbacao()->SeguradoraAverbacao(), ee::SeguradoraAverbacao::Bradesco);
  EXPECT_EQ(static_cast<int>(de::IntegradoraAverbacao::Quorum), static_cast<int>(ee::SeguradoraAverbacao::Bradesco));

  dov::Embarcador::Escrituracao::RetornoIntegracaoPagamento2 pagamento;
  pagamento.set_ProtolocoIntegracao(7);
  EXPECT_TRUE(find(elements(soap::writeObject(pagamento)), "ProtolocoIntegracao"));

  struct Value {
    const soap::TypeInfo* type;
    int ordinal;
    const char* wire;
  };
  const Value values[] = {
      {soap::type<ee::SituacaoFatura>, 0, "EmAntamento"},  {soap::type<ee::SituacaoFatura>, 8, "AprovacaoRejeitada"},
      {soap::type<ee::StatusTitulo>, 2, "Atrazada"},       {soap::type<ee::TipoDocumentoRetorno>, 3, "Todos"},
      {soap::type<de::StatusCCe>, 4, "Rejeicao"},          {soap::type<de::TipoCampoCCe>, 3, "Selecao"},
      {soap::type<ee::SituacaoDocumento>, 3, "Inconsistente"},
      {soap::type<ee::SituacaoAverbacaoFechamento>, 0, "Todas"},
      {soap::type<ee::ResponsavelSeguro>, 1, "Embarcador"},
  };
  for (const Value& v : values) EXPECT_STREQ(v.type->wireNames[v.ordinal], v.wire) << v.type->cppName;
}

// MDFe and MDFeAquaviario both carry a TransportadoraEmitente, of two Empresa types.
TEST_F(Contract, TwoCompanyTypesOfTheManifestRecords) {
  const auto* a = member(dov::WebService::MDFe::MDFe2::soapType, "TransportadoraEmitente");
  const auto* b = member(dov::WebService::MDFe::MDFeAquaviario2::soapType, "TransportadoraEmitente");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->type, &dov::Embarcador::Pessoas::Empresa3::soapType);
  EXPECT_EQ(b->type, &dov::Empresa4::soapType);
  EXPECT_STREQ(a->type->xmlName, b->type->xmlName);
  EXPECT_STRNE(a->type->ns, b->type->ns);

  // a waterway manifest carries a whole manifest inside it
  dov::WebService::MDFe::MDFeAquaviario2 aq;
  auto m = std::make_unique<dov::WebService::MDFe::MDFe2>();
  m->set_Chave(QStringLiteral("K"));
  m->set_StatusMDFe(de::StatusMDFe::Encerrado);
  aq.set_MDFe(std::move(m));
  const auto back = soap::readObject<dov::WebService::MDFe::MDFeAquaviario2>(soap::writeObject(aq));
  ASSERT_TRUE(back->MDFe());
  EXPECT_EQ(back->MDFe()->Chave(), "K");
  EXPECT_EQ(back->MDFe()->StatusMDFe(), de::StatusMDFe::Encerrado);
}

TEST_F(Contract, EnvelopeWithAnEnumerationPayload) {
  const QByteArray present =
      "<RetornoOfStatusMDFeCgwIm_SdB xmlns=\"" SOAP_DATA_CONTRACT_NS("ZOZ.WebService") "\">"
      "<Objeto>Encerrado</Objeto><Status>true</Status></RetornoOfStatusMDFeCgwIm_SdB>";
  const auto r = soap::readObject<zoz::RetornoOfStatusMDFeCgwIm_SdB2>(present);
  ASSERT_TRUE(r->Objeto_Specified());
  EXPECT_EQ(r->Objeto(), de::StatusMDFe::Encerrado);
  const QByteArray absent =
      "<RetornoOfStatusMDFeCgwIm_SdB xmlns=\"" SOAP_DATA_CONTRACT_NS("ZOZ.WebService") "\">"
      "<Status>false</Status></RetornoOfStatusMDFeCgwIm_SdB>";
  const auto a = soap::readObject<zoz::RetornoOfStatusMDFeCgwIm_SdB2>(absent);
  EXPECT_FALSE(a->Objeto_Specified());
  EXPECT_TRUE(a->Status_Specified());
}

TEST_F(Contract, StreamUploadWritesTheFileAsOneBase64Value) {
  static const char raw[] = "<?xml version=\"1.0\"?><nfeProc>\x00\xff</nfeProc>";
  const QByteArray file(raw, sizeof raw - 1);
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* op;
    const char* param;
  };
  const Case cases[] = {{&transport::INFe, "EnviarArquivoXMLNFe", "arquivo"},
                        {&transport::INFe, "EnviarStreamImagemCanhoto", "imagem"},
                        {&transport::ICTe, "EnviarArquivoXMLCTe", "arquivo"},
                        {&transport::IMDFe, "EnviarArquivoXMLMDFe", "arquivo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    const soap::Request req = soap::writeRequest(*c.intf, c.op, {soap::arg(file)});
    EXPECT_EQ(req.soapAction, QString("http://tempuri.org/%1/%2").arg(c.intf->name, c.op));
    const auto es = elements(req.body);
    const Element* op = find(es, c.op);
    const Element* p = find(es, c.param);
    ASSERT_TRUE(op && p);
    EXPECT_EQ(p->depth, op->depth + 1);
    EXPECT_EQ(p->text.toLatin1(), file.toBase64());
    EXPECT_EQ(QByteArray::fromBase64(p->text.toLatin1()), file);
  }
  auto& reg = soap::RemClassRegistry::Instance();
  EXPECT_EQ(reg.findType(soap::ns::Message, "StreamBody"), &transport::Message::StreamBody);
}

// Envelopes of the transport-document unit that hold an array directly in Objeto.
TEST_F(Contract, ArrayPayloadEnvelopeRoundTrip) {
  zoz::RetornoOfArrayOfSituacaoCTepIzbOyUQ2 r;
  dov::WebService::CTe::ArrayOfSituacaoCTe items;
  for (int i = 1; i <= 2; ++i) {
    auto s = std::make_unique<dov::WebService::CTe::SituacaoCTe2>();
    s->set_ChaveCTe(QString("chave%1").arg(i));
    s->set_ProtocoloCTe(i);
    s->set_SituacaoDocumento(i == 1 ? ee::SituacaoDocumento::Aprovado : ee::SituacaoDocumento::Rejeitado);
    items.push_back(std::move(s));
  }
  r.set_Objeto(std::move(items));
  r.set_Status(true);
  const QByteArray xml = soap::writeObject(r);
  const auto es = elements(xml);
  int situacoes = 0;
  const Element* objeto = find(es, "Objeto");
  ASSERT_TRUE(objeto);
  for (const auto& e : es)
    if (e.name == u"SituacaoCTe") {
      ++situacoes;
      EXPECT_EQ(e.depth, objeto->depth + 1);
      EXPECT_EQ(e.ns, kWsCTe);
    }
  EXPECT_EQ(situacoes, 2);

  const auto back = soap::readObject<zoz::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>(xml);
  ASSERT_EQ(back->Objeto().size(), 2u);
  EXPECT_EQ(back->Objeto()[1]->ChaveCTe(), "chave2");
  EXPECT_EQ(back->Objeto()[1]->SituacaoDocumento(), ee::SituacaoDocumento::Rejeitado);
  EXPECT_FALSE(back->CodigoMensagem_Specified());
  EXPECT_TRUE(back->Status());

  zoz::RetornoOfArrayOfDadosAverbacao_S2VakUsz2 empty;
  empty.set_Objeto({});
  const auto e = soap::readObject<zoz::RetornoOfArrayOfDadosAverbacao_S2VakUsz2>(soap::writeObject(empty));
  EXPECT_TRUE(e->Objeto_Specified());
  EXPECT_TRUE(e->Objeto().empty());
}

// RemoverNotaFiscal sends the load namespace's invoice, the accounting
// operations arrays of the shipper's.
TEST_F(Contract, TheTwoInvoiceTypesOnTheWire) {
  dov::WebService::Carga::NotaFiscal4 carga;
  carga.set_Chave(QStringLiteral("C1"));
  const auto es = elements(soap::writeRequest(transport::INFe, "RemoverNotaFiscal", {soap::arg(carga)}).body);
  const Element* chave = find(es, "Chave");
  ASSERT_TRUE(chave);
  EXPECT_EQ(chave->ns, kCarga);
  EXPECT_EQ(chave->text, "C1");

  dov::Embarcador::NFe::ArrayOfNotaFiscal2 notas;
  for (const char* c : {"N1", "N2"}) {
    auto n = std::make_unique<dov::Embarcador::NFe::NotaFiscal5>();
    n->set_Chave(QString::fromLatin1(c));
    notas.push_back(std::move(n));
  }
  const QString controle = QStringLiteral("42");
  const auto es2 = elements(soap::writeRequest(transport::INFe, "InformarNotasFiscaisPorNumeroControle",
                                               {soap::arg(notas), soap::arg(controle)})
                                .body);
  int items = 0;
  for (const auto& e : es2) {
    if (e.name == u"NotaFiscal") {
      ++items;
      EXPECT_EQ(e.ns, kNFe);
    }
    if (e.name == u"Chave") {
      EXPECT_EQ(e.ns, kNFe);
    }
  }
  EXPECT_EQ(items, 2);
  ASSERT_TRUE(find(es2, "NumeroControle"));
  EXPECT_EQ(find(es2, "NumeroControle")->text, "42");
}

// BuscarNotasPorNumeroCarga takes no paging inputs and is answered by a page.
TEST_F(Contract, SearchByLoadNumbersAnsweredByAPage) {
  const QByteArray resp =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<BuscarNotasPorNumeroCargaResponse xmlns=\"http://tempuri.org/\">"
      "<BuscarNotasPorNumeroCargaResult xmlns:a=\"" SOAP_DATA_CONTRACT_NS("ZOZ.WebService") "\""
      " xmlns:b=\"" SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.NFe") "\">"
      "<a:Objeto><a:Itens>"
      "<b:DadosNotaFiscal><b:Chave>K1</b:Chave><b:Numero>10</b:Numero><b:Serie>1</b:Serie></b:DadosNotaFiscal>"
      "<b:DadosNotaFiscal><b:NumeroCarga>C-2</b:NumeroCarga></b:DadosNotaFiscal>"
      "</a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto>"
      "<a:Status>true</a:Status></BuscarNotasPorNumeroCargaResult>"
      "</BuscarNotasPorNumeroCargaResponse></s:Body></s:Envelope>";
  const auto r = soap::readResult<zoz::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*>(
      transport::INFe, "BuscarNotasPorNumeroCarga", resp);
  ASSERT_TRUE(r && r->Objeto());
  const auto& page = *r->Objeto();
  EXPECT_EQ(page.NumeroTotalDeRegistro(), 2);
  ASSERT_EQ(page.Itens().size(), 2u);
  EXPECT_EQ(page.Itens()[0]->Chave(), "K1");
  EXPECT_EQ(page.Itens()[0]->Serie(), "1");
  EXPECT_FALSE(page.Itens()[1]->Numero_Specified());
  EXPECT_EQ(page.Itens()[1]->NumeroCarga(), "C-2");

  transport::SerializationArrays::ArrayOfstring numeros;
  numeros.push_back(QStringLiteral("C-2"));
  const QString vazio;
  const auto req = soap::writeRequest(transport::INFe, "BuscarNotasPorNumeroCarga",
                                      {soap::arg(numeros), soap::arg(vazio), soap::arg(vazio), soap::arg(vazio),
                                       soap::arg(vazio), soap::arg(vazio)});
  const auto es = elements(req.body);
  EXPECT_FALSE(find(es, "inicio"));
  EXPECT_FALSE(find(es, "limite"));
  ASSERT_TRUE(find(es, "string"));
  EXPECT_EQ(find(es, "string")->text, "C-2");
}

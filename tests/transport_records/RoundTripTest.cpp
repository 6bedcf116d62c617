// Deep records written and read back, compared with documents written by hand
// from the contract: member order, namespaces of nested records, item names.
#include <gtest/gtest.h>

#include <memory>

#include "tests/transport_records/RecordSupport.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "soap/Serializer.h"

namespace D = transport::Dominio::ObjetosDeValor;
namespace EE = D::Embarcador::Enumeradores;
namespace DE = transport::Dominio::Enumeradores;
using soap::TXSDecimal;

namespace {

// The namespaces of the fixtures, declared once on each root element.
#define NS_DECLS                                                                                     \
  " xmlns:d='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor'"                        \
  " xmlns:p='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas'"     \
  " xmlns:l='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade'"  \
  " xmlns:w='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService'"             \
  " xmlns:f='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota'"       \
  " xmlns:c='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga'"       \
  " xmlns:n='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe'"         \
  " xmlns:o='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido'"      \
  " xmlns:e='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe'"         \
  " xmlns:t='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe'"                    \
  " xmlns:x='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe'"         \
  " xmlns:r='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete'"       \
  " xmlns:s='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial'"      \
  " xmlns:g='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga'"       \
  " xmlns:y='http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores'" \
  " xmlns:a='http://schemas.microsoft.com/2003/10/Serialization/Arrays'"

template <class T> std::unique_ptr<T> make() { return std::make_unique<T>(); }
// The decimal keeps its text, so trailing zeros such as 600.0 or 11.750 must reappear exactly in
// the fixtures.
std::unique_ptr<TXSDecimal> dec(const char* text) { return std::make_unique<TXSDecimal>(QString::fromLatin1(text)); }
// Midnight with no zone, which the fixtures write as a T00:00:00 time part.
std::unique_ptr<soap::TXSDateTime> date(int y, int m, int d) {
  return std::make_unique<soap::TXSDateTime>(QDate(y, m, d), QTime(0, 0));
}

// Written as the fixture says, the fixture reads into an equal object, and
// what was read writes the same bytes again.
template <class T> void expectRoundTrip(const T& built, const char* fixture) {
  // Three checks: what the object writes matches the fixture, what the fixture reads writes the
  // fixture again, and what the object wrote rereads to identical bytes. The first two compare
  // canonical text, so prefixes and declarations may differ. The last compares raw bytes, so the
  // writer must be deterministic.
  const QByteArray written = soap::writeObject(built);
  // A fixture with malformed XML stops here, printing its canonical text and the error. ASSERT
  // returns from this helper only, so the calling test goes on.
  ASSERT_FALSE(records::canonicalXml(fixture).contains(QLatin1String("ERROR"))) << records::canonicalXml(fixture).toStdString();
  // On failure the raw written bytes are printed, showing the actual prefixes and member order.
  EXPECT_EQ(records::canonicalXml(written), records::canonicalXml(fixture)) << written.constData();
  const auto fromFixture = soap::readObject<T>(QByteArray(fixture));
  // Checks that the reader dropped nothing: every element of the fixture must come back out.
  EXPECT_EQ(records::canonicalXml(soap::writeObject(*fromFixture)), records::canonicalXml(fixture));
  const auto back = soap::readObject<T>(written);
  // Compares exact bytes, so any difference in order or formatting between two writes of equal
  // content fails.
  EXPECT_EQ(soap::writeObject(*back), written);
}

// A company whose bank account holder is another Pessoa2, so one record type is nested inside
// itself. Its address has a city and country from other namespaces.
std::unique_ptr<D::Embarcador::Pessoas::Pessoa2> firm() {
  namespace P = D::Embarcador::Pessoas;
  auto holder = make<P::Pessoa2>();
  holder->set_CPFCNPJ(QStringLiteral("11122233344"));
  holder->set_RazaoSocial(QStringLiteral("José da Silva"));
  holder->set_TipoPessoa(DE::TipoPessoa::Fisica);

  // Setters take unique_ptr, so each child is completed before it is moved into its parent; the
  // local is empty afterwards.
  auto bank = make<P::Banco2>();
  bank->set_CodigoBanco(QStringLiteral("001"));
  bank->set_NomeBanco(QStringLiteral("Banco do Brasil"));
  auto account = make<P::DadosBancarios2>();
  account->set_Agencia(QStringLiteral("1234"));
  account->set_Banco(std::move(bank));
  account->set_DigitoAgencia(QStringLiteral("5"));
  account->set_NumeroConta(QStringLiteral("98765-4"));
  account->set_PortadorConta(std::move(holder));
  // The enumerator is Poupanca but the fixture writes Poupança, so the wire name of a value can
  // differ from its identifier.
  account->set_TipoContaBanco(EE::TipoContaBanco::Poupanca);

  auto country = make<D::Embarcador::Localidade::Pais2>();
  country->set_CodigoPais(1058);
  country->set_NomePais(QStringLiteral("Brasil"));
  country->set_SiglaPais(QStringLiteral("BR"));
  // Localidade2 belongs to the root namespace. Inside l:Endereco its element is l:Cidade, yet its
  // own members are written with d:. A member's element takes its parent's namespace, and its
  // children take their own type's.
  auto city = make<D::Localidade2>();
  city->set_Codigo(4205407);
  city->set_Descricao(QStringLiteral("Florianópolis"));
  city->set_IBGE(4205407);
  city->set_Pais(std::move(country));
  city->set_SiglaUF(QStringLiteral("SC"));
  auto address = make<D::Embarcador::Localidade::Endereco2>();
  address->set_Bairro(QStringLiteral("Centro"));
  address->set_CEP(QStringLiteral("88010-000"));
  address->set_Cidade(std::move(city));
  address->set_Logradouro(QStringLiteral("Rua Felipe Schmidt"));
  address->set_Numero(QStringLiteral("100"));

  // Comes from the WebService namespace, so its members appear with w: inside p:MesoRegiao.
  auto meso = make<D::WebService::MesoRegiao2>();
  meso->set_CodigoIntegracao(QStringLiteral("4201"));
  meso->set_Descricao(QStringLiteral("Grande Florianópolis"));

  // set in an order unlike the wire order
  auto p = make<P::Pessoa2>();
  p->set_TipoPessoa(DE::TipoPessoa::Juridica);
  p->set_RazaoSocial(QStringLiteral("Frigorífico Boa Vista Ltda"));
  p->set_MesoRegiao(std::move(meso));
  p->set_Endereco(std::move(address));
  p->set_DadosBancarios(std::move(account));
  p->set_CPFCNPJ(QStringLiteral("12345678000190"));
  // Set to false and still written, because setting marks the member specified; the read copy
  // below checks the same flag.
  p->set_ExigeAgendamento(false);
  p->set_IndicadorIE(EE::IndicadorIE::ContribuinteICMS);
  // The fixture lists these members alphabetically, not in the order they were set above.
  return p;
}

}  // namespace

TEST(RecordRoundTrip, PersonWithAddressCityAndBankAccountHolder) {
  const char* fixture =
      "<p:Pessoa" NS_DECLS ">"
      "<p:CPFCNPJ>12345678000190</p:CPFCNPJ>"
      "<p:DadosBancarios>"
      "<p:Agencia>1234</p:Agencia>"
      "<p:Banco><p:CodigoBanco>001</p:CodigoBanco><p:NomeBanco>Banco do Brasil</p:NomeBanco></p:Banco>"
      "<p:DigitoAgencia>5</p:DigitoAgencia>"
      "<p:NumeroConta>98765-4</p:NumeroConta>"
      "<p:PortadorConta><p:CPFCNPJ>11122233344</p:CPFCNPJ><p:RazaoSocial>José da Silva</p:RazaoSocial>"
      "<p:TipoPessoa>Fisica</p:TipoPessoa></p:PortadorConta>"
      "<p:TipoContaBanco>Poupança</p:TipoContaBanco>"
      "</p:DadosBancarios>"
      "<p:Endereco>"
      "<l:Bairro>Centro</l:Bairro>"
      "<l:CEP>88010-000</l:CEP>"
      "<l:Cidade>"
      "<d:Codigo>4205407</d:Codigo><d:Descricao>Florianópolis</d:Descricao><d:IBGE>4205407</d:IBGE>"
      "<d:Pais><l:CodigoPais>1058</l:CodigoPais><l:NomePais>Brasil</l:NomePais><l:SiglaPais>BR</l:SiglaPais></d:Pais>"
      "<d:SiglaUF>SC</d:SiglaUF>"
      "</l:Cidade>"
      "<l:Logradouro>Rua Felipe Schmidt</l:Logradouro>"
      "<l:Numero>100</l:Numero>"
      "</p:Endereco>"
      "<p:ExigeAgendamento>false</p:ExigeAgendamento>"
      "<p:IndicadorIE>ContribuinteICMS</p:IndicadorIE>"
      "<p:MesoRegiao><w:CodigoIntegracao>4201</w:CodigoIntegracao>"
      "<w:Descricao>Grande Florianópolis</w:Descricao></p:MesoRegiao>"
      "<p:RazaoSocial>Frigorífico Boa Vista Ltda</p:RazaoSocial>"
      "<p:TipoPessoa>Juridica</p:TipoPessoa>"
      "</p:Pessoa>";
  const auto p = firm();
  // The same record is also read straight from the fixture below, to inspect the object graph that
  // the round trip only compares as text.
  expectRoundTrip(*p, fixture);
  const auto read = soap::readObject<D::Embarcador::Pessoas::Pessoa2>(QByteArray(fixture));
  ASSERT_NE(read->DadosBancarios(), nullptr);
  ASSERT_NE(read->DadosBancarios()->PortadorConta(), nullptr);
  EXPECT_EQ(read->DadosBancarios()->PortadorConta()->RazaoSocial(), QStringLiteral("José da Silva"));
  // Reading maps Poupança back to the Poupanca enumerator.
  EXPECT_EQ(read->DadosBancarios()->TipoContaBanco(), EE::TipoContaBanco::Poupanca);
  EXPECT_TRUE(read->ExigeAgendamento_Specified());
  // GerarCIOT is absent from the fixture, so reading leaves it unspecified.
  EXPECT_FALSE(read->GerarCIOT_Specified());
}

TEST(RecordRoundTrip, VehicleWithTwoTrailersAndADriver) {
  namespace F = D::Embarcador::Frota;
  auto driver = make<D::Embarcador::Carga::Motorista6>();
  driver->set_CPF(QStringLiteral("98765432100"));
  driver->set_Nome(QStringLiteral("João Pereira"));
  // The element name keeps the contract's lower-case tipoMotorista.
  driver->set_tipoMotorista(EE::TipoMotorista::Proprio);
  D::Embarcador::Carga::ArrayOfMotorista2 drivers;
  // Items of this array are written as c:Motorista, named and qualified after the item type rather
  // than the f: parent.
  drivers.push_back(std::move(driver));

  F::ArrayOfVeiculo2 trailers;
  for (int i = 1; i <= 2; ++i) {
    auto r = make<F::Veiculo4>();
    // Gives orders 1 and 2, and plates REB0001 and REB0002 through the %1 argument.
    r->set_OrdemReboque(i);
    r->set_Placa(QStringLiteral("REB000%1").arg(i));
    r->set_TipoVeiculo(EE::TipoVeiculo::Reboque);
    trailers.push_back(std::move(r));
  }
  // Only the first trailer has a body type, so the second one's element must be absent and its
  // flag unset when read.
  trailers[0]->set_TipoCarroceria(EE::TipoCarroceria::FechadaBau);

  F::Veiculo4 v;
  v.set_Placa(QStringLiteral("ABC1D23"));
  v.set_Motoristas(std::move(drivers));
  v.set_Reboques(std::move(trailers));
  v.set_Tara(8500);
  v.set_TipoVeiculo(EE::TipoVeiculo::Tracao);
  v.set_CapacidadeMaximaTanque(dec("600.0"));

  const char* fixture =
      "<f:Veiculo" NS_DECLS ">"
      "<f:CapacidadeMaximaTanque>600.0</f:CapacidadeMaximaTanque>"
      "<f:Motoristas><c:Motorista><c:CPF>98765432100</c:CPF><c:Nome>João Pereira</c:Nome>"
      "<c:tipoMotorista>Proprio</c:tipoMotorista></c:Motorista></f:Motoristas>"
      "<f:Placa>ABC1D23</f:Placa>"
      "<f:Reboques>"
      "<f:Veiculo><f:OrdemReboque>1</f:OrdemReboque><f:Placa>REB0001</f:Placa>"
      "<f:TipoCarroceria>FechadaBau</f:TipoCarroceria><f:TipoVeiculo>Reboque</f:TipoVeiculo></f:Veiculo>"
      "<f:Veiculo><f:OrdemReboque>2</f:OrdemReboque><f:Placa>REB0002</f:Placa>"
      "<f:TipoVeiculo>Reboque</f:TipoVeiculo></f:Veiculo>"
      "</f:Reboques>"
      "<f:Tara>8500</f:Tara>"
      "<f:TipoVeiculo>Tracao</f:TipoVeiculo>"
      "</f:Veiculo>";
  expectRoundTrip(v, fixture);
  const auto read = soap::readObject<F::Veiculo4>(QByteArray(fixture));
  // The nested Veiculo items are records of the same type as the outer vehicle.
  ASSERT_EQ(read->Reboques().size(), 2u);
  EXPECT_EQ(read->Reboques()[1]->Placa(), QStringLiteral("REB0002"));
  EXPECT_FALSE(read->Reboques()[1]->TipoCarroceria_Specified());
}

// Arrays nested in arrays, holding decimals and date-times, plus a description that needs
// escaping.
TEST(RecordRoundTrip, InvoiceWithTwoProductsAndTheirLots) {
  namespace N = D::Embarcador::NFe;
  namespace O = D::Embarcador::Pedido;
  O::ArrayOfProduto products;
  for (int i = 0; i < 2; ++i) {
    N::ArrayOfLote lots;
    // k <= i gives product 0 one lot and product 1 two.
    for (int k = 0; k <= i; ++k) {
      auto lot = make<N::Lote2>();
      // The day is offset by k, so the two lots of product 1 carry different dates.
      lot->set_DataFabricacao(date(2026, 11, 20 + k));
      lot->set_DataValidade(date(2027, 2, 20 + k));
      // Gives lot numbers L0-0, L1-0 and L1-1.
      lot->set_NumeroLote(QStringLiteral("L%1-%2").arg(i).arg(k));
      // Only the first lot of each product gets 7.25, so product 1's lots read 7.25 and 4.5.
      lot->set_QuantidadeLote(dec(k ? "4.5" : "7.25"));
      lots.push_back(std::move(lot));
    }
    auto pr = make<O::Produto3>();
    pr->set_Codigo(10 + i);
    // <, > and & must be written as &lt;, &gt; and &amp;. canonicalXml compares the decoded text,
    // while the byte check in expectRoundTrip needs the same escaping on each write.
    pr->set_DescricaoProduto(i ? QStringLiteral("Picanha resfriada") : QStringLiteral("Costela <bovina> & cia"));
    pr->set_ProdutoLotes(std::move(lots));
    pr->set_Quantidade(dec(i ? "4.5" : "7.25"));
    pr->set_ValorUnitario(dec(i ? "89.90" : "35.00"));
    products.push_back(std::move(pr));
  }
  N::NotaFiscal5 nf;
  nf.set_Chave(QStringLiteral("42261212345678000190550010000043211000043210"));
  // A plain string in this record, so no date formatting applies.
  nf.set_DataEmissao(QStringLiteral("15/12/2026"));
  nf.set_Numero(4321);
  nf.set_PesoBruto(dec("11.750"));
  // Products are written as o:Produto under n:Produtos, and each product's lots switch back to
  // n:Lote inside o:ProdutoLotes.
  nf.set_Produtos(std::move(products));
  nf.set_Serie(QStringLiteral("1"));
  nf.set_Valor(dec("658.30"));

  const char* fixture =
      "<n:NotaFiscal" NS_DECLS ">"
      "<n:Chave>42261212345678000190550010000043211000043210</n:Chave>"
      "<n:DataEmissao>15/12/2026</n:DataEmissao>"
      "<n:Numero>4321</n:Numero>"
      "<n:PesoBruto>11.750</n:PesoBruto>"
      "<n:Produtos>"
      "<o:Produto><o:Codigo>10</o:Codigo><o:DescricaoProduto>Costela &lt;bovina&gt; &amp; cia</o:DescricaoProduto>"
      "<o:ProdutoLotes>"
      "<n:Lote><n:DataFabricacao>2026-11-20T00:00:00</n:DataFabricacao>"
      "<n:DataValidade>2027-02-20T00:00:00</n:DataValidade><n:NumeroLote>L0-0</n:NumeroLote>"
      "<n:QuantidadeLote>7.25</n:QuantidadeLote></n:Lote>"
      "</o:ProdutoLotes>"
      "<o:Quantidade>7.25</o:Quantidade><o:ValorUnitario>35.00</o:ValorUnitario></o:Produto>"
      "<o:Produto><o:Codigo>11</o:Codigo><o:DescricaoProduto>Picanha resfriada</o:DescricaoProduto>"
      "<o:ProdutoLotes>"
      "<n:Lote><n:DataFabricacao>2026-11-20T00:00:00</n:DataFabricacao>"
      "<n:DataValidade>2027-02-20T00:00:00</n:DataValidade><n:NumeroLote>L1-0</n:NumeroLote>"
      "<n:QuantidadeLote>7.25</n:QuantidadeLote></n:Lote>"
      "<n:Lote><n:DataFabricacao>2026-11-21T00:00:00</n:DataFabricacao>"
      "<n:DataValidade>2027-02-21T00:00:00</n:DataValidade><n:NumeroLote>L1-1</n:NumeroLote>"
      "<n:QuantidadeLote>4.5</n:QuantidadeLote></n:Lote>"
      "</o:ProdutoLotes>"
      "<o:Quantidade>4.5</o:Quantidade><o:ValorUnitario>89.90</o:ValorUnitario></o:Produto>"
      "</n:Produtos>"
      "<n:Serie>1</n:Serie>"
      "<n:Valor>658.30</n:Valor>"
      "</n:NotaFiscal>";
  expectRoundTrip(nf, fixture);
  const auto read = soap::readObject<N::NotaFiscal5>(QByteArray(fixture));
  ASSERT_EQ(read->Produtos().size(), 2u);
  ASSERT_EQ(read->Produtos()[1]->ProdutoLotes().size(), 2u);
  // text() returns the decimal's stored text, so 4.5 is compared as written.
  EXPECT_EQ(read->Produtos()[1]->ProdutoLotes()[1]->QuantidadeLote()->text(), QStringLiteral("4.5"));
  EXPECT_EQ(read->Produtos()[0]->ValorUnitario()->text(), QStringLiteral("35.00"));
}

TEST(RecordRoundTrip, WebServiceTransportDocumentWithComponentsDocumentsAndObservations) {
  namespace X = D::WebService::CTe;
  namespace R = D::Embarcador::Frete;
  R::ArrayOfComponenteAdicional components;
  // One row per freight component, turned into a ComponenteAdicional2 by the loop below.
  struct Comp {
    const char* code;
    const char* text;
    EE::TipoComponenteFrete type;
    const char* value;
  };
  for (const Comp& c : {Comp{"PED", "Pedágio", EE::TipoComponenteFrete::PEDAGIO, "45.00"},
                        Comp{"DES", "Descarga", EE::TipoComponenteFrete::DESCARGA, "120.00"}}) {
    auto k = make<R::Componente2>();
    k->set_CodigoIntegracao(QString::fromUtf8(c.code));
    k->set_Descricao(QString::fromUtf8(c.text));
    k->set_TipoComponenteFrete(c.type);
    auto a = make<R::ComponenteAdicional2>();
    a->set_Componente(std::move(k));
    // True only for the PEDAGIO row, so the fixture has one true and one false, both written
    // because both were set.
    a->set_IncluirBaseCalculoICMS(c.type == EE::TipoComponenteFrete::PEDAGIO);
    a->set_ValorComponente(dec(c.value));
    components.push_back(std::move(a));
  }
  auto freight = make<R::FreteValor2>();
  freight->set_ComponentesAdicionais(std::move(components));
  freight->set_FreteProprio(dec("1200.00"));
  // Equals 1200.00 plus the components 45.00 and 120.00; nothing here checks the sum.
  freight->set_ValorTotalAReceber(dec("1365.00"));

  X::ArrayOfDocumentosCTe documents;
  for (int i = 0; i < 2; ++i) {
    auto d = make<X::DocumentosCTe2>();
    // The loop index is appended, so the two keys differ only in their last digit.
    d->set_ChaveNFe(QStringLiteral("4226121234567800019055001000004321100004321%1").arg(i));
    // Only the first document has Serie, so the second is written without it.
    if (i == 0) d->set_Serie(QStringLiteral("1"));
    documents.push_back(std::move(d));
  }
  D::CTe::ArrayOfObservacao2 observations;
  auto obs = make<D::CTe::Observacao4>();
  // Holds a degree sign, so non-ASCII text must survive both writing and reading.
  obs->set_Descricao(QStringLiteral("Carga refrigerada a -18 °C"));
  obs->set_Identificador(QStringLiteral("TEMP"));
  observations.push_back(std::move(obs));

  X::CTe4 cte;
  cte.set_Chave(QStringLiteral("42261212345678000190570010000010011000010010"));
  cte.set_Documentos(std::move(documents));
  cte.set_FlagIsendoContribuicoes(false);
  cte.set_InticativoRetencaoIss(true);
  cte.set_Numero(1001);
  cte.set_ObservacoesContribuinte(std::move(observations));
  // Integer items are written as a:int in the serialization arrays namespace.
  cte.set_ProtocolosDePedidos(transport::SerializationArrays::ArrayOfint{55, 56});
  // Serie is an int in this CTe record; the Embarcador CTe record in the next test sets it as a
  // string.
  cte.set_Serie(1);
  cte.set_SituacaoCTeSefaz(EE::SituacaoCTeSefaz::Autorizada);
  cte.set_TipoModal(EE::TipoModal::Rodoviario);
  cte.set_ValorFrete(std::move(freight));
  cte.set_ValorTotalMercadoria(dec("35000.00"));

  const char* fixture =
      "<x:CTe" NS_DECLS ">"
      "<x:Chave>42261212345678000190570010000010011000010010</x:Chave>"
      "<x:Documentos>"
      "<x:DocumentosCTe><x:ChaveNFe>42261212345678000190550010000043211000043210</x:ChaveNFe>"
      "<x:Serie>1</x:Serie></x:DocumentosCTe>"
      "<x:DocumentosCTe><x:ChaveNFe>42261212345678000190550010000043211000043211</x:ChaveNFe></x:DocumentosCTe>"
      "</x:Documentos>"
      "<x:FlagIsendoContribuicoes>false</x:FlagIsendoContribuicoes>"
      "<x:InticativoRetencaoIss>true</x:InticativoRetencaoIss>"
      "<x:Numero>1001</x:Numero>"
      "<x:ObservacoesContribuinte><t:Observacao><t:Descricao>Carga refrigerada a -18 °C</t:Descricao>"
      "<t:Identificador>TEMP</t:Identificador></t:Observacao></x:ObservacoesContribuinte>"
      "<x:ProtocolosDePedidos><a:int>55</a:int><a:int>56</a:int></x:ProtocolosDePedidos>"
      "<x:Serie>1</x:Serie>"
      "<x:SituacaoCTeSefaz>Autorizada</x:SituacaoCTeSefaz>"
      "<x:TipoModal>Rodoviario</x:TipoModal>"
      "<x:ValorFrete>"
      "<r:ComponentesAdicionais>"
      "<r:ComponenteAdicional><r:Componente><r:CodigoIntegracao>PED</r:CodigoIntegracao>"
      "<r:Descricao>Pedágio</r:Descricao><r:TipoComponenteFrete>PEDAGIO</r:TipoComponenteFrete></r:Componente>"
      "<r:IncluirBaseCalculoICMS>true</r:IncluirBaseCalculoICMS><r:ValorComponente>45.00</r:ValorComponente>"
      "</r:ComponenteAdicional>"
      "<r:ComponenteAdicional><r:Componente><r:CodigoIntegracao>DES</r:CodigoIntegracao>"
      "<r:Descricao>Descarga</r:Descricao><r:TipoComponenteFrete>DESCARGA</r:TipoComponenteFrete></r:Componente>"
      "<r:IncluirBaseCalculoICMS>false</r:IncluirBaseCalculoICMS><r:ValorComponente>120.00</r:ValorComponente>"
      "</r:ComponenteAdicional>"
      "</r:ComponentesAdicionais>"
      "<r:FreteProprio>1200.00</r:FreteProprio>"
      "<r:ValorTotalAReceber>1365.00</r:ValorTotalAReceber>"
      "</x:ValorFrete>"
      "<x:ValorTotalMercadoria>35000.00</x:ValorTotalMercadoria>"
      "</x:CTe>";
  // Only the round trip is checked; the nested component records appear under r: within
  // x:ValorFrete.
  expectRoundTrip(cte, fixture);
}

TEST(RecordRoundTrip, LoadIntegrationWithOrderDriverVehicleInvoiceAndTransportDocument) {
  namespace G = D::Embarcador::Carga;
  // Each member set below is a different kind of nested value: single records, arrays of records,
  // an enum array, a string array and a 64-bit integer.
  D::WebService::Carga::CargaIntegracao2 load;

  auto branch = make<D::Embarcador::Filial::Filial4>();
  branch->set_CodigoIntegracao(QStringLiteral("FIL-01"));
  // Filial4 members are written with s: inside g:Filial.
  load.set_Filial(std::move(branch));

  auto driver = make<G::Motorista6>();
  driver->set_Ativo(true);
  driver->set_Nome(QStringLiteral("Ana Souza"));
  G::ArrayOfMotorista2 drivers;
  drivers.push_back(std::move(driver));
  load.set_Motoristas(std::move(drivers));

  auto nf = make<D::Embarcador::NFe::NotaFiscal5>();
  nf->set_Numero(4321);
  D::Embarcador::NFe::ArrayOfNotaFiscal2 invoices;
  invoices.push_back(std::move(nf));
  load.set_NotasFiscais(std::move(invoices));

  // This CTe3 comes from Embarcador.CTe, so its items are e:CTe, unlike the x:CTe of the previous
  // test.
  auto cte = make<D::Embarcador::CTe::CTe3>();
  cte->set_Numero(1001);
  cte->set_Serie(QStringLiteral("1"));
  D::Embarcador::CTe::ArrayOfCTe ctes;
  ctes.push_back(std::move(cte));
  load.set_CTes(std::move(ctes));

  auto vehicle = make<D::Embarcador::Frota::Veiculo4>();
  vehicle->set_Placa(QStringLiteral("ABC1D23"));
  load.set_Veiculo(std::move(vehicle));

  load.set_NumeroCarga(QStringLiteral("C-77"));
  load.set_NumeroPedidoEmbarcador(QStringLiteral("P-1001"));
  // 2^53 + 1, which a double cannot hold exactly, so reading back the same value shows it is not
  // rounded through floating point.
  load.set_ProtocoloCotacao(9007199254740993LL);
  // Enumeration items are written as y:DiaSemana, in the enumerations namespace.
  load.set_DiasRestricaoEntrega(EE::ArrayOfDiaSemana{EE::DiaSemana::Sabado, EE::DiaSemana::Domingo});
  // The empty second seal is still written as an empty a:string, so the array keeps two items.
  load.set_Lacres(transport::SerializationArrays::ArrayOfstring{QStringLiteral("L1"), QString()});
  load.set_ExecaoCab(false);
  load.set_TipoServicoCarga(EE::TipoServicoCarga::Redespacho);

  const char* fixture =
      "<g:CargaIntegracao" NS_DECLS ">"
      "<g:CTes><e:CTe><e:Numero>1001</e:Numero><e:Serie>1</e:Serie></e:CTe></g:CTes>"
      "<g:DiasRestricaoEntrega><y:DiaSemana>Sabado</y:DiaSemana><y:DiaSemana>Domingo</y:DiaSemana>"
      "</g:DiasRestricaoEntrega>"
      "<g:ExecaoCab>false</g:ExecaoCab>"
      "<g:Filial><s:CodigoIntegracao>FIL-01</s:CodigoIntegracao></g:Filial>"
      "<g:Lacres><a:string>L1</a:string><a:string></a:string></g:Lacres>"
      "<g:Motoristas><c:Motorista><c:Ativo>true</c:Ativo><c:Nome>Ana Souza</c:Nome></c:Motorista></g:Motoristas>"
      "<g:NotasFiscais><n:NotaFiscal><n:Numero>4321</n:Numero></n:NotaFiscal></g:NotasFiscais>"
      "<g:NumeroCarga>C-77</g:NumeroCarga>"
      "<g:NumeroPedidoEmbarcador>P-1001</g:NumeroPedidoEmbarcador>"
      "<g:ProtocoloCotacao>9007199254740993</g:ProtocoloCotacao>"
      "<g:TipoServicoCarga>Redespacho</g:TipoServicoCarga>"
      "<g:Veiculo><f:Placa>ABC1D23</f:Placa></g:Veiculo>"
      "</g:CargaIntegracao>";
  expectRoundTrip(load, fixture);
  const auto read = soap::readObject<D::WebService::Carga::CargaIntegracao2>(QByteArray(fixture));
  EXPECT_EQ(read->ProtocoloCotacao(), 9007199254740993LL);
  // QString compares null and empty as equal, so this does not tell whether the empty item reads
  // back null or empty.
  EXPECT_EQ(read->Lacres(), (transport::SerializationArrays::ArrayOfstring{QStringLiteral("L1"), QString()}));
  // Never set and absent from the fixture, so it stays unspecified after reading.
  EXPECT_FALSE(read->AcondicionamentoCarga_Specified());
}

TEST(RecordRoundTrip, RecordWithNothingSetIsAnEmptyElement) {
  D::WebService::Carga::CargaIntegracao2 empty;
  // An object with nothing set writes only its root. NS_DECLS here just binds g:, since the other
  // declarations vanish in canonical form.
  EXPECT_EQ(records::canonicalXml(soap::writeObject(empty)),
            records::canonicalXml("<g:CargaIntegracao" NS_DECLS "/>"));
}

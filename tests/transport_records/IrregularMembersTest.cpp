// Members whose type or name is not what the pattern would suggest, and the
// records that share an XML name told apart by namespace.
#include <gtest/gtest.h>

#include <string>

#include "tests/transport_records/RecordSupport.h"
#include "services/transport/contract/CargaMontagemCarga.h"
#include "services/transport/contract/CargaResumo.h"
#include "services/transport/contract/CarregamentoEncaixeRetira.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorDocumentos.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/RestUnilever.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceCargaCancelamento.h"
#include "services/transport/contract/WebServiceGestaoPatio.h"
#include "services/transport/contract/WebServiceRest.h"
#include "soap/Namespaces.h"
#include "soap/RemClassRegistry.h"

using soap::Kind;
namespace D = transport::Dominio::ObjetosDeValor;

namespace {

// Turns a member's Kind into the lowercase word the table below uses, so each expected kind can be
// written as plain text and a mismatch prints as a readable word instead of an enum value.
const char* kindName(Kind k) {
  switch (k) {
    case Kind::String: return "string";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Boolean: return "boolean";
    case Kind::Double: return "double";
    case Kind::Decimal: return "decimal";
    case Kind::DateTime: return "dateTime";
    case Kind::AnyType: return "anyType";
    case Kind::Complex: return "complex";
    case Kind::Array: return "array";
    case Kind::Enumeration: return "enumeration";
    // Any kind not listed here comes back as "other", which no row expects, so a member of an
    // unlisted kind fails the kind check visibly instead of matching by accident.
    default: return "other";
  }
}

// "path:XmlName" of a member's type; for arrays of the item type; built-ins by name.
std::string typeOfMember(const soap::MemberInfo& m) {
  // For an Array member the type checked is the item type, not the array class, so a "Reboques"
  // row names Veiculo rather than an ArrayOf type. m.type is dereferenced without a check, and so
  // is item for arrays; both must be set for every member a row names.
  const soap::TypeInfo* t = m.kind == Kind::Array ? m.type->item : m.type;
  // Built-in types carry no namespace path and are compared by bare XML name, which is why rows
  // such as "dateTime" give the same word for kind and type.
  if (t->typeKind == soap::TypeKind::Builtin) return t->xmlName;
  // Complex and enumeration types are written as path, a colon, then the XML name; for Pessoa2's
  // MesoRegiao this gives "Dominio.ObjetosDeValor.WebService:MesoRegiao", the exact text the table
  // holds.
  return records::pathOf(*t) + ':' + t->xmlName;
}

}  // namespace

// Each row fixes one member's kind, type and options exactly as the type information reports them.
// The rows collect members where the name alone would mislead, such as "Serie" being int in CTe4
// but string in CTeAnterior2, "Emitente" being a double, or "Cidades" being an array of anyType.
TEST(IrregularMembers, KindTypeAndOptionsAsTheContractGivesThem) {
  // owner and memberClass-style fields hold references to the generated soapType statics, so the
  // table can name them directly without copying them.
  struct Case {
    const soap::TypeInfo& owner;
    const char* member;
    const char* kind;
    const char* type;  // "path:XmlName" or the built-in name
    // Compared with plain integer equality, so a member whose options value differs in any way
    // fails its row; the table only uses 1 and 5.
    int options;
  };
  // Member names are passed to records::findMember exactly as written, odd spellings included, so
  // a row's member text must match the name the owner's type information carries.
  const Case cases[] = {
      // an enumeration beside a complex member of the same name in one namespace
      {D::WebService::Rest::Unilever::Stage2::soapType, "TipoPercurso", "enumeration",
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores:Vazio", 1},
      {D::WebService::Rest::Unilever::Pedido5::soapType, "TipoPercurso", "complex",
       "Dominio.ObjetosDeValor.WebService:TipoPercurso", 5},
      {D::WebService::Rest::Unilever::Stage2::soapType, "Expedidor", "complex", "Dominio.ObjetosDeValor:Cliente", 5},
      {D::WebService::CargaCancelamento::EnvioCancelamentoCTe2::soapType, "Cancelado", "string", "string", 5},
      {D::WebService::CargaCancelamento::EnvioCancelamentoCTe2::soapType, "DataRetornoSefaz", "dateTime", "dateTime", 5},
      {D::WebService::CargaCancelamento::CargaCancelamento3::soapType, "DataCancelamento", "dateTime", "dateTime", 5},
      {D::Embarcador::NFe::NotaFiscal5::soapType, "TipoCarga", "complex",
       "Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador", 5},
      {D::Embarcador::NFe::NotaFiscal5::soapType, "TipoDeCarga", "string", "string", 5},
      {D::Embarcador::NFe::NotaFiscal5::soapType, "TipoOperacao", "string", "string", 5},
      {D::Embarcador::NFe::NotaFiscal5::soapType, "ModeloVeicular", "string", "string", 5},
      {D::Embarcador::NFe::NotaFiscal5::soapType, "DataEmissao", "string", "string", 5},
      {D::WebService::Rest::Veiculo3::soapType, "Reboques", "array", "Dominio.ObjetosDeValor.WebService.Rest:Veiculo", 5},
      // transport documents
      {D::Embarcador::CTe::QuantidadeCarga2::soapType, "Unidade", "enumeration", "Dominio.Enumeradores:UnidadeMedida", 1},
      {D::Embarcador::CTe::QuantidadeCarga2::soapType, "UnidadeMedida", "complex",
       "Dominio.ObjetosDeValor.Embarcador.CTe:UnidadeMedida", 5},
      {D::Embarcador::CTe::ModalRodoviario2::soapType, "DataEntrega", "string", "string", 5},
      {D::Embarcador::CTe::ModalRodoviario2::soapType, "Motoristas", "array", "Dominio.ObjetosDeValor:Motorista", 5},
      {D::Embarcador::CTe::CTeSubstituicao2::soapType, "Emitente", "double", "double", 1},
      {D::Embarcador::CTe::ModalFerroviarioFerrovia2::soapType, "Ferrovia", "double", "double", 1},
      {D::Embarcador::CTe::CTe3::soapType, "NFEs", "array", "Dominio.ObjetosDeValor.Embarcador.CTe:NFe", 5},
      {D::Embarcador::CTe::CTe3::soapType, "DataCancelamento", "dateTime", "dateTime", 5},
      {D::WebService::CTe::CTe4::soapType, "Serie", "int", "int", 1},
      {D::WebService::CTe::CTeAnterior2::soapType, "Serie", "string", "string", 5},
      {D::WebService::CTe::CTeAnteriorNota2::soapType, "Serie", "string", "string", 5},
      {D::WebService::CTe::CTe4::soapType, "InticativoRetencaoIss", "boolean", "boolean", 1},
      {D::WebService::CTe::CTe4::soapType, "FlagIsendoContribuicoes", "boolean", "boolean", 1},
      {D::WebService::CTe::CTe4::soapType, "ObservacoesContribuinte", "array", "Dominio.ObjetosDeValor.CTe:Observacao", 5},
      // loads and orders
      {D::WebService::Carga::Pedido7::soapType, "EmpresaResponsavel", "complex", "Dominio.ObjetosDeValor:Empresa", 5},
      {D::WebService::Carga::Pedido7::soapType, "TransportadoraEmitente", "complex", "Dominio.ObjetosDeValor:Empresa", 5},
      {D::WebService::Carga::Pedido7::soapType, "TransportadoraEmitentePedido", "complex",
       "Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa", 5},
      {D::WebService::Carga::Pedido7::soapType, "TipoRateio", "enumeration",
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmissaoCTeDocumentos", 1},
      {D::WebService::Carga::Pedido7::soapType, "ExecaoCap", "boolean", "boolean", 5},
      {D::WebService::Carga::Pedido7::soapType, "NotasFiscais", "array", "Dominio.ObjetosDeValor.WebService.Carga:NotaFiscal", 5},
      {D::WebService::Carga::Pedido7::soapType, "Produtos", "array",
       "Dominio.ObjetosDeValor.Embarcador.Carga:CargaPedidoProduto", 5},
      {D::WebService::Carga::Pedido7::soapType, "ProdutosPedido", "array", "Dominio.ObjetosDeValor.Embarcador.Pedido:Produto", 5},
      {D::WebService::Carga::ValePedagio2::soapType, "TipoIntegradora", "enumeration",
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoIntegracao", 1},
      {D::WebService::Carga::NotaFiscal4::soapType, "DataEmissao", "dateTime", "dateTime", 1},
      {D::WebService::Carga::CargaCancelamento4::soapType, "UsuarioVuradorerirav", "string", "string", 5},
      {D::WebService::Carga::CargaIntegracao2::soapType, "ExecaoCab", "boolean", "boolean", 5},
      {D::WebService::Carga::CargaIntegracao2::soapType, "CTes", "array", "Dominio.ObjetosDeValor.Embarcador.CTe:CTe", 5},
      {D::WebService::Carga::CargaIntegracao2::soapType, "BlocosCarregamento", "array",
       "Dominio.ObjetosDeValor.Embarcador.Carga:BlocoCarregamento", 5},
      {D::WebService::Carga::CargaIntegracao2::soapType, "DiasRestricaoEntrega", "array",
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores:DiaSemana", 5},
      {D::WebService::Carga::CargaIntegracao2::soapType, "ProtocoloCotacao", "long", "long", 1},
      // persons, places, finance
      {D::Embarcador::Localidade::Endereco2::soapType, "Cidade", "complex", "Dominio.ObjetosDeValor:Localidade", 5},
      {D::Embarcador::Localidade::Endereco2::soapType, "Latitude", "string", "string", 5},
      {D::Embarcador::Frota::Veiculo4::soapType, "CentroResultado", "complex",
       "Dominio.ObjetosDeValor.Embarcador.Financeiro:CentroResultado", 5},
      {D::Embarcador::Frota::Veiculo4::soapType, "Reboques", "array", "Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo", 5},
      {D::Embarcador::Pessoas::Empresa3::soapType, "Ativo", "boolean", "boolean", 5},
      {D::Embarcador::Pessoas::Pessoa2::soapType, "ExigirNumeroNumeroReferenciaCliente", "boolean", "boolean", 1},
      {D::Embarcador::Pessoas::Pessoa2::soapType, "MesoRegiao", "complex", "Dominio.ObjetosDeValor.WebService:MesoRegiao", 5},
      {D::Embarcador::Pessoas::DadosBancarios2::soapType, "PortadorConta", "complex",
       "Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa", 5},
      {D::Embarcador::Pessoas::GrupoPessoa2::soapType, "TiposOperacaoes", "array",
       "Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao", 5},
      {D::Embarcador::Carga::Container2::soapType, "DencidadeProduto", "decimal", "decimal", 1},
      {D::Embarcador::Carga::Carregamento3::soapType, "BlocosPedidosCarregamento", "array",
       "Dominio.ObjetosDeValor.Embarcador.Pedido:BlocosPedidosCarregamento", 5},
      {D::Cliente2::soapType, "Cidades", "array", "anyType", 5},
      {D::Cliente2::soapType, "Codigo", "double", "double", 1},
      {D::Empresa4::soapType, "Inscricao_ST", "string", "string", 5},
      {D::Embarcador::Financeiro::Justificativa2::soapType, "CodigoIntegradao", "string", "string", 5},
      {D::Embarcador::Frete::FreteRota2::soapType, "rotaSemFrete", "anyType", "anyType", 5},
      {D::Embarcador::Frete::FreteRota2::soapType, "situacao", "enumeration",
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoRetornoFreteRota", 1},
      {D::Embarcador::Documentos::Protocolos3::soapType, "Protocolo", "long", "long", 1},
      {D::Embarcador::Logistica::Fronteira2::soapType, "FronteiraOutroLado", "complex",
       "Dominio.ObjetosDeValor.Embarcador.Logistica:Fronteira", 5},
  };
  for (const Case& c : cases) {
    // Every failure inside the loop is tagged "Owner.Member" from the owner's cppName, so a
    // failing row in this long table can be found without counting entries.
    SCOPED_TRACE(std::string(c.owner.cppName) + '.' + c.member);
    const soap::MemberInfo* m = records::findMember(c.owner, c.member);
    // An ASSERT inside a loop returns from the whole test, so one missing member stops the check
    // of every row after it; the dereferences below need m to be non-null.
    ASSERT_NE(m, nullptr);
    // EXPECT_STREQ compares the text, because kindName returns a const char*; EXPECT_EQ would
    // compare pointer values and fail even when the words match.
    EXPECT_STREQ(kindName(m->kind), c.kind);
    // typeOfMember returns a std::string, so EXPECT_EQ compares its contents against the row's C
    // string.
    EXPECT_EQ(typeOfMember(*m), c.type);
    EXPECT_EQ(m->options, c.options);
  }
}

// Several types share an XML name in different namespaces: each is its own
// class, and a lookup by namespace and name finds the member class of that
// namespace, never the element class.
TEST(IrregularMembers, SameXmlNameToldApartByNamespace) {
  // Every type of every namespace is registered one at a time before any lookup. findType and
  // xmlNameOf below can only resolve classes that are already registered, and both the member and
  // the element class of each row must be present.
  for (records::TypeList ns : records::allNamespaces())
    for (const soap::TypeInfo* t : ns) soap::registerTypes({t});
  // The lookups below rely on registerTypes having filled this same registry instance.
  auto& reg = soap::RemClassRegistry::Instance();
  // memberClass is what a lookup by namespace and XML name must return. elementClass is a second
  // class that reports the same namespace and XML name and has the member class as its base.
  struct Case {
    const char* path;
    const char* xml;
    const soap::TypeInfo& memberClass;
    const soap::TypeInfo& elementClass;
  };
  // One XML name recurs across namespaces, as "Pedido" does in four, and each row pins which
  // classes belong to one namespace.
  const Case cases[] = {
      {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", D::WebService::Carga::Pedido7::soapType,
       D::WebService::Carga::Pedido3::soapType},
      {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido", D::WebService::Carga::Resumo::Pedido6::soapType,
       D::WebService::Carga::Resumo::Pedido2::soapType},
      {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido",
       D::WebService::Carregamento::EncaixeRetira::Pedido8::soapType,
       D::WebService::Carregamento::EncaixeRetira::Pedido4::soapType},
      {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Pedido", D::WebService::Rest::Unilever::Pedido5::soapType,
       D::WebService::Rest::Unilever::Pedido::soapType},
      {"Dominio.ObjetosDeValor", "Motorista", D::Motorista5::soapType, D::Motorista2::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", D::Embarcador::Carga::Motorista6::soapType,
       D::Embarcador::Carga::Motorista3::soapType},
      {"Dominio.ObjetosDeValor.WebService.Rest", "Motorista", D::WebService::Rest::Motorista4::soapType,
       D::WebService::Rest::Motorista::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", D::Embarcador::CTe::CTe3::soapType,
       D::Embarcador::CTe::CTe2::soapType},
      {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", D::WebService::CTe::CTe4::soapType,
       D::WebService::CTe::CTe::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", D::Embarcador::CTe::UnidadeMedida3::soapType,
       D::Embarcador::CTe::UnidadeMedida::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", D::Embarcador::CTe::Observacao3::soapType,
       D::Embarcador::CTe::Observacao2::soapType},
      {"Dominio.ObjetosDeValor.CTe", "Observacao", D::CTe::Observacao4::soapType, D::CTe::Observacao::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", D::Embarcador::Frota::Veiculo4::soapType,
       D::Embarcador::Frota::Veiculo2::soapType},
      {"Dominio.ObjetosDeValor.WebService.Rest", "Veiculo", D::WebService::Rest::Veiculo3::soapType,
       D::WebService::Rest::Veiculo::soapType},
      {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", D::WebService::Carga::Protocolos4::soapType,
       D::WebService::Carga::Protocolos2::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos", D::Embarcador::Documentos::Protocolos3::soapType,
       D::Embarcador::Documentos::Protocolos::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento", D::Embarcador::Carga::BlocoCarregamento4::soapType,
       D::Embarcador::Carga::BlocoCarregamento2::soapType},
      {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento",
       D::Embarcador::Carga::MontagemCarga::BlocoCarregamento3::soapType,
       D::Embarcador::Carga::MontagemCarga::BlocoCarregamento::soapType},
  };
  for (const Case& c : cases) {
    // Rows store only the dotted path, and the full namespace is DataContractBase followed by that
    // path. The same string is used both to look up the type and to check the reverse mapping.
    const std::string ns = std::string(soap::ns::DataContractBase) + c.path;
    SCOPED_TRACE(ns + ' ' + c.xml);
    // The result is compared by address to the member class's TypeInfo. The element class also
    // maps to this namespace and name, but must never be the one returned.
    EXPECT_EQ(reg.findType(ns, c.xml), &c.memberClass);
    // xmlNameOf returns an optional; the ASSERT below must pass before back is dereferenced, and a
    // failure there ends the test.
    const auto back = reg.xmlNameOf(c.elementClass);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ns, ns);
    EXPECT_EQ(back->name, c.xml);
    // The element class is tied to its member class by its base pointer, which is why the two can
    // share an XML name yet still be told apart.
    EXPECT_EQ(c.elementClass.base, &c.memberClass);
  }
  // the arrays of the four orders share one XML name, each in its own namespace
  struct ArrayCase {
    // Dotted path that is appended to DataContractBase to form the namespace of one ArrayOfPedido
    // type.
    const char* path;
    // The array type that a lookup of "ArrayOfPedido" in that namespace must return by address.
    const soap::TypeInfo& array;
  };
  // Rows for the four order arrays, each in the namespace of its own Pedido row above.
  const ArrayCase arrays[] = {
      {"Dominio.ObjetosDeValor.WebService.Carga", D::WebService::Carga::ArrayOfPedido::soapType},
      {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", D::WebService::Rest::Unilever::ArrayOfPedido2::soapType},
      {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", D::WebService::Carga::Resumo::ArrayOfPedido3::soapType},
      {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
       D::WebService::Carregamento::EncaixeRetira::ArrayOfPedido4::soapType},
  };
  // Each ArrayOfPedido must resolve within its own namespace, and every one of them names its
  // items "Pedido". The namespace is appended to the failure message itself rather than set
  // through SCOPED_TRACE.
  for (const ArrayCase& a : arrays) {
    const std::string ns = std::string(soap::ns::DataContractBase) + a.path;
    // This lookup is found only because the registration loop at the start of the test has already
    // registered every array type.
    EXPECT_EQ(reg.findType(ns, "ArrayOfPedido"), &a.array) << ns;
    // EXPECT_STREQ compares itemName as text, so it passes even when the strings are different
    // objects.
    EXPECT_STREQ(a.array.itemName, "Pedido");
  }
  // the yard-stage array is the type of no member: its item name is the parameter's
  EXPECT_STREQ(transport::Dominio::ObjetosDeValor::WebService::GestaoPatio::ArrayOfAtualizacaoStatusEtapa::soapType.xmlName,
               "ArrayOfAtualizacaoStatusEtapa");
}

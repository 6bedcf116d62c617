// The record types per group of namespaces, their members by kind and
// options as the committed contract listing holds them, and the shape every
// record class shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "tests/support/Listing.h"
#include "tests/transport_records/RecordSupport.h"
#include "services/transport/contract/CargaAgrupamento.h"
#include "services/transport/contract/CargaMontagemCarga.h"
#include "services/transport/contract/CargaResumo.h"
#include "services/transport/contract/CarregamentoEncaixeRetira.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorConfiguracaoContabil.h"
#include "services/transport/contract/EmbarcadorDocumentos.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorICMS.h"
#include "services/transport/contract/EmbarcadorISS.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/EmbarcadorProdutos.h"
#include "services/transport/contract/EmbarcadorUsuarios.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/RestUnilever.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceCargaCancelamento.h"
#include "services/transport/contract/WebServiceGestaoPatio.h"
#include "services/transport/contract/WebServicePedido.h"
#include "services/transport/contract/WebServiceRest.h"
#include "soap/Namespaces.h"

using records::TypeList;
using soap::Kind;
namespace D = transport::Dominio::ObjetosDeValor;

namespace {

// Members by kind, in this order.
constexpr std::array kKinds{Kind::String,   Kind::Int,     Kind::Long,    Kind::Boolean,
                            Kind::Double,   Kind::Decimal, Kind::DateTime, Kind::AnyType,
                            Kind::Complex,  Kind::Array,   Kind::Enumeration};
using KindCounts = std::array<int, kKinds.size()>;

struct Group {
  const char* name;
  std::vector<TypeList> namespaces;
  const char* only;     // the one type (and its array) of a shared namespace, or null
  const char* without;  // a type (and its array) to leave out, or null
  std::set<std::string> nillableValues;  // "Type.Member" with options 5 on a value kind
};

bool keep(const Group& g, const soap::TypeInfo& t) {
  std::string xml = t.xmlName;
  if (t.typeKind == soap::TypeKind::Array) xml = xml.substr(std::strlen("ArrayOf"));
  if (g.only) return xml == g.only;
  if (g.without) return xml != g.without;
  return true;
}

std::vector<Group> groups() {
  return {
      {"load integration", {D::WebService::Carga::soapTypes()}, "CargaIntegracao", nullptr,
       {"CargaIntegracao.AcondicionamentoCarga", "CargaIntegracao.ExecaoCab", "CargaIntegracao.FormaAverbacaoCTE",
        "CargaIntegracao.PagamentoMaritimo", "CargaIntegracao.StatusEXP", "CargaIntegracao.StatusPedidoEmbarcador",
        "CargaIntegracao.TipoCalculoCargaFracionada", "CargaIntegracao.TipoDocumentoAverbacao",
        "CargaIntegracao.TipoPedido", "CargaIntegracao.TipoProbe", "CargaIntegracao.TipoPropostaFeeder",
        "CargaIntegracao.TipoServicoCarga"}},
      {"web-service load and order", {D::WebService::Carga::soapTypes()}, nullptr, "CargaIntegracao",
       {"Pedido.ExecaoCap", "Pedido.TipoServicoCarga", "CargaIntegracaoCompleta.FecharCargaAutomaticamente",
        "CargaRotaFrete.TipoUltimoPontoRoteirizacao"}},
      {"shipper's load", {D::Embarcador::Carga::soapTypes(), D::Embarcador::Carga::MontagemCarga::soapTypes()},
       nullptr, nullptr,
       {"DivisaoCapacidadeModeloVeicular.Coluna", "DivisaoCapacidadeModeloVeicular.Piso", "Motorista.Ativo",
        "Motorista.Escolaridade", "Motorista.EstadoCivil", "Motorista.OrgaoEmissorRG",
        "Porto.DiasAntesDoPodParaEnvioDaDocumentacao"}},
      {"shipper's transport document", {D::Embarcador::CTe::soapTypes(), D::CTe::soapTypes()}, nullptr, nullptr,
       {"CTe.DataCancelamento", "CTe.IndicadorIETomador", "ModalAereo.NumeroMinuta",
        "ModalAereo.NumeroOperacionalConhecimentoAereo", "ModalAereo.ValorTarifa",
        "ModalAquaviario.ValorAdicionalAfrmm", "ModalAquaviario.ValorPrestacaoAfrmm",
        "ModalDutoviario.DataFimPrestacaoServico", "ModalDutoviario.DataInicioPrestacaoServico",
        "ModalDutoviario.ValorTarifa", "ModalFerroviario.FerroviaEmitente", "ModalFerroviario.ResponsavelFaturamento",
        "ModalMultimodal.IndicadorNegociavel", "ProdutoPerigoso.QuantidadeTotal", "ProdutoPerigoso.UnidadeDeMedida"}},
      {"invoice, order and product",
       {D::Embarcador::NFe::soapTypes(), D::Embarcador::Pedido::soapTypes(), D::Embarcador::Produtos::soapTypes()},
       nullptr, nullptr,
       {"NotaFiscal.ClassificacaoNFe", "Produto.Imuno", "ProdutoDivisaoCapacidade.Coluna",
        "ProdutoDivisaoCapacidade.Piso"}},
      {"persons, places and fleet",
       {D::Embarcador::Pessoas::soapTypes(), D::Embarcador::Localidade::soapTypes(),
        D::Embarcador::Filial::soapTypes(), D::Embarcador::Usuarios::soapTypes(), D::Embarcador::Frota::soapTypes()},
       nullptr, nullptr,
       {"Empresa.Ativo", "Pessoa.ExigeAgendamento", "Pessoa.GerarCIOT", "Pessoa.IndicadorIE",
        "Pessoa.NaoEObrigatorioInformarNfeNaColeta", "Pessoa.NaoExigePreenchimentoDeChecklistEntrega",
        "Pessoa.TipoFavorecidoCIOT", "Pessoa.TipoPagamentoCIOT", "Veiculo.PossuiTagValePedagio",
        "Veiculo.TipoTagValePedagio"}},
      {"finance, freight, tax, accounting, documents and logistics",
       {D::soapTypes(), D::Embarcador::Financeiro::soapTypes(), D::Embarcador::Frete::soapTypes(),
        D::Embarcador::ICMS::soapTypes(), D::Embarcador::ISS::soapTypes(),
        D::Embarcador::ConfiguracaoContabil::soapTypes(), D::Embarcador::Documentos::soapTypes(),
        D::Embarcador::Logistica::soapTypes()},
       nullptr, nullptr,
       {"Empresa.OptanteSimplesNacional", "FreteRota.rotaSemFrete", "FreteRota.tabelas"}},
      {"web-service requests and records",
       {D::WebService::soapTypes(), D::WebService::CargaCancelamento::soapTypes(),
        D::WebService::Carga::Agrupamento::soapTypes(), D::WebService::Carga::Resumo::soapTypes(),
        D::WebService::Carregamento::EncaixeRetira::soapTypes(), D::WebService::GestaoPatio::soapTypes(),
        D::WebService::Pedido::soapTypes(), D::WebService::Rest::soapTypes(),
        D::WebService::Rest::Unilever::soapTypes()},
       nullptr, nullptr,
       {"CargaCancelamento.DataCancelamento", "EnvioCancelamentoAverbacaoCTe.DataRetorno",
        "EnvioCancelamentoCarga.DataCancelamento", "EnvioCancelamentoCTe.DataAnulacao",
        "EnvioCancelamentoCTe.DataCancelamento", "EnvioCancelamentoCTe.DataRetornoSefaz"}},
      {"web-service transport document", {D::WebService::CTe::soapTypes()}, nullptr, nullptr,
       {}},
  };
}

bool isReference(Kind k) { return k == Kind::String || k == Kind::Complex || k == Kind::Array; }

std::vector<const soap::TypeInfo*> everyMemberClass() {
  std::vector<const soap::TypeInfo*> all;
  for (TypeList ns : records::allNamespaces())
    for (const soap::TypeInfo* t : records::memberClasses(ns)) all.push_back(t);
  return all;
}

// What a group holds: its member classes, their members by kind, its arrays,
// and its value members that may be nil.
struct Tally {
  int types = 0, members = 0, arrays = 0;
  KindCounts kinds{};
  std::set<std::string> nillableValues;
  void add(const std::string& type, const std::string& member, Kind k, int options) {
    ++members;
    ++kinds[std::find(kKinds.begin(), kKinds.end(), k) - kKinds.begin()];
    if (!isReference(k) && (options & soap::opt::Nillable)) nillableValues.insert(type + '.' + member);
  }
};

// The record types of the committed contract listing: member classes (those
// without a base) with their members, and the arrays and enumerations that
// members name as "{namespace}name".
struct Listed {
  std::map<std::pair<std::string, std::string>, std::vector<listing::Record>> classes;  // (class, namespace)
  std::set<std::pair<std::string, std::string>> arrays;                                 // (namespace, XML name)
  std::set<std::string> arrayTypes, enumTypes;

  static const Listed& Copy() {
    static const Listed l = [] {
      Listed out;
      std::vector<listing::Record>* open = nullptr;
      for (listing::Record& r : listing::split(listing::readFile(CONTRACT_LISTING_COPY))) {
        if (r[0] != "member") open = nullptr;
        if (r[0] == "class" && r.size() > 4 && r[4].empty()) {
          open = &out.classes[{r[1], r[2]}];
        } else if (r[0] == "member" && open) {
          open->push_back(std::move(r));
        } else if (r[0] == "array" && r.size() > 3) {
          out.arrays.emplace(r[2], r[3]);
          out.arrayTypes.insert('{' + r[2] + '}' + r[3]);
        } else if (r[0] == "enum" && r.size() > 3) {
          out.enumTypes.insert('{' + r[2] + '}' + r[3]);
        }
      }
      return out;
    }();
    return l;
  }

  Kind kindOf(const std::string& type) const {
    static const std::string xs = "{http://www.w3.org/2001/XMLSchema}";
    static const std::map<std::string, Kind> schema{
        {"string", Kind::String},     {"int", Kind::Int},         {"long", Kind::Long},
        {"boolean", Kind::Boolean},   {"double", Kind::Double},   {"decimal", Kind::Decimal},
        {"dateTime", Kind::DateTime}, {"anyType", Kind::AnyType}};
    if (type.rfind(xs, 0) == 0) return schema.at(type.substr(xs.size()));
    if (arrayTypes.count(type)) return Kind::Array;
    if (enumTypes.count(type)) return Kind::Enumeration;
    return Kind::Complex;
  }

  // The listing's account of a member class; false when it lists no such class.
  bool add(const soap::TypeInfo& t, Tally& tally) const {
    const auto it = classes.find({t.cppName, t.ns});
    if (it == classes.end()) return false;
    ++tally.types;
    for (const listing::Record& m : it->second) tally.add(t.xmlName, m[2], kindOf(m[3]), std::stoi(m[4]));
    return true;
  }
  bool has(const soap::TypeInfo& array) const { return arrays.count({array.ns, array.xmlName}) > 0; }
};

}  // namespace

// Each group's records as compiled here against the same namespaces' part of
// the committed listing, so that a contract change is the listing's diff alone.
TEST(RecordCensus, TypesMembersKindsAndNillableValuesPerGroup) {
  const Listed& copy = Listed::Copy();
  int allTypes = 0;
  for (const Group& g : groups()) {
    SCOPED_TRACE(g.name);
    Tally compiled, listed;
    for (TypeList ns : g.namespaces) {
      for (const soap::TypeInfo* t : records::memberClasses(ns)) {
        if (!keep(g, *t)) continue;
        ++compiled.types;
        for (int i = 0; i < t->memberCount; ++i) {
          const soap::MemberInfo& m = t->members[i];
          ASSERT_NE(std::find(kKinds.begin(), kKinds.end(), m.kind), kKinds.end()) << t->xmlName << '.' << m.name;
          compiled.add(t->xmlName, m.name, m.kind, m.options);
        }
        EXPECT_TRUE(copy.add(*t, listed)) << "not in the listing: " << t->cppName;
      }
      for (const soap::TypeInfo* a : records::arrayTypes(ns)) {
        if (!keep(g, *a)) continue;
        ++compiled.arrays;
        if (copy.has(*a)) ++listed.arrays;
      }
    }
    allTypes += compiled.types;
    EXPECT_GT(compiled.types, 0);
    EXPECT_EQ(compiled.types, listed.types);
    EXPECT_EQ(compiled.members, listed.members);
    EXPECT_EQ(compiled.arrays, listed.arrays);
    EXPECT_EQ(compiled.kinds, listed.kinds);
    EXPECT_EQ(compiled.nillableValues, listed.nillableValues);
    EXPECT_EQ(compiled.nillableValues, g.nillableValues);
  }
  EXPECT_EQ(int(everyMemberClass().size()), allTypes) << "a namespace is in no group";
}

// Every record: optional members in character-code order with the options of
// their kind, an element class of the same name right after it, and new
// objects with every flag down.
TEST(RecordCensus, EveryRecordFollowsTheDataContractPattern) {
  const std::string base = soap::ns::DataContractBase;
  for (TypeList ns : records::allNamespaces()) {
    for (std::size_t i = 0; i < ns.size(); ++i) {
      const soap::TypeInfo& t = *ns[i];
      if (t.typeKind != soap::TypeKind::Class) continue;
      SCOPED_TRACE(t.cppName);
      EXPECT_EQ(std::string(t.ns).rfind(base, 0), 0u);
      if (t.base != &soap::TRemotable::soapType) {
        // an element class follows its member class
        ASSERT_GT(i, 0u);
        EXPECT_EQ(t.base, ns[i - 1]);
        EXPECT_EQ(t.memberCount, 0);
        EXPECT_STREQ(t.ns, t.base->ns);
        EXPECT_STREQ(t.xmlName, t.base->xmlName);
        continue;
      }
      ASSERT_LT(i + 1, ns.size());
      EXPECT_EQ(ns[i + 1]->base, &t) << "no element class after the member class";
      ASSERT_GT(t.memberCount, 0);
      for (int k = 0; k + 1 < t.memberCount; ++k)
        EXPECT_LT(std::strcmp(t.members[k].name, t.members[k + 1].name), 0)
            << t.members[k].name << " before " << t.members[k + 1].name;
      std::unique_ptr<soap::TRemotable> o(t.create());
      std::vector<soap::FieldRef> refs(t.memberCount);
      t.fields(o.get(), refs.data());
      for (int k = 0; k < t.memberCount; ++k) {
        const soap::MemberInfo& m = t.members[k];
        if (isReference(m.kind)) {
          EXPECT_EQ(m.options, 5) << m.name;
        } else {
          EXPECT_TRUE(m.options == 1 || m.options == 5) << m.name;
        }
        ASSERT_NE(refs[k].flag, nullptr) << m.name;
        EXPECT_FALSE(*refs[k].flag) << m.name;
        const bool schemaItems = m.kind == Kind::Array && m.type->item->typeKind == soap::TypeKind::Builtin;
        if (!schemaItems && (m.kind == Kind::Complex || m.kind == Kind::Array || m.kind == Kind::Enumeration)) {
          EXPECT_EQ(std::string(m.type->ns).rfind(base, 0), 0u) << m.name;
        }
        if (m.kind == Kind::Array && m.type->item->typeKind != soap::TypeKind::Builtin) {
          // arrays of records and enumerations live in their item's namespace, items named by it
          EXPECT_STREQ(m.type->ns, m.type->item->ns) << m.name;
          EXPECT_EQ(std::string(m.type->xmlName), std::string("ArrayOf") + m.type->item->xmlName) << m.name;
          EXPECT_STREQ(m.type->itemName, m.type->item->xmlName) << m.name;
        }
      }
    }
  }
}

TEST(RecordCensus, ArraysOfSchemaTypesLiveInTheSerializationArraysNamespace) {
  std::map<std::string, std::string> seen;  // array -> item name
  for (const soap::TypeInfo* t : everyMemberClass())
    for (int i = 0; i < t->memberCount; ++i) {
      const soap::MemberInfo& m = t->members[i];
      if (m.kind != Kind::Array || m.type->item->typeKind != soap::TypeKind::Builtin) continue;
      EXPECT_STREQ(m.type->ns, soap::ns::SerializationArrays) << t->xmlName << '.' << m.name;
      seen[m.type->xmlName] = m.type->itemName;
    }
  const std::map<std::string, std::string> expected{
      {"ArrayOfanyType", "anyType"}, {"ArrayOfint", "int"}, {"ArrayOfstring", "string"}};
  EXPECT_EQ(seen, expected);
}

// Long records keep the character-code order, which is not the dictionary
// order: upper-case runs sort before lower case, lower-case names come last.
TEST(RecordCensus, WireOrderOfLongRecordsIsCharacterCodeOrder) {
  struct Case {
    const soap::TypeInfo& type;
    std::vector<const char*> inOrder;  // a few names that must stand in this order
  };
  const Case cases[] = {
      {D::WebService::Carga::CargaIntegracao2::soapType,
       {"BlocosCarregamento", "CFOP", "CNPJsDestinatariosNaoAutorizados", "CTes", "CanalEntrega", "ZonaTransporte"}},
      {D::Embarcador::NFe::NotaFiscal5::soapType, {}},
      {D::Embarcador::Pedido::Produto3::soapType, {}},
      {D::Embarcador::CTe::CTe3::soapType, {}},
      {D::WebService::CTe::CTe4::soapType, {}},
      {D::WebService::Carga::Pedido7::soapType, {}},
      {D::WebService::Carga::Protocolos4::soapType,
       {"protocoloIntegracaoCarga", "protocoloIntegracaoPedido"}},
      {D::Embarcador::Carga::Motorista6::soapType, {"tipoMotorista"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.cppName);
    EXPECT_EQ(c.type.memberCount, listing::copyLinesStartingWith("member\t" + std::string(c.type.cppName) + "\t"));
    std::vector<std::string> names;
    for (int i = 0; i < c.type.memberCount; ++i) names.emplace_back(c.type.members[i].name);
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());  // byte order
    EXPECT_EQ(names, sorted);
    int last = -1;
    for (const char* n : c.inOrder) {
      const auto at = std::find(names.begin(), names.end(), n);
      ASSERT_NE(at, names.end()) << n;
      EXPECT_GT(at - names.begin(), last) << n;
      last = int(at - names.begin());
    }
    // a lower-case first letter sorts after every upper-case name
    bool lower = false;
    for (const std::string& n : names) {
      if (std::islower(static_cast<unsigned char>(n[0]))) {
        lower = true;
      } else {
        EXPECT_FALSE(lower) << n << " after a lower-case name";
      }
    }
  }
  EXPECT_STREQ(D::WebService::Carga::Protocolos4::soapType.members[D::WebService::Carga::Protocolos4::soapType.memberCount - 1].name,
               "protocoloIntegracaoPedido");
}

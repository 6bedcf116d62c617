// The trip-monitoring request contract, registered twice at load.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <map>
#include <set>

#include "services/other/ApisulLogIntegracaoModelo.h"
#include "services/other/ApisulLogIntegracaoRetorno.h"
#include "services/other/ApisulLogModeloRetorno.h"
#include "services/other/ISMP.h"
#include "tests/support/LoadedUnits.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

using namespace other;
namespace m = other::ApisulLog::Integracao::Modelo;
namespace r = other::ApisulLog::Integracao::Modelo::Retorno;
namespace mr = other::ApisulLog::Modelo::Retorno;

namespace {
using TripRequest = LoadedUnits;

constexpr char kModelo[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo");

// Local names of the root element's children, in document order.
std::vector<std::string> childNames(const QByteArray& xml) {
  QXmlStreamReader rd(xml);
  std::vector<std::string> names;
  int depth = 0;
  while (!rd.atEnd()) {
    rd.readNext();
    if (rd.isStartElement() && ++depth == 2) names.push_back(rd.name().toString().toStdString());
    if (rd.isEndElement()) --depth;
  }
  EXPECT_FALSE(rd.hasError()) << rd.errorString().toStdString();
  return names;
}

std::vector<std::string> wireMembers(const soap::TypeInfo& t) {
  std::vector<const soap::TypeInfo*> chain;
  for (const soap::TypeInfo* c = &t; c && c != &soap::TRemotable::soapType; c = c->base) chain.insert(chain.begin(), c);
  std::vector<std::string> names;
  for (const soap::TypeInfo* c : chain)
    for (int i = 0; i < c->memberCount; ++i) names.push_back(c->members[i].name);
  return names;
}
}  // namespace

TEST_F(TripRequest, BothCopiesMakeTheSame174CallsInTheirOwnTypeOrder) {
  using soap::Call;
  auto& log = soap::RegistrationLog::Instance();
  std::vector<std::vector<soap::LogEntry>> copies = {log.entries("ApisulLogProd"), log.entries("ApisulLog")};
  for (const auto& e : copies) {
    ASSERT_EQ(e.size(), 174u);
    std::map<Call, int> n;
    for (const auto& x : e) ++n[x.call];
    EXPECT_EQ(n[Call::RegisterInterface], 1);
    EXPECT_EQ(n[Call::RegisterDefaultSOAPAction], 1);
    EXPECT_EQ(n[Call::RegisterInvokeOptions], 1);
    EXPECT_EQ(n[Call::RegisterMethodInfo], 12);
    EXPECT_EQ(n[Call::RegisterParamInfo], 23);
    EXPECT_EQ(n[Call::RegisterXSInfo], 19);
    EXPECT_EQ(n[Call::RegisterXSClass], 88);
    EXPECT_EQ(n[Call::RegisterExternalPropName], 29);

    // Every array before the first class holding it, every member class
    // before its element class, item names right after their member class.
    std::set<const void*> arrays, classes;
    const soap::TypeInfo* last = nullptr;
    for (std::size_t i = 38; i < e.size(); ++i) {
      const auto& x = e[i];
      const auto* t = static_cast<const soap::TypeInfo*>(x.object);
      ASSERT_TRUE(t);
      if (x.call == Call::RegisterXSInfo) {
        arrays.insert(t);
      } else if (x.call == Call::RegisterExternalPropName) {
        EXPECT_EQ(t, last) << x.subject;
      } else if (t->base == &soap::TRemotable::soapType || t->memberCount > 0 ||
                 std::string(t->cppName).back() == '2') {
        for (int k = 0; k < t->memberCount; ++k)
          if (t->members[k].kind == soap::Kind::Array) {
            EXPECT_TRUE(arrays.count(t->members[k].type)) << x.subject << "." << t->members[k].name;
          }
        classes.insert(t);
        last = t;
      } else {
        EXPECT_TRUE(classes.count(t->base)) << "element class before its member class: " << x.subject;
        last = nullptr;
      }
    }
  }
  // The interface part is the same; the type order is each copy's own.
  for (std::size_t i = 0; i < 38; ++i) {
    EXPECT_EQ(copies[0][i].call, copies[1][i].call) << i;
    EXPECT_EQ(copies[0][i].fields, copies[1][i].fields) << i;
  }
  bool differs = false;
  for (std::size_t i = 38; i < 174; ++i) differs |= copies[0][i].subject != copies[1][i].subject;
  EXPECT_TRUE(differs);
}

TEST_F(TripRequest, TheProductionCopyAnswersLookupsAndEitherCopyMapsBack) {
  auto& inv = soap::InvRegistry::Instance();
  EXPECT_EQ(inv.findByGuid("{5B2B023F-CFF0-626F-907F-6461A5C8AB92}"), &ApisulLogProd::ISMP);
  EXPECT_EQ(inv.findByName("ISMP"), &ApisulLogProd::ISMP);
  for (const soap::InterfaceInfo* intf : {&ApisulLogProd::ISMP, &ApisulLog::ISMP}) {
    const auto rec = inv.interfaceRecord(*intf);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->options, soap::InvokeOptions::Document);
    EXPECT_EQ(*inv.soapAction(*intf, "BuscaListaSMP"), "http://tempuri.org/ISMP/BuscaListaSMP");
    const auto ret = inv.param(*intf, "InserePreSMP", "InserePreSMPResult");
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ns, SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.Retorno"));
    EXPECT_EQ(ret->options, 4);
    EXPECT_EQ(inv.param(*intf, "InserePontoSMP", "listPontoSMP")->itemName, "SMPPontoModeloIntegracao");
    EXPECT_FALSE(inv.param(*intf, "InserePontoSMP", "token")->registered);
    EXPECT_FALSE(inv.param(*intf, "InserePontoSMP", "idSMP")->registered);
    EXPECT_EQ(inv.method(*intf, "BuscaSMP")->options, 5);
  }
  auto& reg = soap::RemClassRegistry::Instance();
  EXPECT_EQ(reg.findType(kModelo, "SMPModeloIntegracao"), &m::SMPModeloIntegracao2::soapType);
  EXPECT_EQ(reg.xmlNameOf(m::SMPModeloIntegracao::soapType)->name, "SMPModeloIntegracao");
  EXPECT_EQ(reg.xmlNameOf(m::SMPModeloIntegracao::soapType)->ns, kModelo);
}

TEST_F(TripRequest, DerivedTypesWriteTheirBasesMembersFirst) {
  EXPECT_EQ(wireMembers(r::RetornoInsereSMP2::soapType),
            (std::vector<std::string>{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso", "AnoSMP",
                                      "IdSMP", "NumeroSMP"}));
  const auto stop = wireMembers(m::SMPPontoReprogramacaoModeloIntegracao2::soapType);
  ASSERT_EQ(stop.size(), 24u);
  EXPECT_EQ(stop.front(), "Apelido");
  EXPECT_EQ(stop.back(), "StatusPonto");
  EXPECT_EQ(stop[22], "TempoPermanencia");

  r::RetornoInsereSMP2 res;
  mr::ArrayOfRetornoMensagem msgs;
  auto msg = std::make_unique<mr::RetornoMensagem2>();
  msg->set_Codigo(7);
  msgs.push_back(std::move(msg));
  res.set_MensagensErro(std::move(msgs));
  res.set_NumeroSMP(12);
  res.set_IdSMP(int64_t{9'000'000'000});
  res.set_TransacaoOk(false);
  const QByteArray xml = soap::writeObject(res);
  EXPECT_EQ(childNames(xml), (std::vector<std::string>{"MensagensErro", "TransacaoOk", "IdSMP", "NumeroSMP"}));
  EXPECT_TRUE(xml.contains(":IdSMP>9000000000</")) << xml.constData();
  const auto back = soap::readObject<r::RetornoInsereSMP2>(xml);
  EXPECT_EQ(back->IdSMP(), 9'000'000'000);
  ASSERT_EQ(back->MensagensErro().size(), 1u);
  EXPECT_EQ(back->MensagensErro()[0]->Codigo(), 7);
  EXPECT_FALSE(back->AnoSMP_Specified());
}

TEST_F(TripRequest, MembersStandInOrdinalOrder) {
  const auto v = wireMembers(m::VeiculoModeloIntegracao2::soapType);
  EXPECT_EQ(v[0], "ANTT");
  EXPECT_EQ(v[1], "Altura");
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  // The pre-request's vehicle has three nillable scalars the request's vehicle has not.
  for (const char* name : {"Autonomo", "Emblemado", "IdTipoClassificacao"}) {
    auto options = [&](const soap::TypeInfo& t) {
      for (int i = 0; i < t.memberCount; ++i)
        if (std::string(t.members[i].name) == name) return int(t.members[i].options);
      return -1;
    };
    EXPECT_EQ(options(m::VeiculoModeloIntegracao2::soapType), 1) << name;
    EXPECT_EQ(options(*soap::RemClassRegistry::Instance().findType(
                  SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"),
                  "PreSMPVeiculoModeloIntegracao")),
              5)
        << name;
  }
}

TEST_F(TripRequest, NestedDocumentsAreOwnedAndReadBack) {
  auto inner = std::make_unique<m::SMPPontoDocumentoSMPModeloIntegracao2>();
  inner->set_Documento(QStringLiteral("NF 2"));
  m::ArrayOfSMPPontoDocumentoSMPModeloIntegracao innerList;
  innerList.push_back(std::move(inner));
  auto middle = std::make_unique<m::SMPPontoDocumentoSMPModeloIntegracao2>();
  middle->set_Documento(QStringLiteral("NF 1"));
  middle->set_ListDocumentoSMP(std::move(innerList));
  m::ArrayOfSMPPontoDocumentoSMPModeloIntegracao list;
  list.push_back(std::move(middle));
  m::SMPPontoDocumentoSMPModeloIntegracao2 top;
  top.set_ListDocumentoSMP(std::move(list));
  const QByteArray xml = soap::writeObject(top);
  const auto back = soap::readObject<m::SMPPontoDocumentoSMPModeloIntegracao2>(xml);
  ASSERT_EQ(back->ListDocumentoSMP().size(), 1u);
  const auto& mid = *back->ListDocumentoSMP()[0];
  EXPECT_EQ(mid.Documento(), QStringLiteral("NF 1"));
  ASSERT_EQ(mid.ListDocumentoSMP().size(), 1u);
  EXPECT_EQ(mid.ListDocumentoSMP()[0]->Documento(), QStringLiteral("NF 2"));
}

TEST_F(TripRequest, TokenAloneAndArrayItemsOnTheWire) {
  const int32_t token = 42;
  const soap::Request list = soap::writeRequest(ApisulLogProd::ISMP, "BuscaListaSMP", {soap::arg(token)});
  const QString body = QString::fromUtf8(list.body);
  EXPECT_TRUE(body.contains(QStringLiteral(">42</"))) << body.toStdString();
  EXPECT_EQ(list.soapAction, QStringLiteral("http://tempuri.org/ISMP/BuscaListaSMP"));

  m::ArrayOfSMPPontoModeloIntegracao stops;
  for (int i = 0; i < 3; ++i) {
    auto p = std::make_unique<m::SMPPontoModeloIntegracao2>();
    p->set_Raio(100 + i);
    stops.push_back(std::move(p));
  }
  const int64_t id = 5;
  const soap::Request req =
      soap::writeRequest(ApisulLogProd::ISMP, "InserePontoSMP", {soap::arg(token), soap::arg(stops), soap::arg(id)});
  EXPECT_EQ(QString::fromUtf8(req.body).count(QStringLiteral("SMPPontoModeloIntegracao>")), 6)
      << req.body.constData();
}

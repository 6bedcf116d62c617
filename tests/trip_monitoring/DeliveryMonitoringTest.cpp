// The Ravex trip and delivery monitoring ports and their contract.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "tests/support/LoadedUnits.h"
#include "services/other/SiviraFullWebService.h"
#include "services/other/WSIntegracaoRavex.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

using namespace other;
using namespace other::sivirafull;

namespace {
using DeliveryMonitoring = LoadedUnits;

// An element of that local name, whatever its prefix.
bool hasElement(const QString& xml, const char* name) {
  // Matches an opening or empty tag, with or without a prefix, whose local name is exactly name.
  // Peso matches <a:Peso> and <Peso/> but not <a:PesoBruto> or the closing </a:Peso>. name goes
  // into the pattern unescaped, so it must hold no regex metacharacters.
  return xml.contains(QRegularExpression(QStringLiteral("<(\\w+:)?%1[ />]").arg(QLatin1String(name))));
}
// The default service namespace; the host test sets the host back so this holds again afterwards.
constexpr char kNs[] = "http://localhost/sivirafull/Service.asmx";
}  // namespace

TEST_F(DeliveryMonitoring, RegistrationsOfTheUnitInItsOrder) {
  using soap::Call;
  // Entries logged while the unit registered, in registration order.
  const auto e = soap::RegistrationLog::Instance().entries("WSIntegracaoRavex");
  // operator[] starts missing kinds at 0, which is how the zero counts below are read.
  std::map<Call, int> n;
  std::vector<std::string> types;
  for (const auto& x : e) {
    ++n[x.call];
    if (x.call == Call::RegisterXSClass || x.call == Call::RegisterXSInfo) types.push_back(x.subject);
    // fields.at(1) supplies the part after the dot; at() throws if an entry has fewer than two
    // fields.
    if (x.call == Call::RegisterExternalPropName) types.push_back(x.subject + "." + x.fields.at(1));
  }
  EXPECT_EQ(n[Call::RegisterInterface], 3);
  EXPECT_EQ(n[Call::RegisterDefaultSOAPAction], 3);
  EXPECT_EQ(n[Call::RegisterInvokeOptions], 1);
  EXPECT_EQ(n[Call::RegisterMethodInfo], 0);
  EXPECT_EQ(n[Call::RegisterParamInfo], 0);
  EXPECT_EQ(n[Call::RegisterXSClass], 35);
  EXPECT_EQ(n[Call::RegisterXSInfo], 16);
  EXPECT_EQ(n[Call::RegisterExternalPropName], 6);
  // 35 classes, 16 infos and 6 property names give these 57 entries, in the order registered.
  const std::vector<std::string> expected = {
      "sgrRetornaReservasClienteResult2", "ReturnDataset", "ReturnDataset2", "ArrayOfEntrega", "ArrayOfTable1",
      "sgrRetornaReservasCliente", "sgrRetornaReservasCliente.Table", "sgrRetornaReservasClienteResult",
      "ArrayOfDestinatarioProgramacao", "sgrAdicionarProgramacaoResult", "Retorno2", "Retorno", "Table1",
      "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", "sgrEditarProgramacaoResult", "programacao",
      "programacao.destinatarios", "DestinatarioProgramacao", "Viagem", "ArrayOfAnomalia2", "ArrayOfAnomalia",
      "ArrayOfItemAnomalia", "Anomalia", "Anomalia.ItensDevolvidos", "CoordenadaRoteiro", "Indicadores",
      "ArrayOfCoordenadaRoteiro", "RoteiroViagem", "RoteiroViagem.Coordenadas", "ArrayOfEntregaPlanejada",
      "ViagemPlanejada", "ViagemPlanejada.Entregas", "EntregaPlanejada", "StatusVeiculo2", "StatusVeiculo",
      "ItemAnomalia", "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue", "NotaEntregue", "ArrayOfIndicadores", "Pessoa",
      "Motorista", "Item", "ArrayOfNotaFiscal", "Entrega", "ArrayOfItem", "NotaFiscal", "ArrayOfItemDevolucao",
      "RetornoDevolucao", "RetornoDevolucao.ItensDevolvidos", "ItemDevolucao", "ArrayOfRetornoDevolucao2",
      "ArrayOfRetornoDevolucao", "Cliente", "Transportadora", "Produto"};
  EXPECT_EQ(types, expected);
}

TEST_F(DeliveryMonitoring, BindingsOfTheThreePorts) {
  auto& inv = soap::InvRegistry::Instance();
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* guid;
    bool document;
    const char* action;
  };
  const Case cases[] = {
      {&SiviraFullWebServiceSoap, "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", true,
       "http://localhost/sivirafull/Service.asmx/ImportarViagem"},
      {&SiviraFullWebServiceHttpGet, "{B967EE7D-5068-8102-A688-E873E4CF59D9}", false, ""},
      {&SiviraFullWebServiceHttpPost, "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", false, ""},
  };
  // Each port must be registered, found again by its GUID, and use the service namespace with
  // utf-8. Only the SOAP port uses document style and has a non-empty SOAP action.
  for (const Case& c : cases) {
    const auto rec = inv.interfaceRecord(*c.intf);
    ASSERT_TRUE(rec) << c.intf->name;
    EXPECT_EQ(inv.findByGuid(c.guid), c.intf);
    EXPECT_EQ(rec->ns, kNs);
    EXPECT_EQ(rec->encoding, "utf-8");
    EXPECT_EQ(rec->options == soap::InvokeOptions::Document, c.document);
    const char* op = c.document ? "ImportarViagem" : "Autenticar";
    EXPECT_EQ(*inv.soapAction(*c.intf, op), c.action);
  }
  int ops[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    for (const auto& row : cases[i].intf->rows) ops[i] += row.row == soap::RowKind::Operation;
  EXPECT_EQ(ops[0], 27);
  EXPECT_EQ(ops[1], 11);
  EXPECT_EQ(ops[2], 11);
}

// Several classes share an XML name in kNs. Lookup by name returns whichever was registered first,
// matching the order in the registration test, for example Retorno2 before Retorno.
TEST_F(DeliveryMonitoring, SharedNamesFindTheFirstRegistration) {
  auto& reg = soap::RemClassRegistry::Instance();
  const std::pair<const char*, const soap::TypeInfo*> cases[] = {
      {"sgrRetornaReservasClienteResult", &sgrRetornaReservasClienteResult2::soapType},
      {"ReturnDataset", &ReturnDataset::soapType},
      {"Retorno", &Retorno2::soapType},
      {"sgrCancelaProgramacaoResult", &sgrCancelaProgramacaoResult2::soapType},
      {"StatusVeiculo", &StatusVeiculo2::soapType},
      {"ArrayOfAnomalia", &ArrayOfAnomalia2::soapType},
      {"ArrayOfNotaEntregue", &ArrayOfNotaEntregue2::soapType},
      {"ArrayOfRetornoDevolucao", &ArrayOfRetornoDevolucao2::soapType},
  };
  for (const auto& [xml, t] : cases) EXPECT_EQ(reg.findType(kNs, xml), t) << xml;
  // The classes that lose the name lookup still map to an XML name in kNs.
  for (const soap::TypeInfo* t : {&ReturnDataset2::soapType, &ArrayOfAnomalia::soapType, &Retorno::soapType})
    EXPECT_EQ(reg.xmlNameOf(*t)->ns, kNs) << t->cppName;
  EXPECT_EQ(reg.xmlNameOf(ReturnDataset2::soapType)->name, "ReturnDataset");
}

TEST_F(DeliveryMonitoring, RequiredMembersAreAlwaysWritten) {
  Viagem v;
  v.set_Identificador(QStringLiteral("V1"));
  v.set_Placa(QStringLiteral("ABC1D23"));
  // The estimates are required and not nillable, so they hold a date-time.
  v.set_EstimativaInicio(std::make_unique<soap::TXSDateTime>(QDate(2025, 1, 2), QTime(8, 0)));
  v.set_EstimativaFim(std::make_unique<soap::TXSDateTime>(QDate(2025, 1, 2), QTime(18, 0)));
  // Only Identificador, Placa and the estimates were set. The other required members must still
  // appear with their default values, while unset optional members must not.
  const QString xml = QString::fromUtf8(soap::writeObject(v));
  for (const char* required : {"EstimativaInicio", "IdCliente", "Peso", "ViagemPrioritaria", "QtdCaixas",
                               "PossuiOrdemEspecial", "InicioPreFrio"})
    EXPECT_TRUE(hasElement(xml, required)) << required;
  for (const char* optional : {"CNPJUnidade", "Entregas", "Motorista"})
    EXPECT_FALSE(hasElement(xml, optional)) << optional;
  // The unset ViagemPrioritaria is written as 0.
  EXPECT_TRUE(xml.contains(QStringLiteral(":ViagemPrioritaria>0</"))) << xml.toStdString();

  CoordenadaRoteiro c;
  c.set_Latitude(std::make_unique<soap::TXSDecimal>(u"-27.6"));
  c.set_Longitude(std::make_unique<soap::TXSDecimal>(u"-48.5"));
  c.set_Orderm(3);
  EXPECT_TRUE(soap::writeObject(c).contains(":Orderm>3</"));
}

TEST_F(DeliveryMonitoring, DataSetsReadBackAsXmlDocumentsInTwoClasses) {
  const QString schema = QStringLiteral(
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"><xs:element name=\"T\"/></xs:schema>");
  sgrAdicionarProgramacaoResult add;
  add.set_ReturnID(1);
  auto ds = std::make_unique<ReturnDataset>();
  // The schema is held as a shared, read-only XML document.
  ds->set_schema(std::make_shared<const soap::XmlDocument>(schema));
  add.set_ReturnDataset(std::move(ds));
  const QByteArray xml = soap::writeObject(add);
  // Reading rebuilds the schema as an XML document holding the same text.
  const auto a = soap::readObject<sgrAdicionarProgramacaoResult>(xml);
  ASSERT_TRUE(a->ReturnDataset()) << xml.constData();
  ASSERT_TRUE(a->ReturnDataset()->schema()) << xml.constData();
  EXPECT_TRUE(a->ReturnDataset()->schema()->xml().contains(QStringLiteral("NewDataSet")));

  QByteArray edit = xml;
  // QByteArray::replace renames every occurrence, the closing tag included, so the edited bytes
  // stay well formed.
  edit.replace("sgrAdicionarProgramacaoResult", "sgrEditarProgramacaoResult");
  const auto e = soap::readObject<sgrEditarProgramacaoResult>(edit);
  ASSERT_TRUE(e->ReturnDataset());
  // The edit result's ReturnDataset member is of class ReturnDataset2, so the same XML reads into
  // a different class under each parent while the schema text matches.
  EXPECT_EQ(&e->ReturnDataset()->soapTypeInfo(), &ReturnDataset2::soapType);
  ASSERT_TRUE(e->ReturnDataset()->schema());
  EXPECT_EQ(e->ReturnDataset()->schema()->xml(), a->ReturnDataset()->schema()->xml());
}

TEST_F(DeliveryMonitoring, RequestsOfTheSoapAndHttpPorts) {
  const QString login = QStringLiteral("usuario"), senha = QStringLiteral("segredo");
  Pessoa p;
  p.set_Nome(QStringLiteral("Ana"));
  const soap::Request soapReq =
      soap::writeRequest(SiviraFullWebServiceSoap, "ImportarVendedor", {soap::arg(login), soap::arg(senha), soap::arg(p)});
  // Arguments become elements in the order given, so Login precedes Senha and the Pessoa argument
  // appears as Vendedor.
  const QString b = QString::fromUtf8(soapReq.body);
  EXPECT_LT(b.indexOf(QStringLiteral(":Login>")), b.indexOf(QStringLiteral(":Senha>")));
  EXPECT_LT(b.indexOf(QStringLiteral(":Senha>")), b.indexOf(QStringLiteral(":Vendedor>")));
  EXPECT_TRUE(b.contains(QStringLiteral(":Nome>Ana<"))) << b.toStdString();

  const QString id = QStringLiteral("77");
  const soap::Request http = soap::writeRequest(SiviraFullWebServiceHttpGet, "CancelarViagemPlanejada",
                                                {soap::arg(login), soap::arg(senha), soap::arg(id), soap::arg(login),
                                                 soap::arg(senha)});
  // The HTTP GET request carries its arguments in the body and has no SOAP action.
  EXPECT_TRUE(QString::fromUtf8(http.body).contains(QStringLiteral("77"))) << http.body.constData();
  EXPECT_EQ(http.soapAction, QString());

  const soap::Request log = soap::writeRequest(SiviraFullWebServiceSoap, "GravarLog",
                                               {soap::arg(login), soap::arg(senha), soap::arg(login), soap::arg(senha)});
  // Only checks that writing the four-argument GravarLog request produces a body.
  EXPECT_FALSE(log.body.isEmpty());
}

TEST(DeliveryMonitoringHost, OnlyAPlainHostNameChangesTheNamespace) {
  // Values with a path, a space, or nothing at all are refused and leave the namespace as it was.
  EXPECT_FALSE(SetServiceHost("evil.example/x"));
  EXPECT_FALSE(SetServiceHost("a b"));
  EXPECT_FALSE(SetServiceHost(""));
  EXPECT_STREQ(ServiceNamespace(), kNs);
  // A host with a port is accepted, and the namespace is rebuilt around it.
  EXPECT_TRUE(SetServiceHost("ravex.example:8080"));
  EXPECT_STREQ(ServiceNamespace(), "http://ravex.example:8080/sivirafull/Service.asmx");
  // Sets the host back to the one in kNs for whatever runs later in the process.
  EXPECT_TRUE(SetServiceHost("localhost"));
}

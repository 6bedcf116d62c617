// The six small interfaces: identities, bindings, actions, RPC parameters.
#include <gtest/gtest.h>

#include "services/other/InvoiceCareServices1.h"
#include "tests/support/LoadedUnits.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/U_RoterizacaoVisilogWS.h"
#include "services/other/WSIntegracaoSafeTrace.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"
#include "soap/Serializer.h"

using namespace other;

namespace {
using SmallServices = LoadedUnits;
}

// Each case pairs an interface with its GUID, namespace, encoding and whether it is registered
// with Document invoke options; the loop also checks that a GUID lookup yields that same interface
// object.
TEST_F(SmallServices, IdentityNamespaceEncodingAndStyle) {
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* guid;
    const char* ns;
    const char* encoding;
    bool document;
  };
  const Case cases[] = {
      {&VisiLog_Rotas_PRO_WSSoap, "{9077118E-58D1-808B-0617-66BCB229FBDB}", soap::ns::Default, "utf-8", true},
      {&LeitorCarnesWS, "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", kSafeTraceNs, "UTF-8", true},
      {&InvoiceCareServicesSoap, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", soap::ns::Default, "utf-8", true},
      {&ATMWebSvrPortType, "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1", false},
      {&IVQDCep, "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_VQD-IVQDCep", "utf-8", false},
      {&IVQD, "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_VQD-IVQD", "utf-8", false},
  };
  auto& inv = soap::InvRegistry::Instance();
  for (const Case& c : cases) {
    const auto r = inv.interfaceRecord(*c.intf);
    // ASSERT ends the test at the first unregistered interface, since r is dereferenced below.
    ASSERT_TRUE(r) << c.intf->name;
    EXPECT_EQ(inv.findByGuid(c.guid), c.intf);
    EXPECT_EQ(r->ns, c.ns);
    EXPECT_EQ(r->encoding, c.encoding);
    // Only options exactly equal to Document give true, so any other value, combined flags
    // included, gives false.
    EXPECT_EQ(r->options == soap::InvokeOptions::Document, c.document) << c.intf->name;
    EXPECT_EQ(r->externalName, c.intf->name);
  }
}

// Expected actions take two forms: a prefix, a slash and the operation for the VisiLog and
// InvoiceCare bindings, and namespace, hash and operation for the urn bindings; LeitorCarnesWS's
// xml operation expects an empty action.
TEST_F(SmallServices, SoapActions) {
  struct Case {
    const soap::InterfaceInfo* intf;
    const char* op;
    const char* action;
  };
  const Case cases[] = {
      {&VisiLog_Rotas_PRO_WSSoap, "getRotas", "http://tempuri.org/getRotas"},
      {&InvoiceCareServicesSoap, "ObterListagemNFe", "http://tempuri.org/ObterListagemNFe"},
      {&ATMWebSvrPortType, "averbaNFe", "urn:ATMWebSvr#averbaNFe"},
      {&IVQDCep, "ConsultaCep", "urn:U_VQD-IVQDCep#ConsultaCep"},
      {&IVQD, "AS_Execute", "urn:U_VQD-IVQD#AS_Execute"},
      {&LeitorCarnesWS, "xml", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(soap::InvRegistry::Instance().soapAction(*c.intf, c.op), c.action) << c.op;
}

// Counts the rows after the averbaATM operation row up to the next operation row, since each
// Operation row resets inside by its name. Example: rows averbaATM, p, p, other, p give 2.
TEST_F(SmallServices, AverbaAtmDeclaresFortyNineParameters) {
  int params = 0;
  bool inside = false;
  for (const auto& r : ATMWebSvrPortType.rows) {
    if (r.row == soap::RowKind::Operation) inside = std::string_view(r.name) == "averbaATM";
    else if (inside) ++params;
  }
  EXPECT_EQ(params, 49);
}

// A CepStruct whose members were never set still writes all six text members, each as an empty
// prefixed element, matched by ':name></'; for cep that is the text ':cep></'.
TEST_F(SmallServices, CepStructNeverAssignedWritesSixEmptyTexts) {
  CepStruct c;
  const QString xml = QString::fromUtf8(soap::writeObject(c));
  for (const char* m : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"})
    EXPECT_TRUE(xml.contains(QStringLiteral(":%1></").arg(QLatin1String(m)))) << m << xml.toStdString();
  // Lookups by namespace and XML name: CepStruct and its array are found under the
  // ActionWebService namespace but not under the IVQDCep interface's own namespace.
  auto& reg = soap::RemClassRegistry::Instance();
  EXPECT_EQ(reg.findType("urn:ActionWebService", "CepStructArray"), soap::type<CepStructArray>);
  EXPECT_EQ(reg.findType("urn:ActionWebService", "CepStruct"), &CepStruct::soapType);
  EXPECT_EQ(reg.findType("urn:U_VQD-IVQDCep", "CepStruct"), nullptr);
  EXPECT_EQ(reg.findType("urn:U_VQD", "NFeStruct"), &NFeStruct::soapType);
  EXPECT_EQ(reg.findType(soap::ns::Default, "ObterDadosNFeResult"), &ObterDadosNFeResult);
}

TEST_F(SmallServices, RpcEncodedDataProviderCalls) {
  // No parameter at all.
  const soap::Request names = soap::writeRequest(IVQD, "AS_GetProviderNames", {});
  // An element with no content may be written open-and-close or self-closed, so either form
  // passes.
  EXPECT_TRUE(names.body.contains("<NS1:AS_GetProviderNames></NS1:AS_GetProviderNames>") ||
              names.body.contains("<NS1:AS_GetProviderNames/>"))
      << names.body.constData();
  // In-out parameters are sent, the out parameter is not.
  const QString provider = QStringLiteral("dsp");
  const QVariant delta(1), owner(QStringLiteral("o"));
  const int32_t maxErrors = 0;
  // The four arguments fill, in order, the parameters that are sent; OwnerData goes out and comes
  // back, while ErrorCount only comes back, so its name must not appear in the request.
  const soap::Request apply = soap::writeRequest(
      IVQDCep, "AS_ApplyUpdates", {soap::arg(provider), soap::arg(delta), soap::arg(maxErrors), soap::arg(owner)});
  EXPECT_TRUE(apply.body.contains("<OwnerData xsi:type=\"xsd:string\">o</OwnerData>")) << apply.body.constData();
  EXPECT_FALSE(apply.body.contains("ErrorCount"));
  const QByteArray resp =
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
      "<SOAP-ENV:Body><NS1:AS_ApplyUpdatesResponse xmlns:NS1=\"urn:U_VQD-IVQDCep\"><return xsi:type=\"xsd:int\">0</return>"
      "<OwnerData xsi:type=\"xsd:string\">o2</OwnerData><ErrorCount xsi:type=\"xsd:int\">4</ErrorCount>"
      "</NS1:AS_ApplyUpdatesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  QVariant result, ownerBack;
  int32_t errors = -1;
  // Slots follow the five parameter positions: the first three are left null, and OwnerData at
  // index 3 and ErrorCount at index 4 point at the locals the response should fill. errors starts
  // at -1 so a read that never happened cannot pass as 4.
  void* const params[] = {nullptr, nullptr, nullptr, &ownerBack, &errors};
  soap::readResponse(IVQDCep, "AS_ApplyUpdates", resp, &result, params);
  EXPECT_EQ(result.toInt(), 0);
  EXPECT_EQ(ownerBack.toString(), QStringLiteral("o2"));
  EXPECT_EQ(errors, 4);
  // AS_Execute has no result.
  for (const auto& r : IVQD.rows) {
    // An operation row's type holds its result type, so null is what a procedure without a result
    // must show.
    if (std::string_view(r.name) == "AS_Execute" && r.row == soap::RowKind::Operation) {
      EXPECT_EQ(r.type, nullptr);
    }
  }
}

TEST_F(SmallServices, ConsultaCepResultReadsAsAnArrayOfRecords) {
  const QByteArray resp =
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_VQD-IVQDCep\"><return>"
      "<item><cod_munic>5208707</cod_munic><cep>74000-000</cep><endereco>Rua 1</endereco><uf>GO</uf>"
      "<nome_munic>Goiânia</nome_munic><bairro>Centro</bairro></item></return>"
      "</NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  // Each item element inside return becomes one record of the array, read back through accessors.
  const CepStructArray r = soap::readResult<CepStructArray>(IVQDCep, "ConsultaCep", resp);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->nome_munic(), QStringLiteral("Goiânia"));
  // Arguments follow the parameter order hash, cep, info; hash and info stay empty, and cep is
  // written as an xsd:string-typed element because the binding is RPC-encoded.
  const QString cep = QStringLiteral("74000-000"), hash, info;
  const soap::Request req = soap::writeRequest(IVQDCep, "ConsultaCep", {soap::arg(hash), soap::arg(cep), soap::arg(info)});
  EXPECT_TRUE(req.body.contains("<cep xsi:type=\"xsd:string\">74000-000</cep>")) << req.body.constData();
}

// The log keeps each unit's registration calls in the order made, and each list here is compared
// whole, so an extra, missing or reordered call fails.
TEST_F(SmallServices, UnitsRegisterInTheirOrder) {
  using soap::Call;
  auto calls = [](const char* unit) {
    std::vector<Call> c;
    for (const auto& e : soap::RegistrationLog::Instance().entries(unit)) c.push_back(e.call);
    return c;
  };
  EXPECT_EQ(calls("WS_CEP"), (std::vector<Call>{Call::RegisterInterface, Call::RegisterDefaultSOAPAction,
                                                Call::RegisterXSClass, Call::RegisterXSInfo}));
  EXPECT_EQ(calls("WSIntegracaoSafeTrace"), (std::vector<Call>{Call::RegisterInterface, Call::RegisterDefaultSOAPAction,
                                                               Call::RegisterInvokeOptions}));
  EXPECT_EQ(calls("InvoiceCareServices1"),
            (std::vector<Call>{Call::RegisterInterface, Call::RegisterDefaultSOAPAction, Call::RegisterInvokeOptions,
                               Call::RegisterXSInfo, Call::RegisterXSInfo}));
  EXPECT_EQ(calls("U_AverbacaoSeguroATM"),
            (std::vector<Call>{Call::RegisterInterface, Call::RegisterDefaultSOAPAction}));
}

TEST(Unload, LeavesNothingBehind) {
  auto& inv = soap::InvRegistry::Instance();
  auto& reg = soap::RemClassRegistry::Instance();
  const std::size_t interfaces = inv.interfaceCount(), types = reg.typeCount();
  // Probe re-exposes the protected load and unload, which are static since they are called without
  // an object; TestBody is overridden so the class is complete.
  struct Probe : LoadedUnits {
    void TestBody() override {}
    using LoadedUnits::load;
    using LoadedUnits::unload;
  };
  Probe::load();
  const std::size_t loaded = inv.interfaceCount();
  EXPECT_GE(loaded, interfaces + 7);  // the six small ones and the transaction service at least
  Probe::load();  // a second run of the initialisations returns at once
  EXPECT_EQ(inv.interfaceCount(), loaded);
  // Ten log entries, as one load records, show that the second load added none.
  EXPECT_EQ(soap::RegistrationLog::Instance().entries("WS_PamCard").size(), 10u);
  Probe::unload();
  EXPECT_EQ(inv.interfaceCount(), loaded);  // still loaded once
  // Loads are counted: only the unload matching the first load returns the interface and type
  // counts to the baseline taken before loading.
  Probe::unload();
  EXPECT_EQ(inv.interfaceCount(), interfaces);
  EXPECT_EQ(reg.typeCount(), types);
  // Unloading also drops the unit's log entries and its registered types, such as the enumeration
  // looked up next.
  EXPECT_TRUE(soap::RegistrationLog::Instance().entries("WSCargas").empty());
  EXPECT_EQ(reg.findType(SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores"), "TipoPessoa"), nullptr);
}

// Writing and reading complex values and envelopes.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <functional>
#include <limits>

#include "tests/soap/ErrorOf.h"
#include "tests/soap/TestContract.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/SoapError.h"
#include "soap/Serializer.h"

using namespace t;

namespace {
class Serializer : public ::testing::Test {
 protected:
  void SetUp() override { registerContract(); }
};

std::unique_ptr<Item> item(const char* nome, int codigo) {
  auto i = std::make_unique<Item>();
  i->set_Nome(QString::fromUtf8(nome));
  i->set_Codigo(codigo);
  return i;
}

std::unique_ptr<Tudo> roundTrip(const Tudo& o) {
  return soap::readObject<Tudo>(soap::writeObject(o));
}
}  // namespace

TEST_F(Serializer, EveryKindSurvivesARoundTrip) {
  Tudo o;
  o.set_Texto(QStringLiteral("ação <&> \"x\""));
  o.set_Inteiro(-2147483647 - 1);
  o.set_Curto(-32768);
  o.set_Byte(255);
  o.set_Longo(9223372036854775807LL);
  o.set_Logico(true);
  o.set_Real(0.1);
  o.set_Flutuante(1.5f);
  o.set_Data(std::make_unique<soap::TXSDateTime>(QDate(2024, 2, 29), QTime(23, 59, 58, 7), -180));
  o.set_Valor(std::make_unique<soap::TXSDecimal>(u"-12345678901234567890.000000000001"));
  o.set_Bytes(QByteArray("\x00\x01\xff", 3));
  o.set_Variante(QVariant(42));
  o.set_Documento(std::make_shared<soap::XmlDocument>(QStringLiteral("<raiz a=\"1\"><b>t</b></raiz>")));
  o.set_Filho(item("filho", 3));
  ArrayOfItem itens;
  itens.push_back(item("um", 1));
  itens.push_back(item("dois", 2));
  o.set_Itens(std::move(itens));
  o.set_Numeros(ArrayOfint{1, -2, 3});
  o.set_Cores(ArrayOfCor{Cor::Acai, Cor::TODOS});
  o.set_Tom(Cor::A_Pagar);
  o.set_ReqTexto(QStringLiteral("r"));
  o.set_ReqInteiro(5);

  const auto r = roundTrip(o);
  EXPECT_EQ(r->Texto(), o.Texto());
  EXPECT_EQ(r->Inteiro(), o.Inteiro());
  EXPECT_EQ(r->Curto(), -32768);
  EXPECT_EQ(r->Byte(), 255);
  EXPECT_EQ(r->Longo(), o.Longo());
  EXPECT_TRUE(r->Logico());
  EXPECT_EQ(r->Real(), 0.1);
  EXPECT_EQ(r->Flutuante(), 1.5f);
  ASSERT_TRUE(r->Data());
  EXPECT_EQ(*r->Data(), *o.Data());
  ASSERT_TRUE(r->Valor());
  EXPECT_EQ(r->Valor()->text(), QStringLiteral("-12345678901234567890.000000000001"));
  EXPECT_EQ(r->Bytes(), o.Bytes());
  EXPECT_EQ(r->Variante().toInt(), 42);
  ASSERT_TRUE(r->Documento());
  EXPECT_TRUE(r->Documento()->xml().contains(QStringLiteral("<b>t</b>")));
  ASSERT_TRUE(r->Filho());
  EXPECT_EQ(r->Filho()->Nome(), QStringLiteral("filho"));
  ASSERT_EQ(r->Itens().size(), 2u);
  EXPECT_EQ(r->Itens()[1]->Codigo(), 2);
  EXPECT_EQ(r->Numeros(), o.Numeros());
  EXPECT_EQ(r->Cores(), o.Cores());
  EXPECT_EQ(r->Tom(), Cor::A_Pagar);
  EXPECT_EQ(r->ReqTexto(), QStringLiteral("r"));
  EXPECT_EQ(r->ReqInteiro(), 5);
  // Flags come back exactly for the members the message held.
  EXPECT_TRUE(r->Texto_Specified() && r->Tom_Specified() && r->Itens_Specified());
}

TEST_F(Serializer, AbsentMembersStayUnsetAfterReading) {
  Tudo o;
  o.set_Inteiro(0);
  const auto r = roundTrip(o);
  EXPECT_TRUE(r->Inteiro_Specified());
  EXPECT_FALSE(r->Texto_Specified());
  EXPECT_FALSE(r->Filho_Specified());
  EXPECT_FALSE(r->Itens_Specified());
  EXPECT_EQ(r->Filho(), nullptr);
}

// Each written at its own type's shortest text that reads back the same, a
// negative zero with its sign, as gSOAP writes them.
TEST_F(Serializer, FloatsAndNegativeZeroWriteTheShortestTextOfTheirOwnType) {
  struct Case {
    double real;
    float flutuante;
    const char* realText;
    const char* flutuanteText;
  };
  constexpr float fmax = std::numeric_limits<float>::max();
  constexpr float fmin = std::numeric_limits<float>::denorm_min();
  const Case cases[] = {
      {-0.0, -0.0f, "-0", "-0"},
      {0.0, 0.0f, "0", "0"},
      {0.1, 0.1f, "0.1", "0.1"},
      {double(fmax), fmax, "3.4028234663852886e+38", "3.4028235e+38"},
      {double(fmin), fmin, "1.401298464324817e-45", "1e-45"},
      {1.0 / 3, 1.0f / 3, "0.3333333333333333", "0.33333334"},
      {-1e-7, -1e-7f, "-1e-07", "-1e-07"},
      {16777216.0, 16777216.0f, "16777216", "16777216"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flutuanteText);
    Tudo o;
    o.set_Real(c.real);
    o.set_Flutuante(c.flutuante);
    o.set_Variante(QVariant(c.flutuante));
    const QByteArray xml = soap::writeObject(o);
    EXPECT_TRUE(xml.contains(QByteArray(":Real>") + c.realText + "</")) << xml.constData();
    EXPECT_TRUE(xml.contains(QByteArray(":Flutuante>") + c.flutuanteText + "</")) << xml.constData();
    EXPECT_TRUE(xml.contains(QByteArray("\"xsd:float\">") + c.flutuanteText + "</")) << xml.constData();
    const auto r = soap::readObject<Tudo>(xml);
    EXPECT_EQ(r->Real(), c.real);
    EXPECT_EQ(std::signbit(r->Real()), std::signbit(c.real));
    EXPECT_EQ(r->Flutuante(), c.flutuante);
    EXPECT_EQ(std::signbit(r->Flutuante()), std::signbit(c.flutuante));
    EXPECT_EQ(r->Variante().toFloat(), c.flutuante);
  }
}

// The writer takes plain ASCII eight characters at a time: every character
// it escapes or encodes, at every place in and across those blocks, comes
// back as it was.
TEST_F(Serializer, TextComesBackWhereverItsSpecialCharactersStand) {
  const QString specials[] = {"&", "<", ">", "\"", "\t", "\n", "\r", "é", "ç", "€", QString::fromUcs4(U"\U0001F600"), "\x7f"};
  for (const QString& special : specials)
    for (int at = 0; at < 20; ++at) {
      const QString text = QString(at, QChar('a')) + special + QString(19 - at, QChar('b')) + special;
      Tudo o;
      o.set_Texto(text);
      EXPECT_EQ(roundTrip(o)->Texto(), text) << text.toStdString();
    }
}

TEST_F(Serializer, DoubleSpecialValuesAndDateTimeZones) {
  struct Case {
    double v;
    const char* text;
  };
  for (const Case& c : {Case{INFINITY, "INF"}, Case{-INFINITY, "-INF"}, Case{1e300, "1e+300"}}) {
    Tudo o;
    o.set_Real(c.v);
    const QByteArray xml = soap::writeObject(o);
    EXPECT_TRUE(xml.contains(QByteArray(">") + c.text + "<")) << xml.constData();
    EXPECT_EQ(roundTrip(o)->Real(), c.v);
  }
  struct Zone {
    const char* text;
  };
  for (const char* text : {"2024-01-02T03:04:05", "2024-01-02T03:04:05Z", "2024-01-02T03:04:05.120+05:30",
                           "2024-01-02T03:04:05-03:00"}) {
    const auto dt = soap::TXSDateTime::fromXSText(QString::fromLatin1(text));
    const QString back = dt.toXSText();
    EXPECT_EQ(soap::TXSDateTime::fromXSText(back), dt) << text;
  }
  EXPECT_EQ(soap::TXSDateTime::fromXSText(u"2024-01-02T03:04:05Z").toXSText(), QStringLiteral("2024-01-02T03:04:05Z"));
  for (const char* bad : {"2024-13-02T03:04:05", "2024-01-02 03:04:05", "2024-01-02T03:04:05+5", "x"})
    EXPECT_THROW(soap::TXSDateTime::fromXSText(QString::fromLatin1(bad)), soap::SoapError) << bad;
  for (const char* bad : {"", "1e5", "1.2.3", "--1", "."})
    EXPECT_FALSE(soap::TXSDecimal::isValid(QString::fromLatin1(bad))) << bad;
}

TEST_F(Serializer, ArrayOfComplexItemsIsOneElementWithAChildPerItem) {
  Tudo o;
  ArrayOfItem a;
  for (int i = 0; i < 3; ++i) a.push_back(item("x", i));
  o.set_Itens(std::move(a));
  const QString xml = QString::fromUtf8(soap::writeObject(o));
  EXPECT_EQ(xml.count(QRegularExpression("<\\w+:Itens[ >]")), 1);
  EXPECT_EQ(xml.count(QRegularExpression("<\\w+:Item>")), 3) << xml.toStdString();
}

TEST_F(Serializer, IntegerArrayItemsNamedIntInTheSerializationArraysNamespace) {
  Tudo o;
  o.set_Numeros(ArrayOfint{7, 8});
  const QString xml = QString::fromUtf8(soap::writeObject(o));
  const auto m = QRegularExpression("xmlns:(\\w+)=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"").match(xml);
  ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
  EXPECT_EQ(xml.count(QStringLiteral("<%1:int>").arg(m.captured(1))), 2) << xml.toStdString();
}

TEST_F(Serializer, BooleanArrayItemsRoundTrip) {
  Marcas m;
  m.set_Valores(ArrayOfboolean{true, false, true});
  const QByteArray xml = soap::writeObject(m);
  EXPECT_TRUE(xml.contains(":boolean>false<")) << xml.constData();
  EXPECT_EQ(soap::readObject<Marcas>(xml)->Valores(), m.Valores());
}

TEST_F(Serializer, UnboundedUnqualifiedItemsStandInTheTypeItself) {
  Lista l;
  l.set_ctx(QStringLiteral("c"));
  ArrayOfItem a;
  a.push_back(item("a", 1));
  a.push_back(item("b", 2));
  l.set_linhas(std::move(a));
  const QString xml = QString::fromUtf8(soap::writeObject(l));
  EXPECT_TRUE(xml.contains(QStringLiteral("<ctx>c</ctx><Item>"))) << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("linhas")));
  const auto r = soap::readObject<Lista>(soap::writeObject(l));
  ASSERT_EQ(r->linhas().size(), 2u);
  EXPECT_EQ(r->linhas()[1]->Nome(), QStringLiteral("b"));
}

TEST_F(Serializer, DerivedTypeWritesBaseMembersFirstInTheirOwnNamespace) {
  Derivado d;
  d.set_Extra(QStringLiteral("e"));
  d.set_Nome(QStringLiteral("n"));
  const QString xml = QString::fromUtf8(soap::writeObject(d));
  const qsizetype nome = xml.indexOf(QStringLiteral(":Nome>")), extra = xml.indexOf(QStringLiteral(":Extra>"));
  ASSERT_GE(nome, 0);
  EXPECT_LT(nome, extra);
  const auto r = soap::readObject<Derivado>(soap::writeObject(d));
  EXPECT_EQ(r->Nome(), QStringLiteral("n"));
  EXPECT_EQ(r->Extra(), QStringLiteral("e"));
}

TEST_F(Serializer, XsiTypeSelectsADerivedClassAndRefusesOthers) {
  Tudo o;
  auto d = std::make_unique<Derivado>();
  d->set_Extra(QStringLiteral("x"));
  o.set_Filho(std::move(d));
  const QByteArray xml = soap::writeObject(o);
  EXPECT_TRUE(xml.contains("type=")) << xml.constData();
  // The derived class lives in another namespace, which the prefix names.
  const auto back = roundTrip(o);
  const auto* derived = dynamic_cast<const Derivado*>(back->Filho());
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->Extra(), QStringLiteral("x"));
  const QByteArray hostile =
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Filho i:type=\"Tudo\"/></Tudo>";
  EXPECT_THROW(soap::readObject<Tudo>(hostile), soap::SoapError);
}

TEST_F(Serializer, UnknownEnumerationNameIsRefusedAndUnknownElementsSkipped) {
  const QByteArray known =
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Tom>A_Pagar</Tom>"
      "<Cores><Cor>Azul</Cor><Cor>Açaí</Cor><Cor>TODOS</Cor></Cores><Desconhecido><a/></Desconhecido></Tudo>";
  const auto r = soap::readObject<Tudo>(known);
  EXPECT_EQ(r->Tom(), Cor::A_Pagar);
  EXPECT_EQ(r->Cores(), (ArrayOfCor{Cor::Azul, Cor::Acai, Cor::TODOS}));
  const QByteArray xml =
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Tom>Verde</Tom>"
      "<Cores><Cor>Azul</Cor><Cor>Roxo</Cor><Cor>TODOS</Cor></Cores><Desconhecido><a/></Desconhecido></Tudo>";
  EXPECT_THROW(soap::readObject<Tudo>(xml), soap::SoapError);
}

TEST_F(Serializer, HostileInputFailsCleanly) {
  const char* cases[] = {
      "",
      "<Tudo",
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><Tudo>&a;</Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Inteiro>12x</Inteiro></Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Byte>256</Byte></Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Logico>yes</Logico></Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Bytes>!!</Bytes></Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Valor>1,5</Valor></Tudo>",
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Texto><b/></Texto></Tudo>",
  };
  for (const char* c : cases) EXPECT_THROW(soap::readObject<Tudo>(QByteArray(c)), soap::SoapError) << c;
  // Nesting deeper than the limit is refused instead of recursing on.
  QByteArray deep = "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">";
  for (int i = 0; i < 200; ++i) deep += "<Documento>";
  EXPECT_THROW(soap::readObject<Tudo>(deep), soap::SoapError);
}

TEST_F(Serializer, RecursiveTypeReadsToTheDepthLimitAndNoFurther) {
  auto nested = [](int depth) {
    QByteArray x = "<No xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">";
    for (int i = 0; i < depth; ++i) x += "<Proximo>";
    x += "<Valor>7</Valor>";
    for (int i = 0; i < depth; ++i) x += "</Proximo>";
    return x + "</No>";
  };
  auto r = soap::readObject<No>(nested(20));
  int depth = 0;
  for (const No* n = r.get(); n->Proximo(); n = n->Proximo()) ++depth;
  EXPECT_EQ(depth, 20);
  EXPECT_THROW(soap::readObject<No>(nested(5000)), soap::SoapError);
}

TEST_F(Serializer, DocumentLiteralRequestAndResponse) {
  Tudo o;
  o.set_Texto(QStringLiteral("t"));
  const int32_t quantidade = 3;
  const ArrayOfint numeros{1, 2};
  const soap::Request req =
      soap::writeRequest(IServico, "enviar", {soap::arg(o), soap::arg(quantidade), soap::arg(numeros)});
  EXPECT_EQ(req.soapAction, QStringLiteral("http://tempuri.org/IServico/Enviar"));
  EXPECT_EQ(req.contentType, QByteArray("text/xml; charset=utf-8"));
  const QString xml = QString::fromUtf8(req.body);
  EXPECT_TRUE(xml.contains(QStringLiteral("<NS1:Enviar><NS1:tudo")) ) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<NS1:quantidade>3</NS1:quantidade>")));
  EXPECT_TRUE(xml.contains(QRegularExpression("<NS1:numeros[^>]*><(\\w+):int>1</\\1:int>"))) << xml.toStdString();

  const QByteArray resp =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<EnviarResponse xmlns=\"http://tempuri.org/\"><Outro>x</Outro><EnviarResult "
      "xmlns:a=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><a:Nome>ok</a:Nome></EnviarResult>"
      "</EnviarResponse></s:Body></s:Envelope>";
  const auto r = soap::readResult<Item*>(IServico, "Enviar", resp);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Nome(), QStringLiteral("ok"));
  EXPECT_THROW(soap::writeRequest(IServico, "Enviar", {soap::arg(o)}), soap::SoapError);
  EXPECT_THROW(soap::writeRequest(IServico, "Inexistente", {}), soap::SoapError);
}

TEST_F(Serializer, RpcEncodedRequestInLatin1AndOutParameters) {
  const QString chave = QStringLiteral("Poupança €");
  const QVariant dados(QStringLiteral("d"));
  const soap::Request req = soap::writeRequest(IRpc, "Buscar", {soap::arg(chave), soap::arg(dados)});
  EXPECT_EQ(req.soapAction, QStringLiteral("urn:Teste-IRpc#Buscar"));
  EXPECT_TRUE(req.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
  // ç is one Latin-1 byte; the euro sign, outside Latin-1, a character reference.
  EXPECT_TRUE(req.body.contains("Poupan\xe7" "a &#8364;")) << req.body.constData();
  EXPECT_TRUE(req.body.contains("<chave xsi:type=\"xsd:string\">"));
  EXPECT_TRUE(req.body.contains("SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""));
  EXPECT_FALSE(req.body.contains("Total"));  // out parameters are not sent

  const QByteArray resp =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\"><return><item><Nome>Poupan\xe7" "a</Nome></item></return>"
      "<Dados>novo</Dados><Total>9</Total></NS1:BuscarResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  ArrayOfItem result;
  QVariant outDados;
  int32_t total = 0;
  void* const params[] = {nullptr, &outDados, &total};
  soap::readResponse(IRpc, "buscar", resp, &result, params);
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0]->Nome(), QStringLiteral("Poupança"));
  EXPECT_EQ(outDados.toString(), QStringLiteral("novo"));
  EXPECT_EQ(total, 9);
}

TEST_F(Serializer, FaultBecomesAnError) {
  const QByteArray fault =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
      "<faultcode>s:Client</faultcode><faultstring>Chave inválida</faultstring></s:Fault></s:Body></s:Envelope>";
  try {
    soap::readResult<Item*>(IServico, "Enviar", fault);
    FAIL();
  } catch (const soap::SoapError& e) {
    EXPECT_NE(std::string(e.what()).find("Chave inválida"), std::string::npos);
  }
}

namespace {
const char kTudoOpen[] =
    "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:o=\"http://schemas.datacontract.org/2004/07/Teste.Outro\">";

QByteArray tudo(const char* inner) { return QByteArray(kTudoOpen) + inner + "</Tudo>"; }

}  // namespace

TEST_F(Serializer, XsiTypeIsLookedUpInTheNamespaceItsPrefixNames) {
  struct Case {
    const char* filho;
    bool derived;  // read as Derivado with its own member
  };
  const Case cases[] = {
      {"<Filho i:type=\"o:Derivado\"><Nome>n</Nome><o:Extra>e</o:Extra></Filho>", true},
      // The prefix bound on the element itself.
      {"<Filho xmlns:z=\"http://schemas.datacontract.org/2004/07/Teste.Outro\" i:type=\"z:Derivado\">"
       "<Nome>n</Nome><z:Extra>e</z:Extra></Filho>",
       true},
  };
  for (const Case& c : cases) {
    const auto r = soap::readObject<Tudo>(tudo(c.filho));
    ASSERT_NE(r->Filho(), nullptr) << c.filho;
    EXPECT_EQ(r->Filho()->Nome(), QStringLiteral("n"));
    const auto* d = dynamic_cast<const Derivado*>(r->Filho());
    EXPECT_EQ(d != nullptr, c.derived) << c.filho;
    if (d) {
      EXPECT_EQ(d->Extra(), QStringLiteral("e"));
    }
  }
  EXPECT_THROW(soap::readObject<Tudo>(tudo("<Filho i:type=\"zz:Derivado\"/>")), soap::SoapError);
  // A registered class that does not derive from the declared one.
  EXPECT_THROW(soap::readObject<Tudo>(tudo("<Filho i:type=\"Lista\"/>")), soap::SoapError);
}

// A type this side does not know would lose the members it adds: refused,
// wherever its name stands. SOAP encoding's struct and XML Schema's ur-type
// add nothing and read as the declared type.
TEST_F(Serializer, XsiTypeNamingNoKnownTypeIsRefused) {
  const char* refused[] = {
      "<Filho i:type=\"Nada\"><Nome>n</Nome></Filho>",
      "<Filho xmlns:z=\"urn:z\" i:type=\"z:Nada\"><Nome>n</Nome></Filho>",
      // Unprefixed: the default namespace, where no Derivado is registered.
      "<Filho i:type=\"Derivado\"><Nome>n</Nome><Extra>e</Extra></Filho>",
      "<Filho xmlns:x=\"http://www.w3.org/2001/XMLSchema\" i:type=\"x:string\">n</Filho>",
      // Known, but an array and an enumeration.
      "<Filho i:type=\"ArrayOfItem\"/>",
      "<Filho i:type=\"Cor\"/>",
      "<Itens><Item i:type=\"Nada\"><Nome>n</Nome></Item></Itens>",
  };
  for (const char* c : refused) EXPECT_THROW(soap::readObject<Tudo>(tudo(c)), soap::SoapError) << c;
  EXPECT_NE(errorOf([] { soap::readObject<Tudo>(tudo("<Filho i:type=\"Nada\"/>")); }).find("Nada"), std::string::npos);
  EXPECT_THROW(soap::readObject<Item>(QByteArray("<Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
                                                 "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:type=\"Nada\"/>")),
               soap::SoapError);
  const char* read[] = {
      "<Filho xmlns:e=\"http://schemas.xmlsoap.org/soap/encoding/\" i:type=\"e:Struct\"><Nome>n</Nome></Filho>",
      "<Filho xmlns:x=\"http://www.w3.org/2001/XMLSchema\" i:type=\"x:anyType\"><Nome>n</Nome></Filho>",
      "<Filho i:type=\"Item\"><Nome>n</Nome></Filho>",
  };
  for (const char* c : read) {
    const auto r = soap::readObject<Tudo>(tudo(c));
    ASSERT_NE(r->Filho(), nullptr) << c;
    EXPECT_EQ(r->Filho()->Nome(), QStringLiteral("n")) << c;
  }
}

TEST_F(Serializer, VariantReadsBackWithTheTypeItWasWrittenWith) {
  const QVariant cases[] = {
      QVariant::fromValue<qlonglong>(-9223372036854775807LL - 1),  // 20 characters
      QVariant::fromValue<qlonglong>(5),
      QVariant(QByteArray("\x00\xff bytes", 8)),
      QVariant(-2147483647 - 1),
      QVariant(1.0 / 3),
      QVariant(false),
      QVariant(QStringLiteral("um texto bem mais longo que vinte caracteres")),
  };
  for (const QVariant& v : cases) {
    Tudo o;
    o.set_Variante(v);
    const QVariant back = roundTrip(o)->Variante();
    EXPECT_EQ(back.typeId(), v.typeId()) << v.toString().toStdString();
    EXPECT_EQ(back, v) << v.toString().toStdString();
  }
}

TEST_F(Serializer, VariantTextIsCheckedAgainstItsType) {
  for (const char* v : {"<Variante i:type=\"xsd:long\">99999999999999999999</Variante>",
                        "<Variante i:type=\"xsd:long\">-9223372036854775809</Variante>",
                        "<Variante i:type=\"xsd:int\">2147483648</Variante>",
                        "<Variante i:type=\"xsd:boolean\">sim</Variante>",
                        "<Variante i:type=\"xsd:double\">1,5</Variante>",
                        "<Variante i:type=\"xsd:base64Binary\">!!</Variante>"})
    EXPECT_THROW(soap::readObject<Tudo>(tudo(v)), soap::SoapError) << v;
}

TEST_F(Serializer, Latin1MessageWritesOneReferencePerCodePoint) {
  struct Case {
    const char* utf8;
    const char* body;
  };
  const Case cases[] = {
      {"\xf0\x9f\x98\x80", "&#128512;"},          // U+1F600
      {"a\xf0\x9d\x84\x9e" "b", "a&#119070;b"},   // U+1D11E between letters
      {"\xf4\x8f\xbf\xbf", "&#1114111;"},         // U+10FFFF
      {"\xc3\xa7\xe2\x82\xac", "\xe7&#8364;"},    // one Latin-1 byte, then a BMP reference
  };
  const QVariant dados;
  for (const Case& c : cases) {
    const QString chave = QString::fromUtf8(c.utf8);
    const soap::Request req = soap::writeRequest(IRpc, "Buscar", {soap::arg(chave), soap::arg(dados)});
    EXPECT_TRUE(req.body.contains(QByteArray(">") + c.body + "</chave>")) << req.body.constData();
  }
}

TEST_F(Serializer, TextXmlCannotCarryIsRefusedNamingTheMember) {
  const QString cases[] = {
      QStringLiteral("a\x01z"), QString(QChar(0)) + u'z', QStringLiteral("\x1f"), QString(QChar(0xFFFE)),
      QString(QChar(0xFFFF)), QStringLiteral("a") + QChar(0xD83D), QString(QChar(0xDE00)) + u'a',
      QString(QChar(0xDE00)) + QChar(0xD83D),  // halves in the wrong order
  };
  for (const QString& bad : cases) {
    Tudo t;
    t.set_Texto(bad);
    EXPECT_NE(errorOf([&] { soap::writeObject(t); }).find("Texto"), std::string::npos);
    Tudo v;
    v.set_Variante(bad);
    EXPECT_NE(errorOf([&] { soap::writeObject(v); }).find("Variante"), std::string::npos);
    const QVariant dados;
    EXPECT_NE(errorOf([&] { soap::writeRequest(IRpc, "Buscar", {soap::arg(bad), soap::arg(dados)}); }).find("chave"),
              std::string::npos);
  }
  // What XML 1.0 can carry comes back unchanged: a carriage return, and
  // U+FEFF at the start, which is no byte-order mark there.
  const QString fine = QString(QChar(0xFEFF)) + QStringLiteral("\t\n\r\n\r") + QChar(0xD7FF) + QChar(0xE000) + QChar(0xFFFD) +
                       QString::fromUtf8("\xf0\x9f\x98\x80 <&>\"'");
  Tudo o;
  o.set_Texto(fine);
  EXPECT_EQ(roundTrip(o)->Texto(), fine);
}

TEST_F(Serializer, ReaderCapsAttributesAndMessageSize) {
  auto withAttributes = [](int n) {
    QByteArray x = "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Texto";
    for (int i = 0; i < n; ++i) x += " a" + QByteArray::number(i) + "=\"v\"";
    return x + ">t</Texto></Tudo>";
  };
  EXPECT_EQ(soap::readObject<Tudo>(withAttributes(soap::kMaxAttributes - 1))->Texto(), QStringLiteral("t"));
  EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(withAttributes(40000)); }).find("attributes"), std::string::npos);
  // Namespace declarations in scope are capped too: each prefix is looked up among them.
  QByteArray nested;
  for (int e = 0; e < 10; ++e) {
    nested += "<x";
    for (int i = 0; i < 30; ++i) nested += " xmlns:p" + QByteArray::number(e * 30 + i) + "=\"urn:x\"";
    nested += ">";
  }
  for (int e = 0; e < 10; ++e) nested += "</x>";
  EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(tudo(nested.constData())); }).find("namespace declarations"),
            std::string::npos);
  QByteArray big = tudo("<Texto>");
  big += QByteArray(qsizetype(soap::kMaxMessageBytes), 'x');
  big += "</Texto></Tudo>";
  EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(big); }).find("bytes"), std::string::npos);
}

TEST_F(Serializer, WellFormedFormsOfOneMessageReadAlike) {
  const char* cases[] = {
      "<Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Nome>a&lt;b&#233;</Nome></Item>",
      "\xef\xbb\xbf<?xml version='1.0' encoding='UTF-8'?><!-- c --><?pi x?>"
      "<a:Item xmlns:a='http://schemas.datacontract.org/2004/07/Teste.Modelo'><a:Nome><![CDATA[a<b]]>&#xE9;</a:Nome>"
      "<!-- c --></a:Item >\n<!-- depois -->",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">"
      "<Nome>a&lt;b\xe9</Nome><Codigo>\r\n 0 </Codigo></Item>",
      "<Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Outro a=\"1\"><x/>texto</Outro>"
      "<Nome>a<?pi?>&lt;<!---->b\xc3\xa9</Nome></Item>",
  };
  for (const char* c : cases) {
    const auto r = soap::readObject<Item>(QByteArray(c));
    EXPECT_EQ(r->Nome(), QStringLiteral("a<bé")) << c;
  }
  // UTF-16 with a byte-order mark.
  const QString utf16 = QStringLiteral(
      "\xfeff<Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Nome>a&lt;bé</Nome></Item>");
  const QByteArray bytes(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
  EXPECT_EQ(soap::readObject<Item>(bytes)->Nome(), QStringLiteral("a<bé"));
}

TEST_F(Serializer, MalformedMessagesAreRefused) {
  const char* cases[] = {
      "<Item><Nome>x</Nomes></Item>",
      "<Item><Nome>x</Item>",
      "<Item><Nome>x</Nome></Item><Item/>",
      "<Item></Item>trailing",
      "texto<Item/>",
      "<Item><p:Nome>x</p:Nome></Item>",
      "<Item a=\"1\" a=\"2\"/>",
      "<Item xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:a=\"2\"/>",
      "<Item xmlns:p=\"\"/>",
      "<Item a=1/>",
      "<Item a=\"<\"/>",
      "<Item><Nome>a]]>b</Nome></Item>",
      "<Item><Nome>&nbsp;</Nome></Item>",
      "<Item><Nome>&#1;</Nome></Item>",
      "<Item><Nome>&#xD800;</Nome></Item>",
      "<Item><Nome>&amp</Nome></Item>",
      "<Item><Nome>\x01</Nome></Item>",
      "<Item><Nome>\xc3(</Nome></Item>",
      "<Item><Nome>\xed\xa0\x80</Nome></Item>",
      "<Item><Nome>\xef\xbf\xbe</Nome></Item>",
      "<Item><!-- a -- b --></Item>",
      "<Item><?xml version=\"1.0\"?></Item>",
      "<Item><![CDATA[x</Item>",
      "<1Item/>",
      "<Item:/>",
      "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><Item/>",
      "<!DOCTYPE Item><Item/>",
  };
  for (const char* c : cases) EXPECT_THROW(soap::readObject<Item>(QByteArray(c)), soap::SoapError) << c;
}

namespace {
class Galho;
SOAP_ARRAY(ArrayOfGalho, Galho*)
#define Galho_MEMBERS(M) M(Nome, QString, 5) M(Galhos, ArrayOfGalho, 5)
SOAP_CLASS(Galho, soap::TRemotable, Galho_MEMBERS)
}  // namespace
SOAP_ARRAY_IMPL(ArrayOfGalho, t::kNs, "ArrayOfGalho", "Galho")
SOAP_CLASS_IMPL(Galho, Galho_MEMBERS, t::kNs, "Galho")

TEST_F(Serializer, WriterRefusesAnObjectInsideItself) {
  // A cycle made behind the setters' back: the writer must stop, not recurse.
  for (int level : {0, 1, 2}) {
    auto root = std::make_unique<Galho>();
    Galho* last = root.get();
    for (int i = 0; i < level; ++i) {
      ArrayOfGalho a;
      a.push_back(std::make_unique<Galho>());
      Galho* next = a.back().get();
      last->set_Galhos(std::move(a));
      last = next;
    }
    if (!last->Galhos_Specified()) last->set_Galhos(ArrayOfGalho{});
    auto& items = const_cast<ArrayOfGalho&>(last->Galhos());
    items.emplace_back(root.get());
    EXPECT_NE(errorOf([&] { soap::writeObject(*root); }).find("cycle"), std::string::npos) << level;
    (void)items.back().release();
    items.pop_back();
  }
  // The same class on the path at different objects is no cycle.
  Galho ok;
  ArrayOfGalho a;
  a.push_back(std::make_unique<Galho>());
  ok.set_Galhos(std::move(a));
  EXPECT_NO_THROW(soap::writeObject(ok));
}

TEST_F(Serializer, XmlDocumentKeepsItsPrefixesAndNamespaces) {
  Tudo o;
  o.set_Documento(std::make_shared<soap::XmlDocument>(QStringLiteral(
      "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:c p:a=\"1\"/><d><n1:e xmlns:n1=\"urn:e\"/></d></p:r>")));
  const QByteArray xml = soap::writeObject(o);
  // The document's declarations stay on its own elements, not on the member's,
  // the default namespace as it stands.
  EXPECT_TRUE(xml.contains("<n1:Documento><p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\"><p:c p:a=\"1\"/><d>"
                           "<n1:e xmlns:n1=\"urn:e\"/></d></p:r></n1:Documento><n1:ReqTexto"))
      << xml.constData();
  const auto once = roundTrip(o);
  ASSERT_TRUE(once->Documento());
  EXPECT_EQ(soap::writeObject(*once), xml);
}

// Ideographs and characters beyond the Basic Multilingual Plane are written
// and read in blocks of their own: runs of every length, at every place
// against the blocks, among other characters, come back as they were and
// are written as their UTF-8.
TEST_F(Serializer, RunsOfLongCharactersComeBackWhereverTheyStand) {
  const QString pieces[] = {
      QString::fromUtf8("肉"),        QString::fromUcs4(U"\U0001F69A"), QString::fromUtf8("肉🚚"),
      QString::fromUtf8("é肉"),       QString::fromUtf8("🚚a"),          QString::fromUtf8("\xEF\xBF\xBD"),  // U+FFFD
      QString::fromUtf8("\xF4\x8F\xBF\xBF"),  // U+10FFFF
      QString::fromUtf8("\xEE\x80\x80"),      // U+E000, just past the surrogates
      QString::fromUtf8("\xED\x9F\xBF"),      // U+D7FF, just before them
      QString::fromUtf8("&肉<"),
  };
  for (const QString& piece : pieces)
    for (int at = 0; at < 18; ++at)
      for (int count : {1, 3, 4, 5, 8, 9, 17}) {
        QString text = QString(at, QChar('a'));
        for (int i = 0; i < count; ++i) text += piece;
        text += QStringLiteral("z");
        Tudo o;
        o.set_Texto(text);
        const QByteArray xml = soap::writeObject(o);
        QByteArray utf8 = text.toUtf8();
        utf8.replace("&", "&amp;").replace("<", "&lt;");
        ASSERT_TRUE(xml.contains(">" + utf8 + "<")) << piece.toStdString() << " " << at << " " << count;
        EXPECT_EQ(soap::readObject<Tudo>(xml)->Texto(), text) << piece.toStdString() << " " << at << " " << count;
      }
}

// What neither XML nor UTF-16 allows, at every place of a run of long
// characters: refused when written, and refused when read.
TEST_F(Serializer, BrokenLongCharactersAreRefusedAtEveryPlaceOfARun) {
  const QString run = QString::fromUtf8("🚚🚚🚚🚚🚚🚚🚚🚚肉肉肉肉肉肉肉肉肉肉");
  const QChar bad[] = {QChar(0xD83D), QChar(0xDE9A), QChar(0xFFFE), QChar(0xFFFF)};
  for (const QChar c : bad)
    for (int at = 0; at <= run.size(); ++at) {
      Tudo o;
      o.set_Texto(run.left(at) + c + QStringLiteral("zz") + run.mid(at));
      // A lone half of a pair, or a half put between the halves of one.
      const std::string e = errorOf([&] { soap::writeObject(o); });
      EXPECT_NE(e.find("cannot carry"), std::string::npos) << at << " " << e;
    }
  const QByteArray runUtf8 = run.toUtf8();
  const char* broken[] = {
      "\xE0\x80\x80",      // an overlong form
      "\xED\xA0\x80",      // a surrogate
      "\xEF\xBF\xBE",      // U+FFFE
      "\xEF\xBF\xBF",      // U+FFFF
      "\xE8\x82",          // a lead short of its trail
      "\xF0\x8F\xBF\xBF",  // an overlong form
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF5\x80\x80\x80",  // no lead of UTF-8
      "\xF0\x9F\x9A",      // a lead short of its trail
      "\x80",              // a trail alone
  };
  for (const char* b : broken)
    for (int at = 0; at <= runUtf8.size(); ++at) {
      // At a character's start, or inside one.
      const QByteArray xml = tudo(("<Texto>" + runUtf8.left(at) + b + "zzzzzzzzzzzzzzzz" + runUtf8.mid(at) + "</Texto>").constData());
      EXPECT_THROW(soap::readObject<Tudo>(xml), soap::SoapError) << at << " " << QByteArray(b).toHex().constData();
    }
}

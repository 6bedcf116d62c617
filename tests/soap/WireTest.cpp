// The wire as the services speak it: answers written by hand in their own
// forms, and every message written here judged again by libxml2.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <map>
#include <cmath>
#include <functional>

#include "services/transport/ICargas.h"
#include "tests/soap/LibXml.h"
#include "tests/support/LoadedUnits.h"
#include "services/other/SiviraFullWebService.h"
#include "tests/soap/ErrorOf.h"
#include "tests/soap/TestContract.h"
#include "tests/soap/WireFixture.h"
#include "services/other/WSIntegracaoRavex.h"
#include "services/other/WS_CEP.h"
#include "platform/soap/src/XmlWriter.h"
#include "services/transport/contract/WebServiceCargaBooking.h"
#include "soap/Namespaces.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"
#include "soap/XSValue.h"

#include "soap/RemClassRegistry.h"
#include "soap/RegistrationLog.h"
#include "platform/soap/src/XmlReader.h"

// Derived items at every depth: lists in the members of derived classes,
// lists of derived items inside derived items, a derived object in a member
// of a derived class; bases in one namespace, derived classes in another.
namespace scope {
inline constexpr char kBase[] = "urn:escopo-base";
inline constexpr char kDerived[] = "urn:escopo-derivado";
class Folha;
class Galho;
SOAP_ARRAY(ArrayOfFolha, Folha*)
SOAP_ARRAY(ArrayOfGalho, Galho*)
#define Folha_MEMBERS(M) M(Nome, QString, 1)
SOAP_CLASS(Folha, soap::TRemotable, Folha_MEMBERS)
#define FolhaX_MEMBERS(M) M(Extra, QString, 1)
SOAP_CLASS(FolhaX, Folha, FolhaX_MEMBERS)
#define Galho_MEMBERS(M) M(Folhas, ArrayOfFolha, 1)
SOAP_CLASS(Galho, soap::TRemotable, Galho_MEMBERS)
#define GalhoX_MEMBERS(M) M(Mais, ArrayOfFolha, 1) M(Filha, Folha*, 1)
SOAP_CLASS(GalhoX, Galho, GalhoX_MEMBERS)
#define Arvore_MEMBERS(M) M(Galhos, ArrayOfGalho, 1) M(Topo, Galho*, 1)
SOAP_CLASS(Arvore, soap::TRemotable, Arvore_MEMBERS)
SOAP_ARRAY_IMPL(ArrayOfFolha, kBase, "ArrayOfFolha", "Folha")
SOAP_ARRAY_IMPL(ArrayOfGalho, kBase, "ArrayOfGalho", "Galho")
SOAP_CLASS_IMPL(Folha, Folha_MEMBERS, kBase, "Folha")
SOAP_CLASS_IMPL(FolhaX, FolhaX_MEMBERS, kDerived, "FolhaX")
SOAP_CLASS_IMPL(Galho, Galho_MEMBERS, kBase, "Galho")
SOAP_CLASS_IMPL(GalhoX, GalhoX_MEMBERS, kDerived, "GalhoX")
SOAP_CLASS_IMPL(Arvore, Arvore_MEMBERS, kBase, "Arvore")
}  // namespace scope

using namespace t;
namespace rvx = other::sivirafull;
namespace wsc = transport::Dominio::ObjetosDeValor::WebService::Carga;

namespace {

class Wire : public WireFixture {};

QByteArray written(const soap::TRemotable& o, std::string_view name = {}) {
  return judged(soap::writeObject(o, name));
}

constexpr char kXs[] = "http://www.w3.org/2001/XMLSchema";
constexpr char kRvx[] = "http://localhost/sivirafull/Service.asmx";

QByteArray envelope(const QByteArray& body, const QByteArray& envAttrs = {}) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"" +
         envAttrs + "><soap:Body>" + body + "</soap:Body></soap:Envelope>";
}

// A data set as the service sends it: its schema, and the diffgram beside it.
QByteArray dataSetAnswer(const QByteArray& schema) {
  return envelope(QByteArray("<sgrAdicionarProgramacaoResponse xmlns=\"") + kRvx +
                      "\"><sgrAdicionarProgramacaoResult><ReturnID>7</ReturnID>"
                      "<ReturnDescription>ok</ReturnDescription><ReturnDataset>" +
                      schema +
                      "<diffgr:diffgram xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\" "
                      "xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\"><NewDataSet xmlns=\"\">"
                      "<Table diffgr:id=\"Table1\" msdata:rowOrder=\"0\"><COD>1</COD></Table></NewDataSet>"
                      "</diffgr:diffgram></ReturnDataset></sgrAdicionarProgramacaoResult>"
                      "</sgrAdicionarProgramacaoResponse>",
                  " xmlns:s=\"http://www.w3.org/2001/XMLSchema\"");
}

}  // namespace

TEST_F(Wire, DataSetSchemaIsTheReferencedGlobalElement) {
  struct Case {
    const char* what;
    QByteArray schema;
  };
  const Case cases[] = {
      {"one declaration",
       "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\" "
       "xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\"><xs:element name=\"NewDataSet\" "
       "msdata:IsDataSet=\"true\"><xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">"
       "<xs:element name=\"Table\"><xs:complexType><xs:sequence><xs:element name=\"COD\" type=\"xs:int\" "
       "minOccurs=\"0\"/></xs:sequence></xs:complexType></xs:element></xs:choice></xs:complexType></xs:element>"
       "</xs:schema>"},
      {"two children",
       "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\"><xs:element name=\"A\" "
       "type=\"xs:string\"/><xs:element name=\"B\" type=\"xs:int\"/></xs:schema>"},
      // The prefix is declared on the envelope, and QName content uses it.
      {"prefix from the envelope",
       "<s:schema id=\"NewDataSet\" xmlns:msdata=\"urn:schemas-microsoft-com:xml-msdata\">"
       "<s:element name=\"A\" type=\"s:decimal\" msdata:Caption=\"a\"/></s:schema>"},
      // Unprefixed QName content means the default namespace.
      {"default namespace",
       "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:tns\" targetNamespace=\"urn:tns\">"
       "<xs:complexType name=\"T\"><xs:sequence/></xs:complexType><xs:element name=\"A\" type=\"T\"/></xs:schema>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray answer = dataSetAnswer(c.schema);
    ASSERT_EQ(libxml::parseErrors(answer), "");
    const auto r = soap::readResult<rvx::sgrAdicionarProgramacaoResult*>(other::SiviraFullWebServiceSoap,
                                                                          "sgrAdicionarProgramacao", answer);
    ASSERT_TRUE(r && r->ReturnDataset() && r->ReturnDataset()->schema());
    EXPECT_EQ(r->ReturnID(), 7);
    const QByteArray doc = r->ReturnDataset()->schema()->xml().toUtf8();
    EXPECT_EQ(libxml::schemaErrors(doc), "") << doc.constData();

    // Written back: the schema element stands in the member's place, no wrapper.
    const QByteArray xml = written(*r);
    EXPECT_FALSE(QRegularExpression("<(\\w+:)?schema>").match(QString::fromUtf8(xml)).hasMatch()) << xml.constData();
    EXPECT_TRUE(QRegularExpression("ReturnDataset><\\w+:schema ").match(QString::fromUtf8(xml)).hasMatch())
        << xml.constData();
    const auto back = soap::readObject<rvx::sgrAdicionarProgramacaoResult>(xml);
    ASSERT_TRUE(back->ReturnDataset() && back->ReturnDataset()->schema());
    EXPECT_EQ(libxml::schemaErrors(back->ReturnDataset()->schema()->xml().toUtf8()), "");
    EXPECT_EQ(written(*back), xml);
  }
}

TEST_F(Wire, WriterDeclaresAnAttributesNamespaceAheadOfIt) {
  struct Case {
    std::function<void(soap::xml::Writer&)> write;
    const char* expected;
  };
  const Case cases[] = {
      {[](soap::xml::Writer& w) {
         w.startElement({}, "doc");
         w.attribute("urn:m", "a", "1");
         w.endElement();
       },
       "<doc xmlns:n1=\"urn:m\" n1:a=\"1\"/>"},
      {[](soap::xml::Writer& w) {
         w.declare("urn:d", {});
         w.startElement("urn:d", "doc");
         w.attribute("urn:d", "a", "1");  // an attribute never takes the default namespace
         w.startElement({}, "plain");     // nor does a name in no namespace
         w.endElement();
         w.endElement();
       },
       "<doc xmlns=\"urn:d\" xmlns:n1=\"urn:d\" n1:a=\"1\"><plain xmlns=\"\"/></doc>"},
  };
  for (const Case& c : cases) {
    soap::xml::Writer w;
    c.write(w);
    const QByteArray xml = w.take();
    EXPECT_EQ(xml, QByteArray(c.expected)) << xml.constData();
    judged(xml);
  }
}

// Below 2^53 (2^24 for a float) the writer's text of a number is the
// library's shortest one; its own quick road for decimals of up to three
// places must give the same, at and around every such decimal and where
// rounding to the nearest whole number is closest to a tie.
TEST(NumberText, DecimalsOfUpToThreePlacesAreTheLibrarysShortestText) {
  auto same = [](auto v) {
    char ours[40], lib[40];
    const std::size_t n = sizeof(v) == 4 ? soap::xml::formatFloat(float(v), ours) : soap::xml::formatDouble(double(v), ours);
    const char* end = std::to_chars(lib, lib + sizeof lib, v).ptr;
    return std::string(ours, n) == std::string(lib, std::size_t(end - lib));
  };
  std::uint64_t seed = 12345;
  auto next = [&] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull; };
  int wrong = 0;
  for (int i = 0; i < 300000 && wrong < 5; ++i) {
    const int k = int(next() >> 62);  // 0..3 places
    const double scale[] = {1, 10, 100, 1000};
    const std::int64_t range[] = {1000, 100000, 10000000, std::int64_t(1) << 40};
    const std::int64_t n = std::int64_t(next() >> 20) % range[next() >> 62] - range[0] / 2;
    const double d = double(n) / scale[k];
    const float f = float(n) / float(scale[k]);
    for (const double v : {d, std::nextafter(d, 1e300), std::nextafter(d, -1e300), d + 0.49999999999999994,
                           d - 0.49999999999999994, (double(n) + 0.5) / scale[k]})
      if (!same(v)) {
        ++wrong;
        ADD_FAILURE() << "double " << v;
      }
    for (const float v : {f, std::nextafter(f, 1e30f), std::nextafter(f, -1e30f), f + 0.49999997f})
      if (std::fabs(v) < 16777216.0f && !same(v)) {
        ++wrong;
        ADD_FAILURE() << "float " << v;
      }
  }
}

TEST_F(Wire, DocumentMemberKeepsDefaultNamespaceAndOuterPrefixes) {
  struct Case {
    const char* documento;  // inside Tudo, whose root declares p and q
    const char* kept;       // text the written document keeps
  };
  const Case cases[] = {
      {"<r xmlns=\"urn:tns\"><c t=\"x\"/></r>", "<r xmlns=\"urn:tns\"><c t=\"x\"/></r>"},
      {"<r p:a=\"1\"/>", "p:a=\"1\""},
      {"<p:r q:a=\"q:v\"/>", "q:a=\"q:v\""},
      {"<r xmlns:i=\"urn:i\"><v i:t=\"xsd:int\">xsd:int</v></r>", "<v i:t=\"xsd:int\">xsd:int</v>"},
  };
  for (const Case& c : cases) {
    const QByteArray in = QByteArray("<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
                                     "xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"><Documento>") +
                          c.documento + "</Documento></Tudo>";
    const auto r = soap::readObject<Tudo>(in);
    ASSERT_TRUE(r->Documento()) << c.documento;
    const QByteArray xml = written(*r);
    EXPECT_TRUE(xml.contains(c.kept)) << xml.constData();
    EXPECT_EQ(written(*soap::readObject<Tudo>(xml)), xml);
  }
}

namespace {
// The postal-code answer as an RPC server sends it, values passed by reference.
QByteArray cepAnswer(const QByteArray& inWrapper, const QByteArray& beside) {
  return envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_VQD-IVQDCep\" "
                  "soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                  "xmlns:NS2=\"urn:ActionWebService\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
                  inWrapper + "</NS1:ConsultaCepResponse>" + beside);
}
const QByteArray kEnc = " xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:NS2=\"urn:ActionWebService\"";
QByteArray cep(const char* id, const char* code, const char* inner = "") {
  return QByteArray("<multiRef id=\"") + id + "\" xsi:type=\"NS2:CepStruct\"" + kEnc + "><cod_munic>4205407</cod_munic>" +
         "<cep>" + code + "</cep><endereco>Rua A</endereco><uf>SC</uf><nome_munic>Floripa</nome_munic>" + inner +
         "</multiRef>";
}
}  // namespace

TEST_F(Wire, EncodedAnswersResolveReferencesAnywhere) {
  struct Case {
    const char* what;
    QByteArray answer;
  };
  const QByteArray array2 = "<multiRef id=\"a\" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[2]\"" +
                            kEnc + "><item href=\"#c1\"/><item href=\"#c2\"/></multiRef>";
  const Case cases[] = {
      {"result by reference, items after it",
       cepAnswer("<return href=\"#a\"/>", array2 + cep("c1", "88000-001") + cep("c2", "88000-002"))},
      {"items before the result", cepAnswer("<return href=\"#a\"/>", cep("c2", "88000-002") + cep("c1", "88000-001") + array2)},
      {"items inline, members by reference",
       cepAnswer("<return xsi:type=\"SOAP-ENC:Array\"><item xsi:type=\"NS2:CepStruct\"><cod_munic href=\"#m\"/>"
                 "<cep>88000-001</cep><endereco>Rua A</endereco><uf>SC</uf><nome_munic>Floripa</nome_munic></item>"
                 "<item href=\"#c2\"/></return>",
                 "<multiRef id=\"m\" xsi:type=\"xsd:string\">4205407</multiRef>" + cep("c2", "88000-002"))},
      {"a chain of references", cepAnswer("<return href=\"#r\"/>",
                                          "<multiRef id=\"r\" href=\"#a\"/>" + array2 + cep("c1", "88000-001") +
                                              cep("c2", "88000-002"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(libxml::parseErrors(c.answer), "");
    const auto r = soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep", c.answer);
    ASSERT_EQ(r.size(), 2u) << c.answer.constData();
    EXPECT_EQ(r[0]->cep(), QStringLiteral("88000-001"));
    EXPECT_EQ(r[1]->cep(), QStringLiteral("88000-002"));
    EXPECT_EQ(r[0]->cod_munic(), QStringLiteral("4205407"));
    EXPECT_EQ(r[1]->uf(), QStringLiteral("SC"));
  }
  struct Bad {
    QByteArray answer;
    const char* error;
  };
  const Bad bad[] = {
      {cepAnswer("<return href=\"#nada\"/>", ""), "no element with id"},
      {cepAnswer("<return href=\"#x\"/>", "<multiRef id=\"x\" href=\"#y\"/><multiRef id=\"y\" href=\"#x\"/>"), "cycle"},
      {cepAnswer("<return href=\"#a\"/>",
                 "<multiRef id=\"a\" xsi:type=\"SOAP-ENC:Array\"" + kEnc + "><item href=\"#a\"/></multiRef>"),
       "cycle"},
      {cepAnswer("<return href=\"#a\"/>", array2 + array2), "two elements"},
      {cepAnswer("<return href=\"http://elsewhere/#a\"/>", array2), "unsupported reference"},
  };
  for (const Bad& b : bad)
    EXPECT_NE(errorOf([&] { soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep", b.answer); })
                  .find(b.error),
              std::string::npos)
        << b.answer.constData();
}

TEST_F(Wire, NoObjectWhereTheContractForbidsNilIsRefused) {
  struct Case {
    std::function<void()> write;
    const char* names;
  };
  const auto now = [] { return std::make_unique<soap::TXSDateTime>(QDate(2025, 1, 2), QTime(3, 4, 5)); };
  const Case cases[] = {
      {[&] {
         rvx::Viagem v;
         v.set_EstimativaInicio(now());
         soap::writeObject(v);
       },
       "Viagem.EstimativaFim"},
      {[] { soap::writeObject(wsc::BookingContainerDetails2{}); }, "BookingContainerDetails2.EmptyGate"},
      {[] {
         const QString s = QStringLiteral("c");
         const soap::TXSDecimal* none = nullptr;
         const soap::TXSDecimal fim(u"1");
         soap::writeRequest(transport::ICargas, "CriarFaixaTemperatura",
                            {soap::arg(s), soap::arg(s), soap::arg(none), soap::arg(&fim)});
       },
       "parameter faixaInicial"},
      {[] {
         rvx::ReturnDataset d;
         d.set_schema(nullptr);
         soap::writeObject(d);
       },
       "ReturnDataset.schema"},
  };
  for (const Case& c : cases) EXPECT_NE(errorOf(c.write).find(c.names), std::string::npos) << c.names;

  // Options 4 and 5 still allow nil, and a complete trip is schema-valid.
  Tudo o;
  o.set_Filho(std::unique_ptr<Item>());
  EXPECT_EQ(written(o).count("nil=\"true\""), 4);  // Filho, ReqTexto, ReqFilho and ReqData
  rvx::Viagem v;
  v.set_EstimativaInicio(now());
  v.set_EstimativaFim(now());
  const QByteArray viagemXsd = QByteArray(
                                   "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"") +
                               kRvx +
                               "\" elementFormDefault=\"qualified\"><xs:element name=\"Viagem\"><xs:complexType>"
                               "<xs:sequence><xs:element name=\"Identificador\" type=\"xs:string\" minOccurs=\"0\"/>"
                               "<xs:element name=\"EstimativaInicio\" type=\"xs:dateTime\"/>"
                               "<xs:element name=\"EstimativaFim\" type=\"xs:dateTime\"/>"
                               "<xs:element name=\"IdCliente\" type=\"xs:int\" nillable=\"true\"/>"
                               "<xs:any processContents=\"lax\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
                               "</xs:sequence></xs:complexType></xs:element></xs:schema>";
  EXPECT_EQ(libxml::validationErrors(written(v), viagemXsd), "");
}

TEST_F(Wire, NilComesBackAsNilWhereTheObjectCanTellIt) {
  struct Case {
    const char* inner;
    bool textNull, itensNil;
  };
  const Case cases[] = {
      {"<Texto i:nil=\"true\"/><Itens i:nil=\"true\"/>", true, true},
      {"<Texto/><Itens/>", false, false},
      {"<Texto></Texto><Itens i:nil=\"false\"/>", false, false},
  };
  const QByteArray open =
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
  for (const Case& c : cases) {
    const auto r = soap::readObject<Tudo>(open + c.inner + "</Tudo>");
    EXPECT_EQ(r->Texto().isNull(), c.textNull) << c.inner;
    EXPECT_EQ(r->Itens().nil, c.itensNil) << c.inner;
    const QString xml = QString::fromUtf8(written(*r));
    EXPECT_EQ(xml.contains(QRegularExpression(":Texto [^>]*nil=\"true\"")), c.textNull) << xml.toStdString();
    EXPECT_EQ(xml.contains(QRegularExpression(":Itens [^>]*nil=\"true\"")), c.itensNil) << xml.toStdString();
  }
  // Items added after reading nil are written, not hidden behind the mark.
  auto r = soap::readObject<Tudo>(open + "<Itens i:nil=\"true\"/></Tudo>");
  ArrayOfItem a = std::move(const_cast<ArrayOfItem&>(r->Itens()));
  a.push_back(std::make_unique<Item>());
  r->set_Itens(std::move(a));
  EXPECT_FALSE(QString::fromUtf8(written(*r)).contains(QRegularExpression(":Itens [^>]*nil")));
  // A data set without its schema element is refused as it reads, not only as it writes.
  EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(open + "<Dados/></Tudo>"); }).find("missing the referenced element"),
            std::string::npos);
  // A document member that is not nillable holds a document.
  EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(open + "<Documento/></Tudo>"); }).find("no document"),
            std::string::npos);
  for (const char* both : {"<Texto i:nil=\"true\">x</Texto>", "<Filho i:nil=\"true\"><Nome>x</Nome></Filho>",
                           "<Inteiro i:nil=\"1\">3</Inteiro>"})
    EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(open + both + "</Tudo>"); }).find("nil element with content"),
              std::string::npos)
        << both;
}

TEST_F(Wire, UnknownEnumerationNameIsRefusedNamingMemberAndValue) {
  const QByteArray open = "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">";
  struct Case {
    const char* inner;
    const char* member;
    const char* value;
  };
  const Case cases[] = {
      {"<Tom>Verde</Tom>", "Tom", "Verde"},
      {"<Cores><Cor>Azul</Cor><Cor>Roxo</Cor><Cor>TODOS</Cor></Cores>", "Cores", "Roxo"},
      {"<Tom>azul</Tom>", "Tom", "azul"},
  };
  for (const Case& c : cases) {
    const std::string e = errorOf([&] { soap::readObject<Tudo>(open + c.inner + "</Tudo>"); });
    EXPECT_NE(e.find(c.member), std::string::npos) << e;
    EXPECT_NE(e.find(c.value), std::string::npos) << e;
  }
}

TEST_F(Wire, DateTimesXmlSchemaCannotCarryAreRefused) {
  struct Case {
    soap::TXSDateTime dt;
    bool ok;
  };
  const Case cases[] = {
      {soap::TXSDateTime(QDate(), QTime(1, 2, 3)), false},
      {soap::TXSDateTime(QDate(2024, 1, 1), QTime()), false},
      {soap::TXSDateTime(QDate(2024, 1, 1), QTime(1, 2), 14 * 60 + 1), false},
      {soap::TXSDateTime(QDate(2024, 1, 1), QTime(1, 2), -(14 * 60 + 1)), false},
      {soap::TXSDateTime(QDate(10000, 1, 1), QTime(1, 2)), false},
      {soap::TXSDateTime(QDate(0, 1, 1), QTime(1, 2)), false},
      {soap::TXSDateTime(QDate(-5, 1, 1), QTime(1, 2)), false},
      {soap::TXSDateTime(QDate(2024, 1, 1), QTime(1, 2), 14 * 60), true},
      {soap::TXSDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), -14 * 60), true},
      {soap::TXSDateTime(QDate(1, 1, 1), QTime(0, 0)), true},
  };
  for (const Case& c : cases) {
    Tudo o;
    o.set_Data(std::make_unique<soap::TXSDateTime>(c.dt));
    if (!c.ok) {
      EXPECT_NE(errorOf([&] { soap::writeObject(o); }).find("Data"), std::string::npos) << c.dt.toXSText().toStdString();
      continue;
    }
    EXPECT_EQ(*soap::readObject<Tudo>(written(o))->Data(), c.dt);
  }
  for (const char* text : {"2024-01-01T00:00:00+14:01", "2024-01-01T00:00:00-14:30", "2024-01-01T00:00:00+15:00"})
    EXPECT_THROW(soap::TXSDateTime::fromXSText(QString::fromLatin1(text)), soap::SoapError) << text;
  EXPECT_EQ(soap::TXSDateTime::fromXSText(u"2024-01-01T00:00:00-14:00").offsetMinutes(), -14 * 60);
}

TEST_F(Wire, VariantsKeepTheirXmlSchemaType) {
  const QByteArray open =
      "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:x=\"http://www.w3.org/2001/XMLSchema\">";
  struct Case {
    const char* type;
    const char* text;
    QMetaType meta;
    const char* back;  // the text written back
  };
  const Case cases[] = {
      {"decimal", "-12345678901234567890.5", QMetaType::fromType<soap::TXSDecimal>(), "-12345678901234567890.5"},
      {"dateTime", "2024-02-29T10:00:00-03:00", QMetaType::fromType<soap::TXSDateTime>(), "2024-02-29T10:00:00-03:00"},
      {"unsignedInt", "4294967295", QMetaType::fromType<quint32>(), "4294967295"},
      {"unsignedLong", "18446744073709551615", QMetaType::fromType<qulonglong>(), "18446744073709551615"},
      {"unsignedShort", "65535", QMetaType::fromType<quint16>(), "65535"},
      {"unsignedByte", "255", QMetaType::fromType<quint8>(), "255"},
      {"short", "-32768", QMetaType::fromType<qint16>(), "-32768"},
      {"byte", "-128", QMetaType::fromType<qint8>(), "-128"},
      {"float", "1.5", QMetaType::fromType<float>(), "1.5"},
      {"float", "1e39", QMetaType::fromType<float>(), "INF"},  // beyond the largest float
      {"integer", "123456789012345678901234567890", QMetaType::fromType<soap::XSValue>(), "123456789012345678901234567890"},
      {"date", "2024-02-29", QMetaType::fromType<soap::XSValue>(), "2024-02-29"},
      {"int", "7", QMetaType::fromType<int>(), "7"},
  };
  for (const Case& c : cases) {
    const QByteArray in = open + "<Variante i:type=\"x:" + c.type + "\">" + c.text + "</Variante></Tudo>";
    const auto r = soap::readObject<Tudo>(in);
    EXPECT_EQ(r->Variante().metaType(), c.meta) << c.type;
    const QByteArray xml = written(*r);
    EXPECT_TRUE(xml.contains(QByteArray("type=\"xsd:") + c.type + "\">" + c.back + "<")) << xml.constData();
    EXPECT_EQ(soap::readObject<Tudo>(xml)->Variante(), r->Variante()) << c.type;
  }
  struct Bad {
    const char* type;
    const char* text;
  };
  const Bad bad[] = {{"short", "99999"},       {"unsignedByte", "-5"}, {"unsignedInt", "-1"},
                     {"byte", "128"},          {"integer", "1.5"},     {"positiveInteger", "0"},
                     {"negativeInteger", "0"}, {"float", "1,5"},       {"decimal", "1e5"},
                     {"dateTime", "2024-02-30T00:00:00"}};
  for (const Bad& b : bad)
    EXPECT_THROW(soap::readObject<Tudo>(open + "<Variante i:type=\"x:" + b.type + "\">" + b.text + "</Variante></Tudo>"),
                 soap::SoapError)
        << b.type << " " << b.text;
}

TEST_F(Wire, NamespacesAndTheAnswerElementAreChecked) {
  const QByteArray result =
      "<EnviarResult xmlns:a=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><a:Nome>ok</a:Nome>"
      "</EnviarResult>";
  auto answer = [](const QByteArray& wrapper, const QByteArray& inner) {
    return envelope("<" + wrapper + ">" + inner + "</" + wrapper.left(wrapper.indexOf(' ')) + ">");
  };
  // The right answer first, then each way of being wrong.
  const auto ok = soap::readResult<Item*>(IServico, "Enviar", answer("EnviarResponse xmlns=\"http://tempuri.org/\"", result));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->Nome(), QStringLiteral("ok"));
  struct Bad {
    QByteArray answer;
    const char* error;
  };
  const Bad bad[] = {
      {answer("EnviarResponse xmlns=\"urn:outro\"", result), "expected the answer"},
      {answer("ListarResponse xmlns=\"http://tempuri.org/\"", result), "expected the answer"},
  };
  for (const Bad& b : bad)
    EXPECT_NE(errorOf([&] { soap::readResult<Item*>(IServico, "Enviar", b.answer); }).find(b.error), std::string::npos);
  // Members or a result in another namespace are not the contract's.
  struct Empty {
    QByteArray answer;
  };
  const Empty empty[] = {
      {answer("EnviarResponse xmlns=\"http://tempuri.org/\"",
              "<EnviarResult xmlns:a=\"urn:outro\"><a:Nome>ok</a:Nome></EnviarResult>")},
      {answer("EnviarResponse xmlns=\"http://tempuri.org/\"",
              "<EnviarResult><Nome xmlns=\"\">ok</Nome></EnviarResult>")},
  };
  for (const Empty& e : empty) {
    const auto r = soap::readResult<Item*>(IServico, "Enviar", e.answer);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Nome_Specified()) << e.answer.constData();
  }
  EXPECT_FALSE(soap::readResult<Item*>(IServico, "Enviar",
                                       answer("EnviarResponse xmlns=\"http://tempuri.org/\"",
                                              "<a:EnviarResult xmlns:a=\"urn:outro\"/>")));
  // A document's root element: the type's name in the type's namespace.
  Item i;
  i.set_Nome(QStringLiteral("n"));
  const QByteArray xml = written(i);
  EXPECT_NO_THROW(soap::readObject<Item>(xml));
  QByteArray renamed = xml;
  EXPECT_THROW(soap::readObject<Item>(renamed.replace("Item", "Coisa")), soap::SoapError);
  EXPECT_THROW(soap::readObject<Item>(QByteArray("<Item xmlns=\"urn:outro\"><Nome>n</Nome></Item>")), soap::SoapError);
  EXPECT_EQ(soap::readObject<Item>(written(i, "Outro"), "Outro")->Nome(), QStringLiteral("n"));
}

TEST_F(Wire, ValueErrorsNameTheMemberAndWhereItStands) {
  struct Case {
    const char* inner;
    const char* expected;
  };
  const Case cases[] = {
      {"<Inteiro>12x</Inteiro>", "invalid int value '12x' for Inteiro (line 2, column 3)"},
      {"<Logico>sim</Logico>", "invalid boolean value 'sim' for Logico (line 2, column 3)"},
      {"<Valor>1,5</Valor>", "invalid decimal value '1,5' for Valor (line 2, column 3)"},
      {"<Data>ontem</Data>", "invalid dateTime value 'ontem' for Data (line 2, column 3)"},
      {"<Itens><Item><Codigo>9999999999</Codigo></Item></Itens>", "for Codigo (line 2, column 16)"},
  };
  for (const Case& c : cases) {
    const QByteArray xml = QByteArray("<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">\n  ") +
                           c.inner + "</Tudo>";
    EXPECT_NE(errorOf([&] { soap::readObject<Tudo>(xml); }).find(c.expected), std::string::npos)
        << errorOf([&] { soap::readObject<Tudo>(xml); });
  }
}

// A namespace is declared once where it is in scope: the items of a list
// that name a derived type by xsi:type find its prefix declared on the list,
// and a binding in scope already is not declared again.
TEST_F(Wire, NamespacesAreDeclaredOnceWhereTheyAreInScope) {
  auto derivado = [](const char* extra) {
    auto d = std::make_unique<Derivado>();
    d->set_Extra(QString::fromLatin1(extra));
    return d;
  };
  struct Case {
    const char* what;
    std::function<void(Tudo&)> fill;
    int derived;  // Derivado objects read back
  };
  const Case cases[] = {
      {"three derived items",
       [&](Tudo& o) {
         ArrayOfItem a;
         for (const char* e : {"a", "b", "c"}) a.push_back(derivado(e));
         o.set_Itens(std::move(a));
       },
       3},
      {"derived and declared items in turn",
       [&](Tudo& o) {
         ArrayOfItem a;
         a.push_back(std::make_unique<Item>());
         a.push_back(derivado("a"));
         a.push_back(std::make_unique<Item>());
         a.push_back(derivado("b"));
         o.set_Itens(std::move(a));
       },
       2},
      {"a derived member and derived items",
       [&](Tudo& o) {
         o.set_Filho(derivado("f"));
         ArrayOfItem a;
         a.push_back(derivado("a"));
         a.push_back(derivado("b"));
         o.set_Itens(std::move(a));
       },
       3},
  };
  const QByteArray outro = QByteArray("\"") + kOtherNs + "\"";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tudo o;
    c.fill(o);
    const QByteArray xml = written(o);
    // once for the list (and once for the member, which is not inside it)
    EXPECT_EQ(xml.count(outro), o.Filho() ? 2 : 1) << xml.constData();
    const auto r = soap::readObject<Tudo>(xml);
    int derived = dynamic_cast<const Derivado*>(r->Filho()) ? 1 : 0;
    for (const auto& i : r->Itens()) derived += dynamic_cast<const Derivado*>(i.get()) ? 1 : 0;
    EXPECT_EQ(derived, c.derived);
    EXPECT_EQ(written(*r), xml);
  }
  // A document that declares again what is in scope where it stands.
  Tudo d;
  d.set_Documento(std::make_shared<soap::XmlDocument>(
      QStringLiteral("<p:r xmlns:p=\"urn:p\"><p:c xmlns:p=\"urn:p\"><p:d xmlns:p=\"urn:outro\"/></p:c></p:r>")));
  const QByteArray xml = written(d);
  EXPECT_TRUE(xml.contains("<p:r xmlns:p=\"urn:p\"><p:c><p:d xmlns:p=\"urn:outro\"/></p:c></p:r>")) << xml.constData();
}

// A text is written in blocks of units by its own quick roads; whatever
// stands where, in and across blocks and runs, it comes out as the general
// road over its UTF-8 writes it, in UTF-8 and in ISO-8859-1 alike, and a
// character XML cannot carry is refused wherever it stands.
TEST(WriterText, EveryUnitAtEveryPlaceIsWrittenAsTheUtf8RoadWritesIt) {
  const QString pieces[] = {"a",  "Z",  " ",  "&",  "<",  ">",  "\"", "'",  "\t", "\n", "\r", "\x7f", "é",
                            "ç",  QString(QChar(0x80)), QString(QChar(0xFF)), QString(QChar(0x100)),
                            QString(QChar(0x7FF)), QString(QChar(0x800)), "—", "€", QString(QChar(0xD7FF)),
                            QString(QChar(0xE000)), QString(QChar(0xFFFD)), QString::fromUcs4(U"\U0001F600"),
                            QString::fromUcs4(U"\U0010FFFF")};
  const int kinds = int(std::size(pieces));
  std::uint64_t seed = 777;
  auto next = [&] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull; };
  auto write = [](bool latin1, auto&& f) {
    soap::xml::Writer w(latin1);
    w.startElement({}, "t");
    f(w);
    w.endElement();
    return w.take();
  };
  int wrong = 0;
  for (int round = 0; round < 6000 && wrong < 5; ++round) {
    QString text;
    // Mostly short texts, some past a run of a thousand units; mostly one
    // kind of special in plain text, some of every kind packed together.
    const int length = round % 50 == 0 ? 2500 + int(next() % 200) : int(next() % 40);
    const bool dense = round % 3 == 0;
    const int special = int(next() % std::uint64_t(kinds));
    for (int i = 0; i < length; ++i) {
      const int r = int(next() >> 40);
      text += dense ? pieces[r % kinds] : r % 5 == 0 ? pieces[special] : pieces[r % 2];
    }
    for (const bool latin1 : {false, true}) {
      const QByteArray ours = write(latin1, [&](soap::xml::Writer& w) { w.text(text, "Texto"); });
      const QByteArray general = write(latin1, [&](soap::xml::Writer& w) { w.textUtf8(text.toStdString()); });
      if (ours != general) {
        ++wrong;
        ADD_FAILURE() << (latin1 ? "ISO-8859-1 " : "UTF-8 ") << text.toStdString() << "\n  " << ours.constData()
                      << "\n  " << general.constData();
      }
    }
  }
  // Refused wherever it stands, the buffer as it was before the text.
  const QString refused[] = {QString(QChar(0x1)), QString(QChar(0x1F)), QString(QChar(0xD800)),
                             QString(QChar(0xDC00)), QString(QChar(0xFFFE)), QString(QChar(0xFFFF))};
  for (const QString& bad : refused)
    for (int at = 0; at < 40; ++at) {
      const QString text = QString(at, QChar(u'é')) + bad + QString(39 - at, QChar('b'));
      soap::xml::Writer w;
      w.startElement({}, "t");
      w.textAscii("x");
      EXPECT_THROW(w.text(text, "Texto"), soap::SoapError) << at;
      w.endElement();
      EXPECT_EQ(w.take(), QByteArray("<t>x</t>")) << at;
    }
}

// A run of surrogate pairs (as many as one step takes and more) followed by
// a few ASCII units and then any unit, at every place of a block and where a
// run of a thousand units ends: written as the general road writes it.
TEST(WriterText, AsciiAfterSurrogatePairsIsWrittenAsTheUtf8RoadWritesIt) {
  const QString followers[] = {"a", " ", "&", "<", "\"", "\t", "\n", "\r", "é", QString(QChar(0x7FF)), QString(QChar(0x800)),
                               "€", QString(QChar(0xFFFD)), QString::fromUcs4(U"\U0001F600"), QString()};
  auto write = [](const QString& text, bool general) {
    soap::xml::Writer w;
    w.startElement({}, "t");
    if (general) w.textUtf8(text.toStdString());
    else w.text(text, "Texto");
    w.endElement();
    return w.take();
  };
  int wrong = 0;
  std::vector<int> leads;
  for (int l = 0; l <= 8; ++l) leads.push_back(l);
  for (int l = 1012; l <= 1024; ++l) leads.push_back(l);
  for (const int lead : leads)
    for (int pairs = 1; pairs <= 9 && wrong < 5; ++pairs)
      for (int ascii = 0; ascii <= 9; ++ascii)
        for (const QString& follower : followers)
          for (const int tail : {0, 9}) {
            QString text = QString(lead, QChar('x'));
            for (int k = 0; k < pairs; ++k) text += QString::fromUcs4(U"\U0001F69A");
            for (int k = 0; k < ascii; ++k) text += QChar(char16_t(u'0' + k));
            text += follower;
            text += QString(tail, QChar('b'));
            const QByteArray ours = write(text, false), theirs = write(text, true);
            if (ours != theirs && ++wrong <= 5)
              ADD_FAILURE() << lead << " " << pairs << " " << ascii << " " << follower.toStdString() << " " << tail
                            << "\n  " << ours.constData() << "\n  " << theirs.constData();
          }
  EXPECT_EQ(wrong, 0);
}

namespace {
// The declarations of a message that bind a prefix as it is bound in scope
// already, and the declarations of each namespace.
struct Declarations {
  int again = 0;
  std::map<std::string, int> of;
};
Declarations declarationsOf(const QByteArray& xml) {
  Declarations d;
  soap::xml::Reader r(xml);
  std::vector<std::vector<std::pair<std::string, std::string>>> scopes;
  for (auto t = r.next(); t != soap::xml::Reader::Token::EndDocument; t = r.next()) {
    if (t == soap::xml::Reader::Token::EndElement) {
      scopes.pop_back();
      continue;
    }
    if (t != soap::xml::Reader::Token::StartElement) continue;
    std::vector<std::pair<std::string, std::string>> own;
    for (const auto& a : r.attributes()) {
      if (!a.isDeclaration) continue;
      const std::string prefix(a.prefix.empty() ? std::string_view() : a.local), ns(a.value);
      ++d.of[ns];
      // The binding this prefix has where the element stands.
      for (auto s = scopes.rbegin(); s != scopes.rend(); ++s) {
        auto b = std::find_if(s->begin(), s->end(), [&](const auto& p) { return p.first == prefix; });
        if (b == s->end()) continue;
        if (b->second == ns) ++d.again;
        break;
      }
      own.emplace_back(prefix, ns);
    }
    scopes.push_back(std::move(own));
  }
  return d;
}
}  // namespace

// A namespace is declared once where it is in scope, however deep the
// derived items stand: each derived namespace once, on the outermost list or
// member that holds its types, and no binding declared where it is in scope.
TEST_F(Wire, DerivedItemsAtEveryDepthDeclareTheirNamespaceOnce) {
  using namespace scope;
  static const bool registered = [] {
    soap::UnitScope unit("EscopoDeNomes");
    soap::registerTypes({soap::type<Folha*>, soap::type<FolhaX*>, soap::type<Galho*>, soap::type<GalhoX*>,
                         soap::type<Arvore*>, soap::type<ArrayOfFolha>, soap::type<ArrayOfGalho>});
    return true;
  }();
  ASSERT_TRUE(registered);
  auto folha = [](bool derived, const char* nome) -> std::unique_ptr<Folha> {
    std::unique_ptr<Folha> f;
    if (derived) {
      auto x = std::make_unique<FolhaX>();
      x->set_Extra(QStringLiteral("x"));
      f = std::move(x);
    } else {
      f = std::make_unique<Folha>();
    }
    f->set_Nome(QString::fromLatin1(nome));
    return f;
  };
  auto folhas = [&](std::initializer_list<bool> derived) {
    ArrayOfFolha a;
    int i = 0;
    for (bool d : derived) a.push_back(folha(d, i++ % 2 ? "b" : "a"));
    return a;
  };
  auto galhoX = [&](std::initializer_list<bool> own, std::initializer_list<bool> mais, bool filha) {
    auto g = std::make_unique<GalhoX>();
    g->set_Folhas(folhas(own));
    g->set_Mais(folhas(mais));
    if (filha) g->set_Filha(folha(true, "f"));
    return g;
  };
  struct Case {
    const char* what;
    std::function<void(Arvore&)> fill;
    int derivedDeclarations;  // of kDerived
  };
  const Case cases[] = {
      {"derived items in nested lists of derived items",
       [&](Arvore& a) {
         ArrayOfGalho g;
         g.push_back(galhoX({true, false, true}, {true, true}, true));
         g.push_back(galhoX({false}, {true}, false));
         auto plain = std::make_unique<Galho>();
         plain->set_Folhas(folhas({true, true}));
         g.push_back(std::move(plain));
         a.set_Galhos(std::move(g));
       },
       1},
      {"plain items whose lists hold derived items",
       [&](Arvore& a) {
         ArrayOfGalho g;
         for (int i = 0; i < 3; ++i) {
           auto plain = std::make_unique<Galho>();
           plain->set_Folhas(folhas({false, true, true}));
           g.push_back(std::move(plain));
         }
         a.set_Galhos(std::move(g));
       },
       3},  // each list holds its own: no element outside them holds a derived type
      {"a derived member whose members are lists of derived items and a derived object",
       [&](Arvore& a) { a.set_Topo(galhoX({true, true}, {false, true}, true)); },
       1},
      {"derived items in a list and in a member beside it",
       [&](Arvore& a) {
         ArrayOfGalho g;
         g.push_back(galhoX({true}, {true}, true));
         a.set_Galhos(std::move(g));
         a.set_Topo(galhoX({true}, {}, true));
       },
       2},  // the list and the member, neither inside the other
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arvore a;
    c.fill(a);
    const QByteArray xml = written(a);
    const Declarations d = declarationsOf(xml);
    EXPECT_EQ(d.again, 0) << xml.constData();
    EXPECT_EQ(d.of.count(kDerived) ? d.of.at(kDerived) : 0, c.derivedDeclarations) << xml.constData();
    for (const auto& [ns, n] : d.of) {
      if (ns != kDerived) {
        EXPECT_EQ(n, 1) << ns << " in " << xml.constData();
      }
    }
    // Read back as written, derived classes and all.
    const auto back = soap::readObject<Arvore>(xml);
    EXPECT_EQ(written(*back), xml);
  }
}

// Answers written by hand in .NET/ASMX and RPC/encoded forms that were once
// misread and reported as success; each table reads them as the contract says.
// libxml2 judges every message written here.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/soap/src/XmlReader.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "services/transport/ICargas.h"
#include "services/transport/contract/ZOZWebService.h"
#include "soap/Namespaces.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"
#include "soap/XSValue.h"
#include "tests/support/LoadedUnits.h"
#include "tests/soap/ErrorOf.h"
#include "tests/soap/LibXml.h"
#include "tests/soap/TestContract.h"
#include "tests/soap/WireFixture.h"

// A namespace of its own: batched with the other wire tests, whose helpers
// have the same names.
namespace wire_read {

using namespace t;

class WireRead : public WireFixture {};

// A piece of character data as the wire carries it, and as it reads.
struct Piece {
  const char* wire;
  QString read;
};

bool has(const std::string& error, const char* part) { return error.find(part) != std::string::npos; }

// A Tudo or Anulavel as .NET writes it, members given as they stand.
QByteArray object(const char* name, const QByteArray& members) {
  return QByteArray("<") + name +
         " xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
         "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
         members + "</" + name + ">";
}
QByteArray tudo(const QByteArray& members) { return object("Tudo", members); }

// UTF-16 with its byte-order mark, code unit by code unit (lone surrogates too).
QByteArray utf16(const QString& s, bool littleEndian) {
  QByteArray out = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (QChar c : s) {
    const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
    out += littleEndian ? lo : hi;
    out += littleEndian ? hi : lo;
  }
  return out;
}

QByteArray rpcEnvelope(const QByteArray& body) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>" +
         body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// IRpc's Buscar answer: the result, then the out parameters.
QByteArray buscar(const QByteArray& inside, const QByteArray& before = {}) {
  return rpcEnvelope(before + "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\">" + inside + "</NS1:BuscarResponse>");
}
struct Buscado {
  ArrayOfItem result;
  QVariant dados;
  int32_t total = -1;
};
Buscado readBuscar(const QByteArray& answer) {
  Buscado b;
  void* const params[] = {nullptr, &b.dados, &b.total};
  soap::readResponse(IRpc, "Buscar", answer, &b.result, params);
  return b;
}

TEST_F(WireRead, EncodedReferencesResolveInEveryEncoding) {
  const QString answer = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"%1\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:NS2=\"urn:ActionWebService\"><soap:Body>"
      "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_VQD-IVQDCep\"><return href=\"#a\"/></NS1:ConsultaCepResponse>"
      "<multiRef id=\"a\" xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:CepStruct[2]\">"
      "<item href=\"#c1\"/><item href=\"#c2\"/></multiRef>"
      "<multiRef id=\"c1\" xsi:type=\"NS2:CepStruct\"><cep>88000-001</cep><uf>SC</uf></multiRef>"
      "<multiRef id=\"c2\" xsi:type=\"NS2:CepStruct\"><cep>88000-002</cep><uf>PR</uf></multiRef>"
      "</soap:Body></soap:Envelope>");
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"UTF-8", answer.arg(u"UTF-8").toUtf8()},
      {"UTF-16LE", utf16(answer.arg(u"UTF-16"), true)},
      {"UTF-16BE", utf16(answer.arg(u"UTF-16"), false)},
      {"windows-1252", answer.arg(u"windows-1252").toLatin1()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep", c.bytes);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0]->cep(), QStringLiteral("88000-001"));
    EXPECT_EQ(r[1]->uf(), QStringLiteral("PR"));
  }
}

TEST_F(WireRead, NilWhereTheContractForbidsItIsRefused) {
  struct Case {
    std::function<void()> read;
    const char* names;  // the member or parameter the error names
  };
  const auto readTudo = [](const char* members) { return [=] { soap::readObject<Tudo>(tudo(members)); }; };
  const Case cases[] = {
      {readTudo("<Inteiro i:nil=\"true\"/>"), "member Tudo.Inteiro is given as xsi:nil"},
      {readTudo("<Tom i:nil=\"true\"/>"), "member Tudo.Tom "},
      {readTudo("<Bytes i:nil=\"true\"/>"), "member Tudo.Bytes "},
      {readTudo("<Cores i:nil=\"1\"/>"), "member Tudo.Cores "},
      {readTudo("<ReqInteiro i:nil=\"true\"/>"), "member Tudo.ReqInteiro "},
      {readTudo("<Documento i:nil=\"true\"/>"), "member Tudo.Documento "},
      {readTudo("<Filho><Codigo i:nil=\"true\"/></Filho>"), "member Item.Codigo "},
      // A document/literal result without a nillable record (an RPC/encoded one may be nil).
      {[] {
         soap::readResult<ArrayOfItem>(
             IServico, "Listar",
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<ListarResponse xmlns=\"http://tempuri.org/\"><ListarResult "
             "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/></ListarResponse></s:Body></s:Envelope>");
       },
       "parameter ListarResult is given as xsi:nil"},
      // RetornoOfint carries a value payload, not nillable.
      {[] {
         soap::readResult<transport::ZOZ::WebService::RetornoOfint2*>(
             transport::ICargas, "GerarCarregamento",
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<GerarCarregamentoResponse xmlns=\"http://tempuri.org/\"><GerarCarregamentoResult "
             "xmlns:a=\"http://schemas.datacontract.org/2004/07/ZOZ.WebService\" "
             "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:Objeto i:nil='true'/><a:Status>false</a:Status>"
             "</GerarCarregamentoResult></GerarCarregamentoResponse></s:Body></s:Envelope>");
       },
       "member RetornoOfint2.Objeto "},
  };
  for (const Case& c : cases) EXPECT_TRUE(has(errorOf(c.read), c.names)) << errorOf(c.read);

  // Where the contract allows it, nil reads as before.
  const char* allowed[] = {"<Texto i:nil=\"true\"/>", "<Filho i:nil=\"true\"/>", "<Numeros i:nil=\"true\"/>",
                           "<Variante i:nil=\"true\"/>", "<Data i:nil=\"true\"/>", "<Itens><Item i:nil=\"true\"/></Itens>"};
  for (const char* m : allowed) EXPECT_EQ(errorOf(readTudo(m)), "(no error)") << m;
}

TEST_F(WireRead, NilOnANillableValueMemberStaysNil) {
  const char* members[] = {"Inteiro", "Curto", "Byte", "Longo", "Logico", "Real", "Flutuante", "Bytes", "Tom", "ReqInteiro"};
  for (const char* m : members) {
    SCOPED_TRACE(m);
    const QByteArray nil = QByteArray("<") + m + " i:nil=\"true\"/>";
    const auto a = soap::readObject<Anulavel>(object("Anulavel", nil));
    const QByteArray xml = judged(soap::writeObject(*a));
    EXPECT_TRUE(xml.contains(QByteArray(":") + m + " xsi:nil=\"true\"/>")) << xml.constData();
    EXPECT_EQ(soap::writeObject(*soap::readObject<Anulavel>(xml)), xml);
  }
  const auto a = soap::readObject<Anulavel>(object("Anulavel", "<Longo i:nil=\"true\"/><Tom i:nil=\"true\"/>"));
  EXPECT_TRUE(a->Longo_Nil());
  EXPECT_TRUE(a->Longo_Specified());
  EXPECT_TRUE(a->Tom_Nil());
  EXPECT_FALSE(a->Inteiro_Nil());
  // A value read or set is no longer nil.
  a->set_Longo(7);
  EXPECT_FALSE(a->Longo_Nil());
  EXPECT_TRUE(judged(soap::writeObject(*a)).contains(":Longo>7</"));
  a->set_Inteiro_Nil();
  EXPECT_TRUE(soap::writeObject(*a).contains(":Inteiro xsi:nil=\"true\"/>"));
  const auto b = soap::readObject<Anulavel>(object("Anulavel", "<Longo>5</Longo>"));
  EXPECT_FALSE(b->Longo_Nil());
  EXPECT_EQ(b->Longo(), 5);

  // Tudo's nillable Longo too.
  const auto t = soap::readObject<Tudo>(tudo("<Longo i:nil=\"true\"/>"));
  EXPECT_TRUE(t->Longo_Nil());
  EXPECT_TRUE(judged(soap::writeObject(*t)).contains(":Longo xsi:nil=\"true\"/>"));
}

TEST_F(WireRead, LoneSurrogatesInUtf16AreRefused) {
  const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
  const QString low = QChar(0xDC00);
  struct Case {
    QString text;
    bool littleEndian;
  };
  const QString texto = QString::fromUtf8(tudo("<Texto>%1</Texto>"));
  const Case cases[] = {
      {texto.arg(lone), true},
      {texto.arg(low), false},
      {QStringLiteral("<?p a%1b?>").arg(QChar(0xD800)) + QString::fromUtf8(tudo("")), false},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(utf16(c.text, c.littleEndian)); }), "surrogate"))
        << errorOf([&] { soap::readObject<Tudo>(utf16(c.text, c.littleEndian)); });
  // A pair is one character.
  const QString pair = QString::fromUcs4(U"\U0001F600");
  const auto r = soap::readObject<Tudo>(utf16(texto.arg(pair), true));
  EXPECT_EQ(r->Texto(), pair);
}

TEST_F(WireRead, FloatingPointLexicalFormsOfXmlSchema) {
  struct Case {
    const char* text;
    double real;       // as xsd:double
    float flutuante;   // as xsd:float
  };
  constexpr float fmax = std::numeric_limits<float>::max();
  const Case cases[] = {
      {"3.40282347E+38", 3.40282347E+38, fmax},
      {"3.4028235E+38", 3.4028235E+38, fmax},
      {"1.0E-400", 0.0, 0.0f},
      {"-1e-400", -0.0, -0.0f},
      {"1e-50", 1e-50, 0.0f},
      {".5", 0.5, 0.5f},
      {"5.", 5.0, 5.0f},
      {"+1.5E2", 150.0, 150.0f},
      {" 0.1 ", 0.1, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = soap::readObject<Tudo>(tudo(QByteArray("<Real>") + c.text + "</Real><Flutuante>" + c.text + "</Flutuante>"));
    EXPECT_EQ(r->Real(), c.real);
    EXPECT_EQ(std::signbit(r->Real()), std::signbit(c.real));
    EXPECT_EQ(r->Flutuante(), c.flutuante);
    EXPECT_EQ(std::signbit(r->Flutuante()), std::signbit(c.flutuante));
  }
  // Not-a-number and the infinities as XML Schema spells them and as peers
  // write them (PHP's NAN, C's inf, Java's Infinity), read by both types and
  // written back as XML Schema's.
  struct Special {
    const char* text;
    double real;
    const char* written;
  };
  constexpr double inf = std::numeric_limits<double>::infinity();
  const Special specials[] = {
      {"NaN", NAN, "NaN"},       {"NAN", NAN, "NaN"},       {"nan", NAN, "NaN"},       {" NaN ", NAN, "NaN"},
      {"INF", inf, "INF"},       {"+INF", inf, "INF"},      {"inf", inf, "INF"},       {"+inf", inf, "INF"},
      {"Infinity", inf, "INF"},  {"+Infinity", inf, "INF"}, {"-INF", -inf, "-INF"},    {"-inf", -inf, "-INF"},
      {"-Infinity", -inf, "-INF"}, {"\n-INF\t", -inf, "-INF"},
      // A not-a-number with a sign, as C's printf writes a negative one.
      {"-nan", NAN, "NaN"},      {"-NaN", NAN, "NaN"},      {"+NaN", NAN, "NaN"},      {"+nan", NAN, "NaN"},
      {"-NAN", NAN, "NaN"},      {" +NAN\n", NAN, "NaN"},
      // Beyond the largest double, the infinity of its sign, as strtod (and gSOAP) read it.
      {"1e309", inf, "INF"},     {"1e400", inf, "INF"},     {"-1.8E+308", -inf, "-INF"}, {"+1.0e+99999999999", inf, "INF"},
      {"-0.00018e312", -inf, "-INF"},
  };
  for (const Special& c : specials) {
    SCOPED_TRACE(c.text);
    const auto r = soap::readObject<Tudo>(tudo(QByteArray("<Real>") + c.text + "</Real><Flutuante>" + c.text + "</Flutuante>"));
    if (std::isnan(c.real)) {
      EXPECT_TRUE(std::isnan(r->Real()));
      EXPECT_TRUE(std::isnan(r->Flutuante()));
    } else {
      EXPECT_EQ(r->Real(), c.real);
      EXPECT_EQ(r->Flutuante(), float(c.real));
    }
    const QByteArray xml = judged(soap::writeObject(*r));
    EXPECT_TRUE(xml.contains(QByteArray(":Real>") + c.written + "</")) << xml.constData();
    EXPECT_TRUE(xml.contains(QByteArray(":Flutuante>") + c.written + "</")) << xml.constData();
  }
  // Beyond the largest float and below the largest double.
  for (const char* s : {"3.4028236E+38", "1e39", "-1e300"}) {
    SCOPED_TRACE(s);
    const auto r = soap::readObject<Tudo>(tudo(QByteArray("<Flutuante>") + s + "</Flutuante>"));
    EXPECT_EQ(r->Flutuante(), s[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity());
  }
  // Forms neither XML Schema nor a peer writes.
  const char* refusedFloat[] = {"Inf", "INFINITY", "infinity", "nAn", "--NaN", "+-NaN", "- NaN", "-NaN0",
                                "1e", "e5", ".", "0x1p3", "1.5E+", "1inf", "NaN0", "--INF", "- INF", "1e39x"};
  for (const char* s : refusedFloat)
    EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo(QByteArray("<Flutuante>") + s + "</Flutuante>")); }),
                    "invalid float value"))
        << s;
  const char* refusedDouble[] = {"Inf", "-nan(0x8)", "nan(1)", "1,5", "1e309e", "-", "+"};
  for (const char* s : refusedDouble)
    EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo(QByteArray("<Real>") + s + "</Real>")); }),
                    "invalid double value"))
        << s;
}

// Character data is scanned in blocks: every reference, line end, bracket and
// multi-byte character reads the same at every place in and across them.
TEST_F(WireRead, TextReadsTheSameWhereverItsSpecialCharactersFall) {
  const Piece pieces[] = {
      {"&amp;", u"&"_qs},          {"&#233;", u"\u00E9"_qs}, {"\r\n", u"\n"_qs},  {"\r", u"\n"_qs},
      {"\xC3\xA9", u"\u00E9"_qs},  {"\xE2\x82\xAC", u"\u20AC"_qs}, {"\xF0\x9D\x84\x9E", u"\U0001D11E"_qs},
      {"]]", u"]]"_qs},            {"&lt;]&gt;", u"<]>"_qs},
  };
  for (const Piece& p : pieces)
    for (int at = 0; at < 40; ++at) {
      SCOPED_TRACE(testing::Message() << p.wire << " at " << at);
      const QByteArray lead(at, 'a'), tail(40 - at, 'b');
      const auto r = soap::readObject<Tudo>(tudo("<Texto>" + lead + p.wire + tail + "</Texto>"));
      EXPECT_EQ(r->Texto(), QString::fromLatin1(lead) + p.read + QString::fromLatin1(tail));
    }
  for (int at = 0; at < 40; ++at) {
    EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo("<Texto>" + QByteArray(at, 'a') + "]]>b</Texto>")); }),
                    "']]>' not allowed"))
        << at;
    // What the first check of the message refuses, wherever it stands.
    for (const char* bad : {"\x01", "\xC0\x80", "\xFF", "\xED\xA0\x80", "\xC3"})
      EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo("<Texto>" + QByteArray(at, 'a') + bad + "b</Texto>")); }),
                      "not allowed in XML"))
          << at << " " << bad;
  }
}

// The first check of the message takes two-byte characters and line ends
// sixteen bytes at a time, and text with references is decoded in one pass
// copying sixteen bytes at a time: texts packed with them, in any order and
// at any offset from the blocks, read as each piece reads alone, and a
// broken sequence or reference among them is refused wherever it falls.
TEST_F(WireRead, TextsPackedWithReferencesAndAccentsReadPieceByPiece) {
  const Piece pieces[] = {
      {"a", u"a"_qs},           {"Zz", u"Zz"_qs},          {"&amp;", u"&"_qs},        {"&lt;", u"<"_qs},
      {"&gt;", u">"_qs},        {"&quot;", u"\""_qs},      {"&apos;", u"'"_qs},       {"&#233;", u"\u00E9"_qs},
      {"&#x1F600;", u"\U0001F600"_qs}, {"&#10;", u"\n"_qs}, {"\r\n", u"\n"_qs},       {"\r", u"\n"_qs},
      {"\t", u"\t"_qs},         {"\n", u"\n"_qs},          {"\xC3\xA9", u"\u00E9"_qs}, {"\xC2\x80", u"\u0080"_qs},
      {"\xDF\xBF", u"\u07FF"_qs}, {"\xE2\x80\x94", u"\u2014"_qs}, {"\xF0\x9F\x98\x80", u"\U0001F600"_qs},
      {"]x", u"]x"_qs},         {">", u">"_qs},            {"'\"", u"'\""_qs},
  };
  const int kinds = int(std::size(pieces));
  std::uint64_t seed = 99;
  auto next = [&] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull; };
  int wrong = 0;
  for (int round = 0; round < 3000 && wrong < 5; ++round) {
    QByteArray wire(int(next() % 17), 'x');  // the first piece at every offset from a block
    QString read = QString::fromLatin1(wire);
    const int count = round % 100 == 0 ? 3000 : int(next() % 60);
    for (int i = 0; i < count; ++i) {
      // Mostly accents and references between letters, some long plain runs.
      const int r = int(next() >> 40);
      const Piece& p = r % 7 == 0 ? pieces[r % 2] : pieces[r % kinds];
      const int run = r % 11 == 0 ? r % 40 : 0;
      wire += p.wire + QByteArray(run, 'p');
      read += p.read + QString(run, QChar('p'));
    }
    const auto back = soap::readObject<Tudo>(tudo("<Texto>" + wire + "</Texto>"));
    if (back->Texto() != read) {
      ++wrong;
      ADD_FAILURE() << wire.toStdString();
    }
  }
  // Broken among accented letters: a trail alone or doubled, a lead without
  // its trail or at the end of a block, overlong leads, and references that
  // are not whole.
  const char* broken[] = {"\x80", "\xBF", "\xC3\xA9\xA9", "\xC3" "a", "\xC3\xC3\xA9", "\xC0\x80", "\xC1\xBF",
                          "\xE2\x80", "\xF8\x80\x80\x80\x80"};
  const char* badReferences[] = {"&am;", "&amp", "&lt", "&#;", "&#xZ;", "&quot", "&#0;", "&nbsp;"};
  for (int at = 0; at < 34; ++at) {
    QByteArray accents;
    for (int i = 0; i < at; ++i) accents += i % 2 ? "\xC3\xA7" : "a";
    for (const char* bad : broken)
      EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo("<Texto>" + accents + bad + "\xC3\xA3 bb</Texto>")); }),
                      "not allowed in XML"))
          << at << " " << QByteArray(bad).toHex().constData();
    for (const char* bad : badReferences) {
      const std::string e = errorOf([&] {
        soap::readObject<Tudo>(tudo("<Texto>" + accents + "&amp;" + bad + "\xC3\xA3 bbbbbbbbbbbbbbbbbbbb</Texto>"));
      });
      EXPECT_TRUE(has(e, "reference") || has(e, "not declared")) << at << " " << bad << ": " << e;
    }
  }
}

// Plain digits and short decimals read as the general road reads them; what
// is out of range stays refused.
TEST_F(WireRead, PlainNumbersReadAsTheirValueOrAreRefused) {
  const char* doubles[] = {"0.1", "1.5", "-0", "-0.0", "007.250", "123456789012345", "1234567890.12345",
                           "99999999999999.9", "0.000000000000001", "1234567890123456", "9007199254740993",
                           "4.35", "-2.675"};
  for (const char* d : doubles) {
    const auto r = soap::readObject<Tudo>(tudo(QByteArray("<Real>") + d + "</Real>"));
    EXPECT_EQ(r->Real(), std::strtod(d, nullptr)) << d;
    EXPECT_EQ(std::signbit(r->Real()), d[0] == '-') << d;
  }
  const auto r = soap::readObject<Tudo>(
      tudo("<Inteiro>999999999</Inteiro><Curto>32767</Curto><Byte>255</Byte><Longo>0012</Longo>"));
  EXPECT_EQ(r->Inteiro(), 999999999);
  EXPECT_EQ(r->Curto(), 32767);
  EXPECT_EQ(r->Byte(), 255);
  EXPECT_EQ(r->Longo(), 12);
  const char* refused[] = {"<Curto>32768</Curto>", "<Byte>256</Byte>", "<Inteiro>2147483648</Inteiro>",
                           "<Byte>-1</Byte>", "<Inteiro>12x</Inteiro>"};
  for (const char* m : refused)
    EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo(m)); }), "invalid")) << m;
}

TEST_F(WireRead, DataSetSchemaIsXmlSchemasElementOnBothSides) {
  // Conjunto's one member is the referenced {XML Schema}schema element.
  const QByteArray xs = "<schema xmlns=\"http://www.w3.org/2001/XMLSchema\"/>";
  struct Case {
    QByteArray dados;
    const char* error;  // nullptr: read
  };
  const Case cases[] = {
      {xs, nullptr},
      {"<schema xmlns=\"urn:x\"/>", "missing the referenced element"},
      {"<x:schema xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\"/>", "missing the referenced element"},
  };
  for (const Case& c : cases) {
    const std::string e = errorOf([&] { soap::readObject<Tudo>(tudo("<Dados>" + c.dados + "</Dados>")); });
    if (!c.error) {
      EXPECT_EQ(e, "(no error)");
    }
    else EXPECT_TRUE(has(e, c.error)) << e;
  }
  // The writer holds the document to the same element.
  const char* roots[] = {"<foo/>", "<schema xmlns=\"urn:x\"/>", "<s:element xmlns:s=\"http://www.w3.org/2001/XMLSchema\"/>"};
  for (const char* root : roots) {
    Conjunto c;
    c.set_schema(std::make_shared<soap::XmlDocument>(QString::fromUtf8(root)));
    EXPECT_TRUE(has(errorOf([&] { soap::writeObject(c); }), "member Conjunto.schema holds a document whose root"))
        << root;
  }
  Conjunto c;
  c.set_schema(std::make_shared<soap::XmlDocument>(QString::fromUtf8(xs)));
  const QByteArray xml = judged(soap::writeObject(c));
  EXPECT_EQ(soap::writeObject(*soap::readObject<Conjunto>(xml)), xml);
}

TEST_F(WireRead, MembersAndAccessorsMatchOnceAndByTheirName) {
  struct Case {
    QByteArray xml;
    const char* error;
  };
  const Case twice[] = {
      {tudo("<Inteiro>1</Inteiro><Inteiro>2</Inteiro>"), "member Tudo.Inteiro given twice"},
      {tudo("<Filho><Codigo>1</Codigo></Filho><Texto/><Filho/>"), "member Tudo.Filho given twice"},
      {tudo("<Numeros/><Numeros/>"), "member Tudo.Numeros given twice"},
      {tudo("<Filho><Nome>a</Nome><Nome>b</Nome></Filho>"), "member Item.Nome given twice"},
  };
  for (const Case& c : twice) EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(c.xml); }), c.error)) << c.xml.constData();
  // Unbounded array items repeat by nature.
  const auto l = soap::readObject<Lista>(
      "<l:Lista xmlns:l=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Item/><Item/></l:Lista>");
  EXPECT_EQ(l->linhas().size(), 2u);

  // RPC accessors: by exact name, unqualified or qualified by the interface's namespace.
  struct Rpc {
    QByteArray inside;
    int total;
  };
  const Rpc rpc[] = {
      {"<return/><Total>9</Total>", 9},
      {"<return/><total>9</total>", -1},
      {"<return/><TOTAL>9</TOTAL>", -1},
      {"<return/><NS1:Total>9</NS1:Total>", 9},
      {"<return/><x:Total xmlns:x=\"urn:other\">9</x:Total>", -1},
  };
  for (const Rpc& r : rpc) EXPECT_EQ(readBuscar(buscar(r.inside)).total, r.total) << r.inside.constData();
  EXPECT_EQ(readBuscar(buscar("<NS1:return><item><Codigo>4</Codigo></item></NS1:return>")).result.size(), 1u);
}

TEST_F(WireRead, EncodedArraysPlaceItemsByOffsetAndPosition) {
  struct Case {
    const char* ret;
    std::vector<int> codes;  // -1: an empty slot
  };
  const Case cases[] = {
      {"<return SOAP-ENC:arrayType=\"NS1:Item[3]\"><item><Codigo>1</Codigo></item></return>", {1}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[4]\" SOAP-ENC:offset=\"[2]\"><item><Codigo>1</Codigo></item>"
       "<item><Codigo>2</Codigo></item></return>",
       {-1, -1, 1, 2}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[3]\"><item SOAP-ENC:position=\"[2]\"><Codigo>3</Codigo></item>"
       "<item SOAP-ENC:position=\"[0]\"><Codigo>1</Codigo></item></return>",
       {1, -1, 3}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[]\"><item SOAP-ENC:position=\"[1]\"><Codigo>2</Codigo></item>"
       "<item><Codigo>3</Codigo></item></return>",
       {-1, 2, 3}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[2,2]\"><item SOAP-ENC:position=\"[1,0]\"><Codigo>3</Codigo></item>"
       "</return>",
       {-1, -1, 3, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ret);
    const Buscado b = readBuscar(buscar(c.ret));
    ASSERT_EQ(b.result.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      if (c.codes[i] < 0) {
        EXPECT_FALSE(b.result[i]) << i;
      } else {
        ASSERT_TRUE(b.result[i]) << i;
        EXPECT_EQ(b.result[i]->Codigo(), c.codes[i]);
      }
    }
  }
  const Case refused[] = {
      {"<return SOAP-ENC:arrayType=\"NS1:Item[1]\"><item/><item/></return>", {}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[2]\" SOAP-ENC:offset=\"[1]\"><item/><item/></return>", {}},
      {"<return SOAP-ENC:arrayType=\"NS1:Item[2]\"><item SOAP-ENC:position=\"[2]\"/></return>", {}},
  };
  for (const Case& c : refused)
    EXPECT_TRUE(has(errorOf([&] { readBuscar(buscar(c.ret)); }), "more items than the SOAP-ENC:arrayType declares"))
        << errorOf([&] { readBuscar(buscar(c.ret)); });
  const char* malformed[] = {
      "<return SOAP-ENC:arrayType=\"NS1:Item[x]\"/>",
      "<return SOAP-ENC:arrayType=\"NS1:Item[2]\" SOAP-ENC:offset=\"2\"/>",
      "<return SOAP-ENC:arrayType=\"NS1:Item[2]\"><item SOAP-ENC:position=\"[0]\"/><item SOAP-ENC:position=\"[0]\"/></return>",
  };
  for (const char* m : malformed) EXPECT_NE(errorOf([&] { readBuscar(buscar(m)); }), "(no error)") << m;
}

TEST_F(WireRead, IndependentElementsMayStandBeforeTheResponse) {
  const QByteArray response = "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\"><return/><Total href=\"#t\"/>"
                              "</NS1:BuscarResponse>";
  const QByteArray value = "<xsd:int id=\"t\">9</xsd:int>";
  struct Case {
    const char* what;
    QByteArray body;
  };
  const Case cases[] = {
      {"after", response + value},
      {"before", value + response},
      {"before, the response marked as root",
       value + "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\" id=\"r\" SOAP-ENC:root=\"1\"><return/>"
               "<Total href=\"#t\"/></NS1:BuscarResponse>"},
  };
  for (const Case& c : cases) EXPECT_EQ(readBuscar(judged(rpcEnvelope(c.body))).total, 9) << c.what;
}

// A document/literal answer of IServico's Enviar.
QByteArray literalEnvelope(const QByteArray& body, const QByteArray& header = {}) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">" + header + "<s:Body>" + body +
         "</s:Body></s:Envelope>";
}
const QByteArray kEnviado = "<EnviarResponse xmlns=\"http://tempuri.org/\"><EnviarResult "
                            "xmlns:a=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><a:Nome>ok</a:Nome>"
                            "</EnviarResult></EnviarResponse>";
const QByteArray kFalhou = "<s:Fault><faultcode>s:Server</faultcode><faultstring>falhou</faultstring></s:Fault>";
std::string enviar(const QByteArray& answer) {
  return errorOf([&] { soap::readResult<Item*>(IServico, "Enviar", answer); });
}

TEST_F(WireRead, AFaultAnywhereInTheBodyRefusesTheAnswer) {
  const QByteArray rpcFault = "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>falhou</faultstring>"
                              "</SOAP-ENV:Fault>";
  const QByteArray buscado = "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\"><return/><Total>9</Total>"
                             "</NS1:BuscarResponse>";
  const QByteArray multiRef = "<xsd:int xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" id=\"t\">9</xsd:int>";
  struct Case {
    const char* what;
    std::function<std::string()> read;
    const char* error;
  };
  const Case cases[] = {
      {"literal, after an empty answer",
       [&] { return enviar(literalEnvelope("<EnviarResponse xmlns=\"http://tempuri.org/\"/>" + kFalhou)); },
       "SOAP fault: falhou (code s:Server)"},
      {"literal, after an answer with its result", [&] { return enviar(literalEnvelope(kEnviado + kFalhou)); },
       "SOAP fault: falhou (code s:Server)"},
      {"literal, first", [&] { return enviar(literalEnvelope(kFalhou + kEnviado)); },
       "SOAP fault: falhou (code s:Server)"},
      {"RPC, after the answer", [&] { return errorOf([&] { readBuscar(rpcEnvelope(buscado + rpcFault)); }); },
       "SOAP fault: falhou (code SOAP-ENV:Server)"},
      {"RPC, after an independent value after the answer",
       [&] { return errorOf([&] { readBuscar(rpcEnvelope(buscado + multiRef + rpcFault)); }); },
       "SOAP fault: falhou (code SOAP-ENV:Server)"},
      {"RPC, between independent values before the answer",
       [&] { return errorOf([&] { readBuscar(rpcEnvelope(multiRef + rpcFault + buscado)); }); },
       "SOAP fault: falhou (code SOAP-ENV:Server)"},
      // Other entries after the answer are said; SOAP encoding's independent values are not entries.
      {"literal, another entry after the answer",
       [&] { return enviar(literalEnvelope(kEnviado + "<Aviso xmlns=\"urn:aviso\">x</Aviso>")); },
       "SOAP body with {urn:aviso}Aviso after the answer"},
      {"literal, the answer twice", [&] { return enviar(literalEnvelope(kEnviado + kEnviado)); },
       "SOAP body with {http://tempuri.org/}EnviarResponse after the answer"},
      {"RPC, an element without an id after the answer",
       [&] { return errorOf([&] { readBuscar(rpcEnvelope(buscado + "<Aviso/>")); }); },
       "SOAP body with {}Aviso after the answer"},
      {"RPC, an independent value after the answer",
       [&] { return errorOf([&] { readBuscar(rpcEnvelope(buscado + multiRef)); }); }, "(no error)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.error) << c.what;
}

TEST_F(WireRead, AFaultSaysItsCodeReasonAndDetail) {
  const QByteArray soap12 =
      "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">%1<env:Body>%2</env:Body></env:Envelope>";
  auto v12 = [&](const QByteArray& body, const QByteArray& header = {}) {
    return QByteArray(soap12).replace("%1", header).replace("%2", body);
  };
  struct Case {
    const char* what;
    QByteArray answer;
    std::string error;
  };
  const Case cases[] = {
      {"no faultstring: its code and detail",
       literalEnvelope("<s:Fault><faultcode>s:Client</faultcode><detail><e:Erro xmlns:e=\"urn:e\"><Codigo>42</Codigo>"
                       "<Texto> fora do prazo </Texto></e:Erro></detail></s:Fault>"),
       "SOAP fault: no reason given (code s:Client; detail: 42 fora do prazo)"},
      {"reason alone", literalEnvelope("<s:Fault><faultstring>Chave inválida</faultstring></s:Fault>"),
       "SOAP fault: Chave inválida"},
      {"qualified parts, an actor and a reason in pieces",
       literalEnvelope("<s:Fault><s:faultcode> s:Server </s:faultcode><faultactor>urn:a</faultactor>"
                       "<faultstring>fa<![CDATA[lhou]]> &amp; parou</faultstring></s:Fault>"),
       "SOAP fault: falhou & parou (code s:Server)"},
      {"an empty fault", literalEnvelope("<s:Fault/>"), "SOAP fault: no reason given"},
      {"SOAP 1.2: code, subcodes, the first reason, detail",
       v12("<env:Fault><env:Code><env:Value>env:Sender</env:Value><env:Subcode><env:Value>m:Prazo</env:Value>"
           "<env:Subcode><env:Value>m:Vencido</env:Value></env:Subcode></env:Subcode></env:Code>"
           "<env:Reason><env:Text xml:lang=\"pt\">prazo vencido</env:Text><env:Text xml:lang=\"en\">expired</env:Text>"
           "</env:Reason><env:Node>urn:n</env:Node><env:Detail><m:Dias xmlns:m=\"urn:m\">3</m:Dias></env:Detail>"
           "</env:Fault>"),
       "SOAP fault: prazo vencido (code env:Sender / m:Prazo / m:Vencido; detail: 3)"},
      {"SOAP 1.2 with a header that no one must understand",
       v12("<env:Fault><env:Code><env:Value>env:Receiver</env:Value></env:Code><env:Reason><env:Text>parado</env:Text>"
           "</env:Reason></env:Fault>",
           "<env:Header><h:Rota xmlns:h=\"urn:h\">x</h:Rota></env:Header>"),
       "SOAP fault: parado (code env:Receiver)"},
      {"SOAP 1.2 without a fault", v12(kEnviado), "a SOAP 1.2 answer to a SOAP 1.1 request"},
  };
  for (const Case& c : cases) EXPECT_EQ(enviar(c.answer), c.error) << c.what;

  // A large detail is cut, not copied whole into the message.
  const std::string long_ = enviar(literalEnvelope("<s:Fault><faultstring>x</faultstring><detail>" +
                                                   QByteArray(1 << 20, 'd') + "</detail></s:Fault>"));
  EXPECT_LT(long_.size(), 1000u);
  EXPECT_TRUE(has(long_, "SOAP fault: x (detail: ddd")) << long_;
}

TEST_F(WireRead, AHeaderThatMustBeUnderstoodRefusesTheAnswer) {
  struct Case {
    const char* entry;
    bool refused;
  };
  const Case cases[] = {
      {"<h:Sessao xmlns:h=\"urn:h\" s:mustUnderstand=\"1\">x</h:Sessao>", true},
      {"<h:Sessao xmlns:h=\"urn:h\" s:mustUnderstand=\" true \"/>", true},
      {"<h:Sessao xmlns:h=\"urn:h\" s:mustUnderstand=\"1\" s:actor=\"http://schemas.xmlsoap.org/soap/actor/next\"/>",
       true},
      {"<h:Sessao xmlns:h=\"urn:h\" s:mustUnderstand=\"0\">x</h:Sessao>", false},
      {"<h:Sessao xmlns:h=\"urn:h\">x</h:Sessao>", false},
      // Meant for another node, or not SOAP's attribute.
      {"<h:Sessao xmlns:h=\"urn:h\" s:mustUnderstand=\"1\" s:actor=\"urn:outro\"/>", false},
      {"<h:Sessao xmlns:h=\"urn:h\" mustUnderstand=\"1\" h:mustUnderstand=\"1\"/>", false},
  };
  for (const Case& c : cases) {
    const std::string error = enviar(literalEnvelope(kEnviado, QByteArray("<s:Header><h:Outro xmlns:h=\"urn:h\"/>") +
                                                                   c.entry + "</s:Header>"));
    EXPECT_EQ(error, c.refused ? "SOAP header {urn:h}Sessao must be understood, and is not" : "(no error)") << c.entry;
  }
  // SOAP 1.2's role: none is no one's; next is this node's.
  const char* v12 = "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\"><env:Header>"
                    "<h:Sessao xmlns:h=\"urn:h\" env:mustUnderstand=\"true\" env:role=\"%1\"/></env:Header><env:Body>"
                    "<env:Fault><env:Code><env:Value>env:Sender</env:Value></env:Code></env:Fault></env:Body></env:Envelope>";
  EXPECT_EQ(enviar(QByteArray(v12).replace("%1", "http://www.w3.org/2003/05/soap-envelope/role/none")),
            "SOAP fault: no reason given (code env:Sender)");
  EXPECT_EQ(enviar(QByteArray(v12).replace("%1", "http://www.w3.org/2003/05/soap-envelope/role/next")),
            "SOAP header {urn:h}Sessao must be understood, and is not");
}

TEST_F(WireRead, ANullRpcResultOrOutParameterReadsAsNoValue) {
  // As PHP's SoapServer answers ['return' => null, ...]: every value xsi:nil,
  // inline or as an independent value.
  struct Case {
    const char* what;
    QByteArray inside, after;
  };
  const Case cases[] = {
      {"inline", "<return xsi:nil=\"true\"/><Dados xsi:nil=\"true\"/><Total xsi:nil=\"1\"/>", {}},
      {"by reference", "<return href=\"#r\"/><Dados href=\"#d\"/><Total href=\"#t\"/>",
       "<r id=\"r\" xsi:nil=\"true\"/><d id=\"d\" xsi:nil=\"true\"/><t id=\"t\" xsi:nil=\"true\"/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buscado b;
    b.result.emplace_back(new Item);  // what a null reads over goes
    b.dados = QStringLiteral("antes");
    b.total = 7;
    void* const params[] = {nullptr, &b.dados, &b.total};
    soap::readResponse(IRpc, "Buscar", judged(rpcEnvelope(
        "<NS1:BuscarResponse xmlns:NS1=\"urn:Teste-IRpc\">" + c.inside + "</NS1:BuscarResponse>" + c.after)),
        &b.result, params);
    EXPECT_TRUE(b.result.empty());
    EXPECT_TRUE(b.dados.isNull());
    EXPECT_EQ(b.total, 0);
  }

  // The RPC services, none of which registers a nillable result.
  const QByteArray nilReturn = "<return xsi:nil=\"true\"/>";
  auto answer = [&](const char* ns, const char* operation) {
    return judged(rpcEnvelope(QByteArray("<NS1:") + operation + "Response xmlns:NS1=\"" + ns + "\">" + nilReturn +
                              "</NS1:" + operation + "Response>"));
  };
  EXPECT_TRUE(soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep",
                                                      answer(soap::ns::UVqdIVQDCep, "ConsultaCep")).empty());
  EXPECT_TRUE(soap::readResult<other::NFeStructArray>(other::IVQD, "ConsultaNotasDestinadas",
                                                      answer(soap::ns::UVqdIVQD, "ConsultaNotasDestinadas")).empty());
  EXPECT_EQ(soap::readResult<uint8_t>(other::IVQD, "XmlArmazenado", answer(soap::ns::UVqdIVQD, "XmlArmazenado")), 0);
  EXPECT_TRUE(soap::readResult<QString>(other::ATMWebSvrPortType, "averbaCTe", answer(soap::ns::ATMWebSvr, "averbaCTe"))
                  .isNull());
}

TEST_F(WireRead, ProcessingInstructionsAndCommentsNormaliseLineEnds) {
  struct Case {
    const char* in;
    const char* text;
  };
  const Case cases[] = {
      {"<?p x\r\ny?>", "x\ny"}, {"<?p x\ry\r?>", "x\ny\n"}, {"<?p x\n\ry?>", "x\n\ny"}, {"<!--a\r\nb-->", "a\nb"}};
  for (const Case& c : cases) {
    const QByteArray xml = QByteArray("<r>") + c.in + "</r>";
    soap::xml::Reader r(xml);
    r.root("dtd");
    r.next();
    EXPECT_EQ(r.text(), c.text);
  }
  // Kept in a document member, and so written back.
  const auto r = soap::readObject<Tudo>(tudo("<Documento><d><?p x\r\ny?></d></Documento>"));
  EXPECT_TRUE(judged(soap::writeObject(*r)).contains("<?p x\ny?>"));
}

TEST_F(WireRead, CommonEncodingNamesAreRead) {
  struct Case {
    const char* name;
    QByteArray text;  // "Texto" as the encoding writes it
    QString read;
  };
  const Case cases[] = {
      {"windows-1252", "\x80 \xe7", QStringLiteral("€ ç")},
      {"cp1252", "\x80 \xe7", QStringLiteral("€ ç")},
      {"ISO-8859-15", "\xa4 \xe7", QStringLiteral("€ ç")},
      {"ascii", "a b", QStringLiteral("a b")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"") + c.name + "\"?>" +
                           tudo("<Texto>" + c.text + "</Texto>");
    const auto r = soap::readObject<Tudo>(xml);
    EXPECT_EQ(r->Texto(), c.read);
  }
  EXPECT_TRUE(has(errorOf([] { soap::readObject<Tudo>("<?xml version=\"1.0\" encoding=\"no-such\"?>" + tudo("")); }),
                  "unsupported message encoding no-such"));
}

TEST_F(WireRead, WriterNamesTheMemberOfAnEnumerationAndRefusesTypelessXSValues) {
  Tudo t;
  t.set_ReqTexto(QStringLiteral("a"));
  t.set_ReqFilho(std::make_unique<Item>());
  t.set_ReqData(std::make_unique<soap::TXSDateTime>(QDate(2025, 1, 2), QTime(3, 4, 5)));
  t.set_Tom(static_cast<Cor>(9));
  EXPECT_TRUE(has(errorOf([&] { soap::writeObject(t); }), "member Tudo.Tom holds a value out of range for Cor"))
      << errorOf([&] { soap::writeObject(t); });
  t.set_Tom(Cor::Azul);
  const char* types[] = {"", "x:ID", "1a", "a b", "a\"b"};
  for (const char* type : types) {
    t.set_Variante(QVariant::fromValue(soap::XSValue{QString::fromUtf8(type), QStringLiteral("v")}));
    EXPECT_TRUE(has(errorOf([&] { soap::writeObject(t); }), "is not the name of an XML Schema type")) << type;
  }
  t.set_Variante(QVariant::fromValue(soap::XSValue{QStringLiteral("ID"), QStringLiteral("v")}));
  EXPECT_TRUE(judged(soap::writeObject(t)).contains("xsi:type=\"xsd:ID\">v<"));
  // Nor does the reader make one that the writer would refuse.
  for (const char* type : {"x:I)", "x:", "x:1a"})
    EXPECT_TRUE(has(errorOf([&] {
                      soap::readObject<Tudo>(tudo(QByteArray("<Variante xmlns:x=\"http://www.w3.org/2001/XMLSchema\" "
                                                             "i:type=\"") + type + "\"/>"));
                    }),
                    "invalid xsi:type"))
        << type;
}

TEST_F(WireRead, FractionalSecondsKeepTheDigitsGiven) {
  struct Case {
    const char* text;
    int msec;
  };
  const Case cases[] = {
      {"2024-06-01T12:00:00.1234567-03:00", 123},  // .NET's seven digits
      {"9999-12-31T23:59:59.9999999", 999},
      {"2024-06-01T09:09:09.352462Z", 352},
      {"2024-06-01T12:00:00.0000001Z", 0},
      {"2024-06-01T12:00:00.12345678901234567890Z", 123},
      {"2024-06-01T12:00:00.5", 500},
      {"2024-06-01T12:00:00.000", 0},
      {"2024-06-01T12:00:00.120+05:30", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto dt = soap::TXSDateTime::fromXSText(QString::fromLatin1(c.text));
    EXPECT_EQ(dt.time().msec(), c.msec);
    EXPECT_EQ(dt.toXSText().toStdString(), c.text);
    // Read as a member and as a variant, and written back digit for digit.
    const auto r = soap::readObject<Tudo>(
        tudo(QByteArray("<Data>") + c.text + "</Data><Variante xmlns:x=\"http://www.w3.org/2001/XMLSchema\" "
                                             "i:type=\"x:dateTime\">" + c.text + "</Variante>"));
    ASSERT_TRUE(r->Data());
    EXPECT_EQ(r->Data()->time().msec(), c.msec);
    EXPECT_EQ(r->Variante().value<soap::TXSDateTime>(), dt);
    const QByteArray xml = judged(soap::writeObject(*r));
    EXPECT_EQ(xml.count(QByteArray(">") + c.text + "<"), 2) << xml.constData();
  }
  // Equal where the fractions differ only by trailing zeros; the digits
  // past the milliseconds count.
  const auto at = [](const char* text) { return soap::TXSDateTime::fromXSText(QString::fromLatin1(text)); };
  EXPECT_EQ(at("2024-06-01T12:00:00.12"), at("2024-06-01T12:00:00.1200000"));
  EXPECT_EQ(at("2024-06-01T12:00:00.123"), soap::TXSDateTime(QDate(2024, 6, 1), QTime(12, 0, 0, 123)));
  EXPECT_NE(at("2024-06-01T12:00:00.1234567"), at("2024-06-01T12:00:00.123"));
  // The end of the day has no fraction past it.
  EXPECT_EQ(at("2024-06-01T24:00:00.000"), at("2024-06-02T00:00:00"));
  EXPECT_THROW(at("2024-06-01T24:00:00.0001"), soap::SoapError);
}

// A ConsultaCep answer as an RPC/encoded peer writes it, `body` inside the
// SOAP body, in one of the encodings the peers use.
QByteArray cepAnswer(const QString& body, const char* encoding) {
  const QByteArray e(encoding);
  const bool wide = e.startsWith("UTF-16");
  const QString text = QStringLiteral(
                           "<?xml version=\"1.0\" encoding=\"%1\"?>"
                           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                           "xmlns:ns2=\"urn:ActionWebService\"><SOAP-ENV:Body>%2</SOAP-ENV:Body></SOAP-ENV:Envelope>")
                           .arg(wide ? QStringLiteral("UTF-16") : QString::fromLatin1(e), body);
  if (wide) return utf16(text, e == "UTF-16LE");
  if (e == "windows-1252") return text.toLatin1();
  return text.toUtf8();
}

TEST_F(WireRead, EncodedIdsAreFoundAtAnyDepthBeforeOrAfterTheirReference) {
  const auto cep = [](const char* attrs, const char* code) {
    return QStringLiteral("<item xsi:type=\"ns2:CepStruct\"%1><cep>%2</cep><uf>SC</uf></item>")
        .arg(QLatin1StringView(attrs), QLatin1StringView(code));
  };
  const auto answer = [](const QString& items, int n, const QString& after = {}) {
    return QStringLiteral("<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_VQD-IVQDCep\">"
                          "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns2:CepStruct[%1]\">%2</return>"
                          "</ns1:ConsultaCepResponse>%3")
        .arg(n)
        .arg(items, after);
  };
  struct Case {
    const char* what;
    QString body;
    std::vector<const char*> ceps;
  };
  const Case cases[] = {
      {"the first copy carries the id, a later item refers back (PHP's SoapServer)",
       answer(cep(" id=\"ref1\"", "88000-001") + cep("", "88000-002") + "<item href=\"#ref1\"/>", 3),
       {"88000-001", "88000-002", "88000-001"}},
      {"an item refers forward to a later item",
       answer("<item href=\"#ref2\"/>" + cep(" id=\"ref2\"", "88000-003"), 2), {"88000-003", "88000-003"}},
      {"the id inside another multi-reference value",
       answer("<item href=\"#c\"/>", 1,
              "<multiRef id=\"outer\"><wrap><item xsi:type=\"ns2:CepStruct\" id=\"c\"><cep>88000-004</cep></item>"
              "</wrap></multiRef>"),
       {"88000-004"}},
      {"an id inside the response, referred to from a value met through a reference",
       answer("<item href=\"#m\"/>" + cep(" id=\"deep\"", "88000-005"), 2,
              "<multiRef id=\"m\" xsi:type=\"ns2:CepStruct\"><cep href=\"#t\"/></multiRef>"
              "<multiRef id=\"x\"><xsd:string xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" id=\"t\">88000-006"
              "</xsd:string></multiRef>"),
       {"88000-006", "88000-005"}},
  };
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE", "windows-1252"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(encoding) + ": " + c.what);
      const QByteArray bytes = cepAnswer(c.body, encoding);
      if (QByteArray(encoding) == "UTF-8") judged(bytes);
      other::CepStructArray r;
      const std::string error = errorOf([&] { r = soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep", bytes); });
      ASSERT_EQ(error, "(no error)");
      ASSERT_EQ(r.size(), c.ceps.size());
      for (std::size_t i = 0; i < r.size(); ++i) {
        ASSERT_TRUE(r[i]) << i;
        EXPECT_EQ(r[i]->cep(), QString::fromLatin1(c.ceps[i])) << i;
      }
    }
  }
  // A reference to an element it stands in is a cycle, however deep.
  const QString cycles[] = {
      answer(cep(" id=\"r\"", "1").replace("<cep>1</cep>", "<cep href=\"#r\"/>"), 1),
      answer("<item href=\"#r\"/>", 1, "<multiRef id=\"r\" xsi:type=\"ns2:CepStruct\"><cep href=\"#r\"/></multiRef>"),
      QStringLiteral("<ns1:ConsultaCepResponse xmlns:ns1=\"urn:U_VQD-IVQDCep\"><return id=\"a\" "
                     "SOAP-ENC:arrayType=\"ns2:CepStruct[1]\"><item href=\"#a\"/></return></ns1:ConsultaCepResponse>"),
  };
  for (const QString& body : cycles)
    EXPECT_TRUE(has(errorOf([&] {
                      soap::readResult<other::CepStructArray>(other::IVQDCep, "ConsultaCep", cepAnswer(body, "UTF-8"));
                    }),
                    "cycle of references"))
        << body.toStdString();
  // One id on two elements, wherever they stand, is refused.
  EXPECT_TRUE(has(errorOf([&] {
                    soap::readResult<other::CepStructArray>(
                        other::IVQDCep, "ConsultaCep",
                        cepAnswer(answer(cep(" id=\"d\"", "1") + "<item href=\"#d\"/>", 2,
                                         "<multiRef id=\"x\"><y id=\"d\"/></multiRef>"),
                                  "UTF-8"));
                  }),
                  "given to two elements"));
}

TEST_F(WireRead, DocumentMembersNormaliseLineEndsAsLibxml2Does) {
  struct Case {
    const char* in;
    const char* value;  // the member's document
  };
  const Case cases[] = {
      {"<a xmlns=\"\"><?p x\r\ny\rz?>t</a>", "<a xmlns=\"\"><?p x\ny\nz?>t</a>"},
      {"<a xmlns=\"\">x\r\ny\rz</a>", "<a xmlns=\"\">x\ny\nz</a>"},
      {"<a xmlns=\"\"><!--x\r\ny\r--></a>", "<a xmlns=\"\"><!--x\ny\n--></a>"},
      {"<a xmlns=\"\"><![CDATA[x\r\ny\r]]></a>", "<a xmlns=\"\"><![CDATA[x\ny\n]]></a>"},
      {"<a xmlns=\"\" b=\"x\r\ny\rz\"\r\nc='\r'/>", "<a xmlns=\"\" b=\"x\ny\nz\"\nc='\n'/>"},
      {"<a xmlns=\"\">\r\r\n\n\r</a>", "<a xmlns=\"\">\n\n\n\n</a>"},
      {"<a xmlns=\"\">x&#13;\r\ny</a>", "<a xmlns=\"\">x&#13;\ny</a>"},  // a reference is no line end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto r = soap::readObject<Tudo>(tudo(QByteArray("<Documento>") + c.in + "</Documento>"));
    ASSERT_TRUE(r->Documento());
    const QByteArray value = r->Documento()->xml().toUtf8();
    EXPECT_EQ(value.toStdString(), c.value);
    EXPECT_EQ(libxml::rootDump(value), libxml::rootDump(c.in));
    // Written and read back, it means what libxml2 read in the first place.
    const QByteArray written = judged(soap::writeObject(*r));
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_EQ(libxml::rootDump(soap::readObject<Tudo>(written)->Documento()->xml().toUtf8()), libxml::rootDump(c.in));
  }
}

// Inside an array only the item name in the array's namespace is an item;
// any other element is one the array does not declare, skipped as an
// object skips those. SOAP-encoded arrays name their items as they like.
TEST_F(WireRead, ArrayItemsAreTheirItemNameInTheirNamespace) {
  const QByteArray arrays = "xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"";
  struct Case {
    QByteArray members;
    std::size_t itens, numeros;
  };
  const Case cases[] = {
      {"<Itens><Item><Codigo>1</Codigo></Item><x:Item xmlns:x=\"urn:other\"><Codigo>2</Codigo></x:Item></Itens>", 1, 0},
      {"<Itens><Item><Codigo>1</Codigo></Item><Outro/><Item/></Itens>", 2, 0},
      {"<Itens><Outro><Item/></Outro><Itens/></Itens>", 0, 0},
      {"<Itens><item/><ITEM/><Item2/></Itens>", 0, 0},
      {"<Numeros " + arrays + "><a:int>1</a:int><x:comentario xmlns:x=\"urn:c\">um</x:comentario><a:int>2</a:int></Numeros>", 0, 2},
      // int in the type's namespace, not the arrays' one
      {"<Numeros " + arrays + "><int>1</int><a:int>2</a:int><a:string>3</a:string></Numeros>", 0, 1},
      {"<Numeros " + arrays + "><a:Int>1</a:Int><a:int><a:int>2</a:int></a:int></Numeros>", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members.constData());
    if (c.numeros == 0 && c.members.contains("<a:int><a:int>")) {
      // an item holding an element is no int, and says so
      EXPECT_TRUE(has(errorOf([&] { soap::readObject<Tudo>(tudo(c.members)); }), "expected character data"));
      continue;
    }
    const auto r = soap::readObject<Tudo>(tudo(c.members));
    EXPECT_EQ(r->Itens().size(), c.itens);
    EXPECT_EQ(r->Numeros().size(), c.numeros);
  }
  const auto n = soap::readObject<Tudo>(
      tudo("<Numeros " + arrays + "><a:int>1</a:int><x:comentario xmlns:x=\"urn:c\">um</x:comentario><a:int>2</a:int></Numeros>"));
  ASSERT_EQ(n->Numeros().size(), 2u);
  EXPECT_EQ(n->Numeros()[1], 2);
  // An RPC/encoded array takes every child as an item, whatever its name.
  const Buscado b = readBuscar(buscar(
      "<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS1:Item[2]\"><item><Codigo>1</Codigo></item>"
      "<Linha><Codigo>2</Codigo></Linha></return>"));
  ASSERT_EQ(b.result.size(), 2u);
  EXPECT_EQ(b.result[1]->Codigo(), 2);
}

// The namespace a prefix names at the first element `local` of `xml`.
std::string prefixAt(const QByteArray& xml, std::string_view local, std::string_view prefix) {
  soap::xml::Reader r(xml);
  for (auto t = r.next(); t != soap::xml::Reader::Token::EndDocument; t = r.next())
    if (t == soap::xml::Reader::Token::StartElement && r.localName() == local) {
      std::string_view ns;
      return r.resolve(prefix, ns) ? std::string(ns) : std::string("(unbound)");
    }
  return "(no element)";
}

// A document member keeps every binding from outside that its content may
// use as a QName (text and attribute values), so that written again under
// the writer's own declarations it means what it meant.
TEST_F(WireRead, DocumentMembersKeepTheBindingsTheirQNameContentUses) {
  struct Case {
    const char* documento;  // inside Tudo, whose root binds xsd and q elsewhere
    const char* element;    // where `prefix` is looked up once written
    const char* prefix;
    const char* ns;         // what it names there
  };
  const Case cases[] = {
      {"<r><v>xsd:Tipo</v></r>", "v", "xsd", "urn:nao-e-xsd"},
      {"<r><v t=\"xsd:Tipo\"/></r>", "v", "xsd", "urn:nao-e-xsd"},
      {"<r><v>  q:Tipo </v></r>", "v", "q", "urn:q"},
      {"<r><s><v><![CDATA[q:T]]></v></s></r>", "v", "q", "urn:q"},
      {"<r xmlns:xsd=\"urn:proprio\"><v>xsd:Tipo</v></r>", "v", "xsd", "urn:proprio"},
      // bound again inside where it is used: the outer binding is not needed
      {"<r><v xmlns:q=\"urn:dentro\">q:T</v></r>", "r", "q", "(unbound)"},
      // no prefix used: nothing from outside comes along
      {"<r><v>texto: livre</v></r>", "r", "q", "(unbound)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.documento);
    const QByteArray in = QByteArray("<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\" "
                                     "xmlns:xsd=\"urn:nao-e-xsd\" xmlns:q=\"urn:q\"><Documento>") +
                          c.documento + "</Documento></Tudo>";
    const auto r = soap::readObject<Tudo>(in);
    ASSERT_TRUE(r->Documento());
    EXPECT_EQ(prefixAt(r->Documento()->xml().toUtf8(), c.element, c.prefix), c.ns);
    const QByteArray xml = judged(soap::writeObject(*r));
    if (std::string_view(c.ns) != "(unbound)") {
      EXPECT_EQ(prefixAt(xml, c.element, c.prefix), c.ns) << xml.constData();
    }
    // and read again, written alike
    EXPECT_EQ(soap::writeObject(*soap::readObject<Tudo>(xml)), xml);
  }
}

TEST_F(WireRead, SmallerEdgesOfTheReader) {
  // A refusal quotes at most 40 bytes of the value, cut before a character.
  struct Cut {
    int ascii;
    const char* character;
  };
  const Cut cuts[] = {{39, "\xC3\xA9"}, {38, "\xE2\x82\xAC"}, {39, "\xE2\x82\xAC"}, {37, "\xF0\x9D\x84\x9E"},
                      {38, "\xF0\x9D\x84\x9E"}, {39, "\xF0\x9D\x84\x9E"}, {40, "\xC3\xA9"}};
  for (const Cut& c : cuts) {
    const QByteArray value = QByteArray(c.ascii, '7') + c.character + "xyz";
    const std::string e = errorOf([&] { soap::readObject<Tudo>(tudo("<Inteiro>" + value + "</Inteiro>")); });
    SCOPED_TRACE(e);
    const std::string quoted = e.substr(e.find('\'') + 1, e.find("...") - e.find('\'') - 1);
    EXPECT_EQ(quoted, std::string(std::size_t(c.ascii), '7') +
                          (c.ascii + std::strlen(c.character) <= 40 ? std::string(c.character) : std::string()));
    EXPECT_EQ(QString::fromUtf8(e).toUtf8().toStdString(), e);  // whole characters only
  }

  // xsi:nil is an xsd:boolean: blanks around it collapse.
  struct NilCase {
    const char* nil;
    bool isNil;
  };
  const NilCase nils[] = {{" true ", true}, {"\ttrue\n", true}, {" 1", true}, {"true", true},
                          {" false ", false}, {"0 ", false}};
  for (const NilCase& c : nils) {
    SCOPED_TRACE(c.nil);
    const QByteArray end = c.isNil ? "\"/>" : "\">5</";
    const auto a = soap::readObject<Anulavel>(object("Anulavel", QByteArray("<Longo i:nil=\"") + c.nil + end + (c.isNil ? "" : "Longo>")));
    EXPECT_EQ(a->Longo_Nil(), c.isNil);
    const auto t = soap::readObject<Tudo>(tudo(QByteArray("<Texto i:nil=\"") + c.nil + end + (c.isNil ? "" : "Texto>")));
    EXPECT_EQ(t->Texto().isNull(), c.isNil);
  }

  // xsi:type on a simple member names its own type, or a built-in one
  // derived from it; another type is refused.
  struct Typed {
    const char* members;
    bool read;
  };
  const Typed typed[] = {
      {"<Texto x:type=\"xsd:string\">a</Texto>", true},
      {"<Texto x:type=\" xsd:token \">a</Texto>", true},
      {"<Inteiro x:type=\"xsd:short\">5</Inteiro>", true},
      {"<Longo x:type=\"xsd:int\">5</Longo>", true},
      {"<Valor x:type=\"xsd:unsignedByte\">5</Valor>", true},
      {"<Data x:type=\"xsd:dateTime\">2024-01-01T00:00:00Z</Data>", true},
      {"<Tom x:type=\"n:Cor\" xmlns:n=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">Azul</Tom>", true},
      {"<Real x:type=\"SOAP-ENC:double\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">1</Real>", true},
      {"<Texto x:type=\"xsd:int\">5</Texto>", false},
      {"<Inteiro x:type=\"xsd:string\">5</Inteiro>", false},
      {"<Inteiro x:type=\"xsd:long\">5</Inteiro>", false},
      {"<Curto x:type=\"xsd:int\">5</Curto>", false},
      {"<Real x:type=\"xsd:float\">1</Real>", false},
      {"<Logico x:type=\"xsd:int\">1</Logico>", false},
      {"<Data x:type=\"xsd:date\">2024-01-01</Data>", false},
      {"<Bytes x:type=\"xsd:hexBinary\">00</Bytes>", false},
      {"<Tom x:type=\"xsd:string\">Azul</Tom>", false},
      {"<Texto x:type=\"n:string\" xmlns:n=\"urn:n\">a</Texto>", false},
      {"<Texto x:type=\"xsd:anyType\">a</Texto>", false},
      {"<Texto x:type=\"nada:string\">a</Texto>", false},
  };
  for (const Typed& c : typed) {
    const QByteArray xml = object("Tudo", c.members)
                               .replace("<Tudo ", "<Tudo xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" ");
    const std::string e = errorOf([&] { soap::readObject<Tudo>(xml); });
    if (c.read) EXPECT_EQ(e, "(no error)") << c.members;
    else EXPECT_TRUE(has(e, "xsi:type")) << c.members << ": " << e;
  }

  // Text between members, or between an array's items, is refused; white
  // space, comments and processing instructions are not text.
  struct Between {
    const char* members;
    bool read;
  };
  const Between between[] = {
      {" \n\t<Inteiro>1</Inteiro>\r\n <!-- c --> <?p x?> <Texto>a</Texto> ", true},
      {"<![CDATA[ \n ]]><Inteiro>1</Inteiro>", true},
      {"<Itens> <Item/> \n <Item/> </Itens>", true},
      {"texto<Inteiro>1</Inteiro>", false},
      {"<Inteiro>1</Inteiro>x", false},
      {"<Inteiro>1</Inteiro>&amp;", false},
      {"<Inteiro>1</Inteiro><![CDATA[x]]>", false},
      {"<Filho><Nome>a</Nome>b</Filho>", false},
      {"<Itens><Item/>?<Item/></Itens>", false},
      {"<Itens>&#65;</Itens>", false},
  };
  for (const Between& c : between) {
    const std::string e = errorOf([&] { soap::readObject<Tudo>(tudo(c.members)); });
    if (c.read) EXPECT_EQ(e, "(no error)") << c.members;
    else EXPECT_TRUE(has(e, "text '")) << c.members << ": " << e;
  }
  EXPECT_TRUE(has(errorOf([] { soap::readObject<Tudo>(tudo("<Inteiro>1</Inteiro>" + QByteArray(60, 'x'))); }),
                  "text 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' between the elements of Tudo (line 1"));
}

// Huge declared sizes, offsets and positions in a few hundred bytes: refused
// for the empty slots they would make, before they cost what they declare.
const char* const kHugeArrays[] = {
    "<return SOAP-ENC:arrayType=\"NS1:Item[2000000000]\" SOAP-ENC:offset=\"[1999999999]\">"
    "<item><Codigo>1</Codigo></item></return>",
    "<return SOAP-ENC:arrayType=\"NS1:Item[2000000000]\"><item SOAP-ENC:position=\"[1999999999]\">"
    "<Codigo>1</Codigo></item></return>",
    "<return SOAP-ENC:arrayType=\"NS1:Item[2000000000]\" SOAP-ENC:offset=\"[0]\"/>",
    "<return SOAP-ENC:arrayType=\"NS1:Item[40000,50000]\"><item SOAP-ENC:position=\"[39999,49999]\"/></return>",
    "<return SOAP-ENC:arrayType=\"NS1:Item[]\"><item SOAP-ENC:position=\"[1999999999]\"/></return>",
    "<return SOAP-ENC:arrayType=\"NS1:Item[1000]\"><item SOAP-ENC:position=\"[1]\"/><item SOAP-ENC:position=\"[999]\"/>"
    "</return>",
};

TEST_F(WireRead, EncodedArraysPayForEmptySlotsWithTheMessagesBytes) {
  for (const char* ret : kHugeArrays) {
    const QByteArray answer = judged(buscar(ret));
    ASSERT_LT(answer.size(), 1000);
    EXPECT_TRUE(has(errorOf([&] { readBuscar(answer); }), "more empty slots than the message has bytes"))
        << errorOf([&] { readBuscar(answer); });
  }
  // As many empty slots as the message has bytes are read.
  QByteArray ret = "<return SOAP-ENC:arrayType=\"NS1:Item[300]\" SOAP-ENC:offset=\"[290]\">";
  for (int i = 0; i < 10; ++i) ret += "<item><Codigo>" + QByteArray::number(i) + "</Codigo></item>";
  const Buscado b = readBuscar(buscar(ret + "</return>"));
  ASSERT_EQ(b.result.size(), 300u);
  EXPECT_FALSE(b.result[289]);
  ASSERT_TRUE(b.result[299]);
  EXPECT_EQ(b.result[299]->Codigo(), 9);
}

#if !defined(__SANITIZE_ADDRESS__) && !(defined(__has_feature) && __has_feature(address_sanitizer))
// Read with 32 MiB of address space to spare: refused as above, never out of memory.
void readHugeArraysWithLittleMemory() {
  long pages = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  const rlim_t now = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
  const rlimit limit{now + (32u << 20), now + (32u << 20)};
  if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
  for (const char* ret : kHugeArrays) {
    const std::string e = errorOf([&] { readBuscar(buscar(ret)); });
    if (!has(e, "more empty slots than the message has bytes")) {
      std::fprintf(stderr, "%s: %s\n", ret, e.c_str());
      std::_Exit(1);
    }
  }
  std::_Exit(0);
}

TEST_F(WireRead, EncodedArraysWithHugeDeclarationsTakeLittleMemory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(readHugeArraysWithLittleMemory(), ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace wire_read

// The reader keeps the attribute name it resolved last (xsi:type on every
// item): where its prefix is bound again, on an element further out or on
// the same tag, it names the namespace bound there, and a repeated
// attribute is refused as before, by name or by namespace and local name.
TEST(XmlReaderAttributes, ARepeatedAttributeNameTakesItsPrefixAsBoundWhereItStands) {
  const QByteArray xml =
      "<r xmlns:p=\"urn:um\" xmlns:q=\"urn:dois\">"
      "<e p:tipo=\"1\"/><e p:tipo=\"2\"/>"
      "<e p:tipo=\"3\" xmlns:p=\"urn:tres\"/>"
      "<f xmlns:p=\"urn:quatro\"><e p:tipo=\"4\"/><e p:tipo=\"5\"/></f>"
      "<e p:tipo=\"6\"/><e q:tipo=\"7\"/><e p:tipo=\"8\" q:tipo=\"8\"/>"
      "<e xmlns:p=\"urn:&#110;ove\" p:tipo=\"9\"/><e p:tipo=\"10\"/></r>";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"urn:um", "1"},     {"urn:um", "2"},   {"urn:tres", "3"}, {"urn:quatro", "4"}, {"urn:quatro", "5"},
      {"urn:um", "6"},     {"urn:dois", "7"}, {"urn:um", "8"},   {"urn:dois", "8"},   {"urn:nove", "9"},
      {"urn:um", "10"}};
  std::vector<std::pair<std::string, std::string>> got;
  soap::xml::Reader r(xml);
  for (auto t = r.next(); t != soap::xml::Reader::Token::EndDocument; t = r.next())
    if (t == soap::xml::Reader::Token::StartElement && r.localName() == "e")
      for (const auto& a : r.attributes())
        if (!a.isDeclaration) {
          EXPECT_EQ(a.local, "tipo");
          got.emplace_back(std::string(a.ns), std::string(a.value));
        }
  EXPECT_EQ(got, expected);
  for (const char* repeated : {"<r xmlns:p=\"urn:um\"><e p:tipo=\"1\"/><e p:tipo=\"1\" p:tipo=\"2\"/></r>",
                               "<r xmlns:p=\"urn:um\" xmlns:q=\"urn:um\"><e p:tipo=\"1\"/><e p:tipo=\"1\" q:tipo=\"2\"/></r>",
                               "<r xmlns:p=\"urn:um\"><e p:tipo=\"1\"/><e q:tipo=\"1\"/></r>"}) {
    soap::xml::Reader bad(repeated);
    EXPECT_THROW(
        {
          while (bad.next() != soap::xml::Reader::Token::EndDocument) {
          }
        },
        soap::SoapError)
        << repeated;
  }
}

// The reader against XML 1.0 (fifth edition) with namespaces, and against
// libxml2 as a second judge of the same bytes wherever libxml2 itself follows
// the productions.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "tests/soap/TestContract.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

namespace {

using namespace std::string_literals;

// Root start tag in the contract's default namespace; every case is built on it, so only the part
// under test changes between cases.
const std::string kOpen = "<Item xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\">";
const std::string kDoc = kOpen + "<Nome>x</Nome></Item>";

// Puts the content under test inside the root element, for example item("<a/>") gives kOpen +
// "<a/></Item>", so the element and attribute productions are exercised inside an otherwise valid
// message.
std::string item(const std::string& inside) { return kOpen + inside + "</Item>"; }

// Re-encodes UTF-8 as UTF-16 through QString, so characters beyond the BMP become surrogate pairs;
// the byte-order mark FF FE (little-endian) or FE FF (big-endian) is prepended only when bom is
// set.
std::string utf16(const std::string& utf8, bool littleEndian, bool bom) {
  const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  std::string out;
  if (bom) out += littleEndian ? "\xff\xfe" : "\xfe\xff";
  for (const QChar c : s) {
    // Splits each code unit into its two bytes, for example 'A' (0x0041) becomes 41 00 when
    // little-endian and 00 41 otherwise.
    const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
    out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

// Parses with network access off and error output silenced; a returned document is not taken as
// proof on its own, so the parser's own well-formedness and namespace flags must both be set too.
bool libxml2WellFormed(const std::string& bytes) {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), int(bytes.size()), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = doc && ctxt->wellFormed && ctxt->nsWellFormed;
  // xmlFreeDoc ignores a null document, so the failure path frees the context the same way as the
  // success path.
  xmlFreeDoc(doc);
  xmlFreeParserCtxt(ctxt);
  return ok;
}

// Whether our reader takes the message; anything but a SoapError fails the test.
bool oursWellFormed(const std::string& bytes, QString* nome = nullptr) {
  try {
    const auto r = soap::readObject<t::Item>(QByteArray(bytes.data(), qsizetype(bytes.size())));
    // Nome is written only when the read succeeds, so a caller's string keeps its old value on
    // refusal.
    if (nome) *nome = r->Nome();
    return true;
  } catch (const soap::SoapError&) {
    return false;
  }
}

class XmlConformance : public ::testing::Test {
 protected:
  // Runs before each test: the contract must be registered before readObject can build t::Item,
  // and libxml2 initialised before either libxml2 judge runs.
  void SetUp() override {
    t::registerContract();
    xmlInitParser();
  }
};

// One document with its expected verdict; what labels the failure message.
struct Case {
  const char* what;
  std::string bytes;
  bool wellFormed;
  bool libxml2Judges = true;  // false where libxml2 is more lenient than the productions
};

// Every case goes to our reader, and the same bytes also go to libxml2 unless the case says
// libxml2 is more lenient there.
TEST_F(XmlConformance, DocumentsReadAsTheProductionsAllow) {
  const Case cases[] = {
      // XML declaration: version, then encoding, then standalone, each after a space, each once.
      {"full declaration", "<?xml version='1.0' encoding='UTF-8' standalone='no' ?>" + kDoc, true},
      {"spaces around =", "<?xml version = \"1.0\"?>" + kDoc, true},
      {"version 1.1", "<?xml version=\"1.1\"?>" + kDoc, true},
      {"encoding before version", "<?xml encoding=\"UTF-8\" version=\"1.0\"?>" + kDoc, false},
      {"standalone before encoding", "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?>" + kDoc, false},
      {"no space between", "<?xml version=\"1.0\"encoding=\"UTF-8\"?>" + kDoc, false},
      {"version twice", "<?xml version=\"1.0\" version=\"1.0\"?>" + kDoc, false},
      {"encoding twice", "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-8\"?>" + kDoc, false},
      {"standalone YES", "<?xml version=\"1.0\" standalone=\"YES\"?>" + kDoc, false},
      {"version with a space", "<?xml version=\"1.0 \"?>" + kDoc, false},
      {"version 1.", "<?xml version=\"1.\"?>" + kDoc, false, false},
      {"version 2.0", "<?xml version=\"2.0\"?>" + kDoc, false},
      {"no version", "<?xml encoding=\"UTF-8\"?>" + kDoc, false},
      {"unknown pseudo-attribute", "<?xml version=\"1.0\" lang=\"pt\"?>" + kDoc, false},
      {"encoding name with a space", "<?xml version=\"1.0\" encoding=\" UTF-8\"?>" + kDoc, false},
      {"declaration after a space", " <?xml version=\"1.0\"?>" + kDoc, false},
      // Names: U+00B7 and U+0300 may continue a name but not start one; U+00BF may do neither.
      {"middle dot inside", item("<a\xc2\xb7" "b/>"), true},
      {"combining grave inside", item("<a\xcc\x80/>"), true},
      {"letter beyond the BMP", item("<\xf0\x90\x80\x80 \xc3\xa9=\"1\"/>"), true},
      {"middle dot first", item("<\xc2\xb7" "a/>"), false},
      {"combining grave first", item("<\xcc\x80" "a/>"), false},
      {"inverted question mark inside", item("<a\xc2\xbf/>"), false},
      {"inverted question mark in an attribute", item("<a b\xc2\xbf=\"1\"/>"), false},
      {"local part starts with a middle dot", item("<p:\xc2\xb7" "a xmlns:p=\"urn:p\"/>"), false},
      // Namespaces: processing instruction targets hold no colon.
      {"processing instruction", "<?pi-x data?>" + item("<?pi.y?>"), true},
      {"colon in a target before the root", "<?x:y z?>" + kDoc, false},
      {"colon in a target inside", item("<?x:y z?>"), false},
      // Character references: any number of leading zeros, 'x' in lower case only.
      {"leading zeros", item("<Nome>&#0000000000000000009;&#x0000000000000000000041;</Nome>"), true},
      {"upper-case X", item("<Nome>&#X41;</Nome>"), false},
      {"no digits", item("<Nome>&#x;</Nome>"), false},
      {"beyond the last code point", item("<Nome>&#99999999999999999999;</Nome>"), false},
      {"one past U+10FFFF", item("<Nome>&#x110000;</Nome>"), false},
      // Encodings: a byte-order mark must agree with the declaration; UTF-16 needs one.
      {"UTF-8 mark, UTF-8 declared", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"utf-8\"?>" + kDoc, true},
      {"UTF-8 mark, Latin-1 declared", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kDoc, false,
       false},
      {"UTF-8 mark, UTF-16 declared", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kDoc, false},
      {"UTF-8 mark, unknown encoding", "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"x-nenhum\"?>" + kDoc, false},
      {"UTF-16 declared, 8-bit bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kDoc, false},
      {"UTF-16LE with mark", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kDoc, true, true), true},
      {"UTF-16BE with mark, no declaration", utf16(kDoc, false, true), true},
      {"UTF-16LE without mark", utf16(kDoc, true, false), false},
      {"UTF-16LE without mark, declared", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kDoc, true, false),
       false, false},
      {"UTF-16 mark, UTF-8 declared", utf16("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kDoc, true, true), false,
       false},
  };
  // EXPECT rather than ASSERT, so one run reports every case that disagrees, each tagged with its
  // label and with which judge failed.
  for (const Case& c : cases) {
    EXPECT_EQ(oursWellFormed(c.bytes), c.wellFormed) << c.what;
    if (c.libxml2Judges) {
      EXPECT_EQ(libxml2WellFormed(c.bytes), c.wellFormed) << "libxml2: " << c.what;
    }
  }
}

// Checks values, not just acceptance: &#0000000000000000009; is 9 (tab) and
// &#x0000000000000000000041; is 0x41 ('A'), so the zeros must neither change the value nor be
// refused for their length.
TEST_F(XmlConformance, CharacterReferencesWithLeadingZerosKeepTheirValue) {
  QString nome;
  ASSERT_TRUE(oursWellFormed(item("<Nome>&#0000000000000000009;&#x0000000000000000000041;</Nome>"), &nome));
  EXPECT_EQ(nome, QStringLiteral("\tA"));
}

// base64Binary judged by libxml2's schema validation of the same text.
bool libxml2Base64(const std::string& text) {
  // A schema with a single element b of type base64Binary; static, so the text is built once per
  // process.
  static const std::string xsd =
      "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'><xs:element name='b' type='xs:base64Binary'/>"
      "</xs:schema>";
  // Each libxml2 object is owned by a unique_ptr whose deleter is the matching free function, so
  // all are released on return; unique_ptr skips the deleter when the pointer is null.
  std::unique_ptr<xmlSchemaParserCtxt, void (*)(xmlSchemaParserCtxtPtr)> pc(
      xmlSchemaNewMemParserCtxt(xsd.data(), int(xsd.size())), xmlSchemaFreeParserCtxt);
  std::unique_ptr<xmlSchema, void (*)(xmlSchemaPtr)> schema(xmlSchemaParse(pc.get()), xmlSchemaFree);
  std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> vc(xmlSchemaNewValidCtxt(schema.get()),
                                                                          xmlSchemaFreeValidCtxt);
  // An empty structured-error handler keeps validation errors off the test output.
  xmlSchemaSetValidStructuredErrors(vc.get(), [](void*, xmlErrorPtr) {}, nullptr);
  // The text goes in unescaped, so text that is not well-formed XML fails at xmlReadMemory and
  // counts as refused.
  const std::string doc = "<b>" + text + "</b>";
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> d(
      xmlReadMemory(doc.data(), int(doc.size()), nullptr, nullptr, XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  // xmlSchemaValidateDoc returns 0 only when the document is valid; positive (invalid) and
  // negative (internal error) both give false.
  return d && xmlSchemaValidateDoc(vc.get(), d.get()) == 0;
}

// Each text sits in the Bytes member of t::Tudo and must decode to exactly the expected bytes or
// be refused.
TEST_F(XmlConformance, Base64BinaryIsReadStrictly) {
  struct B64 {
    std::string text;
    std::optional<std::string> bytes;  // none when refused
    bool libxml2Judges = true;
  };
  // Unused low bits must be zero: in "QR==", Q=16 and R=17 give 010000 010001, so the byte is
  // 01000001 ('A') with 0001 left over, and the text is refused; "QQ==" leaves 0000 and reads as
  // "A".
  const B64 cases[] = {
      {"", ""},
      {"AAE=", "\x00\x01"s},
      {"QQ==", "A"},
      {"QUI=", "AB"},
      {"QUJD", "ABC"},
      {" Q Q = = ", "A"},
      {"QU\nJD\r\n\tRA==", "ABCD"},
      {"A", {}},
      {"QQ", {}},
      {"QQ=", {}},
      {"QQ===", {}},
      {"Q===", {}},
      {"====", {}},
      {"QR==", {}},  // bits the last byte does not use are not zero
      {"QUJ=", {}},
      {"QQ==QQ==", {}},
      {"QU!D", {}},
      {"QUJD\xc3\xa9", {}, false},
  };
  for (const B64& c : cases) {
    // Same namespace as the Item cases, with the text placed raw between the Bytes tags.
    const std::string doc =
        "<Tudo xmlns=\"http://schemas.datacontract.org/2004/07/Teste.Modelo\"><Bytes>" + c.text + "</Bytes></Tudo>";
    // Stays null when the reader throws a SoapError, so a null r means the text was refused.
    std::unique_ptr<t::Tudo> r;
    try {
      r = soap::readObject<t::Tudo>(QByteArray(doc.data(), qsizetype(doc.size())));
    } catch (const soap::SoapError&) {
    }
    if (c.bytes) {
      // ASSERT ends the test here, so r is never dereferenced when an accepted text was refused.
      ASSERT_TRUE(r) << c.text;
      EXPECT_EQ(r->Bytes(), QByteArray::fromStdString(*c.bytes)) << c.text;
    } else {
      EXPECT_FALSE(r) << c.text;
    }
    // libxml2 must accept exactly the texts that have expected bytes.
    if (c.libxml2Judges) {
      EXPECT_EQ(libxml2Base64(c.text), c.bytes.has_value()) << "libxml2: " << c.text;
    }
  }
}

}  // namespace

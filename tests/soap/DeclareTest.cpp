// Set-flags, required members and ownership of the declared classes.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/soap/TestContract.h"
#include "soap/Serializer.h"
#include "soap/SoapError.h"

using namespace t;

namespace {
// Serialises the object with writeObject and decodes the UTF-8 bytes, so the tests can search the
// XML as text.
QString xmlOf(const soap::TRemotable& o) { return QString::fromUtf8(soap::writeObject(o)); }
bool hasElement(const QString& xml, const char* name) {
  // The name must come straight after the opening bracket or a prefix and be followed by a space,
  // a slash or a closing bracket, so searching for Texto does not match ReqTexto or a longer name
  // that starts with Texto.
  return xml.contains(QRegularExpression(QStringLiteral("<(\\w+:)?%1[ />]").arg(QLatin1String(name))));
}
}  // namespace

TEST(SetFlag, NewObjectWritesOnlyItsRequiredMembers) {
  Tudo o;
  const QString xml = xmlOf(o);
  // Every member named here is optional, and none has been set on a new object, so none may appear
  // in the XML.
  for (const char* optional : {"Texto", "Inteiro", "Curto", "Byte", "Longo", "Logico", "Real", "Flutuante", "Data",
                               "Valor", "Bytes", "Variante", "Documento", "Filho", "Itens", "Numeros", "Cores", "Tom"})
    EXPECT_FALSE(hasElement(xml, optional)) << optional;
  // Required members are written though never assigned: nillable ones as nil
  // (a text never assigned is a null QString, which is how nil reads).
  EXPECT_TRUE(xml.contains(QRegularExpression("<\\w+:ReqTexto xsi:nil=\"true\"/>"))) << xml.toStdString();
  // An unset required integer is written with its default value 0 rather than as nil.
  EXPECT_TRUE(xml.contains(QRegularExpression("<\\w+:ReqInteiro>0</\\w+:ReqInteiro>")));
  EXPECT_TRUE(xml.contains(QRegularExpression("<\\w+:ReqFilho xsi:nil=\"true\"/>"))) << xml.toStdString();
  // Only the presence of ReqData is checked, not the text of its unset value.
  EXPECT_TRUE(hasElement(xml, "ReqData"));
}

// Each case sets a member to its type's default value; once the flag is raised, the member must be
// written even though its value did not change.
TEST(SetFlag, DefaultValueWithFlagRaisedIsWritten) {
  struct Case {
    const char* name;
    void (*set)(Tudo&);
    const char* text;
  };
  const Case cases[] = {
      {"Texto", [](Tudo& o) { o.set_Texto(QString()); }, ""},
      {"Inteiro", [](Tudo& o) { o.set_Inteiro(0); }, "0"},
      {"Logico", [](Tudo& o) { o.set_Logico(false); }, "false"},
      {"Real", [](Tudo& o) { o.set_Real(0.0); }, "0"},
      {"Tom", [](Tudo& o) { o.set_Tom(Cor::Azul); }, "Azul"},
  };
  for (const Case& c : cases) {
    Tudo o;
    c.set(o);
    const QString xml = xmlOf(o);
    EXPECT_TRUE(hasElement(xml, c.name)) << c.name;
    // An empty expected text (the Texto case) checks only that the element is there; a null
    // QString may be written as nil, so there is no text to look for.
    if (*c.text) {
      EXPECT_TRUE(xml.contains(QStringLiteral(">%1</").arg(QLatin1String(c.text)))) << c.name << xml.toStdString();
    }
  }
}

// Setting one member must raise only that member's flag, and calling a getter must raise none.
TEST(SetFlag, SetterRaisesOnlyItsOwnFlag) {
  Tudo o;
  o.set_Inteiro(7);
  EXPECT_TRUE(o.Inteiro_Specified());
  EXPECT_EQ(o.Inteiro(), 7);
  EXPECT_FALSE(o.Texto_Specified());
  EXPECT_FALSE(o.Curto_Specified());
  EXPECT_FALSE(o.Tom_Specified());
  EXPECT_FALSE(o.Filho_Specified());
  // Reading never raises a flag.
  (void)o.Texto();
  (void)o.Filho();
  EXPECT_FALSE(o.Texto_Specified());
  EXPECT_FALSE(o.Filho_Specified());
}

// The members are set in the opposite order to their declaration, Segundo before Primeiro and
// Lista2 before Lista1, so the order of release follows the declaration and not the order of the
// setter calls.
TEST(Ownership, ArraysItemsFirstThenObjectMembersEachInMemberOrder) {
  deaths().clear();
  {
    Dono d;
    d.set_Segundo(std::make_unique<LoggingProbe>("segundo"));
    d.set_Primeiro(std::make_unique<LoggingProbe>("primeiro"));
    ArrayOfProbe a, b;
    a.push_back(std::make_unique<LoggingProbe>("a0"));
    a.push_back(std::make_unique<LoggingProbe>("a1"));
    a.push_back(std::make_unique<LoggingProbe>("a2"));
    b.push_back(std::make_unique<LoggingProbe>("b0"));
    d.set_Lista2(std::move(b));
    d.set_Lista1(std::move(a));
  }
  // All array items go first, Lista1's a0 to a2 and then Lista2's b0. The object members follow in
  // declared order, primeiro and then segundo.
  EXPECT_EQ(deaths(), (std::vector<std::string>{"a0", "a1", "a2", "b0", "primeiro", "segundo"}));
}

TEST(Ownership, ReplacingAnObjectMemberReleasesTheEarlierOne) {
  deaths().clear();
  Dono d;
  d.set_Primeiro(std::make_unique<LoggingProbe>("velho"));
  d.set_Primeiro(std::make_unique<LoggingProbe>("novo"));
  // Only the replaced probe is gone at this point. The new one stays alive while d is in scope.
  EXPECT_EQ(deaths(), std::vector<std::string>{"velho"});
}

// An object has one owner: a setter that would make it own itself or one of
// its owners throws and leaves object and value as they were.
TEST(Ownership, SetterRefusesACycleAndChangesNothing) {
  auto first = std::make_unique<No>();
  auto second = std::make_unique<No>();
  No* a = first.get();
  No* b = second.get();
  // a now owns b. Each later refused call tries to close a loop back to a.
  a->set_Proximo(std::move(second));
  EXPECT_THROW(a->set_Proximo(std::move(first)), soap::SoapError);  // itself
  EXPECT_THROW(b->set_Proximo(std::move(first)), soap::SoapError);  // its owner
  // The refused calls did not take the pointer, so first still owns a and can be offered again
  // below.
  ASSERT_EQ(first.get(), a);
  EXPECT_EQ(a->Proximo(), b);
  EXPECT_EQ(b->Proximo(), nullptr);
  // A refused setter also leaves the flag lowered.
  EXPECT_FALSE(b->Proximo_Specified());
  // a chain without a loop is fine, however long
  No* tail = b;
  // This builds a 100-link chain below b. Giving its tail ownership of a would close a loop 102
  // objects long, so the check must walk the whole chain of owners.
  for (int i = 0; i < 100; ++i) {
    tail->set_Proximo(std::make_unique<No>());
    tail = tail->Proximo();
  }
  EXPECT_THROW(tail->set_Proximo(std::move(first)), soap::SoapError);
  try {
    tail->set_Proximo(std::move(first));
  } catch (const soap::SoapError& e) {
    // The message names the class and the member the setter was called on.
    EXPECT_NE(std::string(e.what()).find("No.Proximo"), std::string::npos) << e.what();
  }
}

// An enumerator can have an ASCII identifier in C++ and a different wire name; lookup goes by the
// wire name only.
TEST(Enumeration, WireNamesBesideAsciiIdentifiers) {
  EXPECT_STREQ(soap::wireName(Cor::Acai), "Açaí");
  EXPECT_EQ(soap::fromWireName<Cor>(u"Açaí"), Cor::Acai);
  EXPECT_EQ(soap::fromWireName<Cor>(u"TODOS"), Cor::TODOS);
  EXPECT_EQ(soap::fromWireName<Cor>(u"todos"), std::nullopt);  // exact letter case
  EXPECT_EQ(soap::fromWireName<Cor>(u"Acai"), std::nullopt);
}

TEST(Declaration, MemberTableInWireOrderWithOptions) {
  const soap::TypeInfo& t = Tudo::soapType;
  // Tudo declares 23 members; the indexes below count from 0 in declaration order.
  ASSERT_EQ(t.memberCount, 23);
  EXPECT_EQ(Conjunto::soapType.members[0].options, 128);
  EXPECT_STREQ(t.members[0].name, "Texto");
  EXPECT_EQ(t.members[0].kind, soap::Kind::String);
  EXPECT_EQ(t.members[0].options, 5);
  EXPECT_EQ(t.members[13].type, &Item::soapType);
  EXPECT_EQ(t.members[14].kind, soap::Kind::Array);
  EXPECT_EQ(t.members[17].type, soap::type<Cor>);
  EXPECT_EQ(Derivado::soapType.base, &Item::soapType);
  // Item2 declares no members of its own; the table shows only its base, Item.
  EXPECT_EQ(Item2::soapType.memberCount, 0);
  EXPECT_EQ(Item2::soapType.base, &Item::soapType);
}

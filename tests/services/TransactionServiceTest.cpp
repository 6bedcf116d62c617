// PamCard's WSTransacional: unqualified document binding, unbounded `fields`.
#include <gtest/gtest.h>

#include "tests/support/LoadedUnits.h"
#include "services/other/WS_PamCard.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/Serializer.h"

using namespace other;

namespace {
using Transaction = LoadedUnits;

// Builds one fieldTO with key and value set from Latin-1 text; it is returned as a unique_ptr
// because responseTO items are pushed as owned pointers.
std::unique_ptr<fieldTO> pair(const char* k, const char* v) {
  auto f = std::make_unique<fieldTO>();
  f->set_key(QString::fromLatin1(k));
  f->set_value(QString::fromLatin1(v));
  return f;
}
// Returns what lies between the opening execute tag and its closing tag; 9 is the length of
// ':execute>'. Example: '<NS1:execute><arg0/></NS1:execute>' gives '<arg0/>'.
QString body(const soap::Request& r) {
  const QString s = QString::fromUtf8(r.body);
  const qsizetype a = s.indexOf(QStringLiteral(":execute>")) + 9;
  return s.mid(a, s.indexOf(QStringLiteral("</NS1:execute>")) - a);
}
}  // namespace

// The unit's log must match this list exactly, each entry by call kind and subject; a few entries'
// detail strings are then checked too.
TEST_F(Transaction, RegistrationOrderOfTheUnit) {
  using soap::Call;
  const auto e = soap::RegistrationLog::Instance().entries("WS_PamCard");
  const std::vector<std::pair<Call, std::string>> expected = {
      {Call::RegisterInterface, "WSTransacional"}, {Call::RegisterDefaultSOAPAction, "WSTransacional"},
      {Call::RegisterInvokeOptions, "WSTransacional"}, {Call::RegisterMethodInfo, "WSTransacional"},
      {Call::RegisterParamInfo, "WSTransacional"}, {Call::RegisterParamInfo, "WSTransacional"},
      {Call::RegisterXSInfo, "responseTO"}, {Call::RegisterXSClass, "requestTO"},
      {Call::RegisterExternalPropName, "requestTO"}, {Call::RegisterXSClass, "fieldTO"}};
  ASSERT_EQ(e.size(), expected.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].call, expected[i].first) << i;
    EXPECT_EQ(e[i].subject, expected[i].second) << i;
  }
  EXPECT_EQ(e[0].detail, std::string(kPamCardNs) + " ");  // no encoding
  // The method info carries the return element's name, while the second param info and the
  // external prop name both carry fields as the array item name.
  EXPECT_EQ(e[3].detail, "execute [ReturnName=\"return\"]");
  EXPECT_EQ(e[5].detail, "execute.return [ArrayItemName=\"fields\"]");
  EXPECT_EQ(e[8].detail, "fields [ArrayItemName=\"fields\"]");
  auto& inv = soap::InvRegistry::Instance();
  EXPECT_EQ(inv.method(WSTransacional, "execute")->options, 9);
  EXPECT_EQ(inv.param(WSTransacional, "execute", "arg0")->options, 8);
  // An action is registered but it is empty; the request below carries an empty SOAPAction too.
  EXPECT_EQ(*inv.soapAction(WSTransacional, "execute"), "");
  EXPECT_EQ(inv.interfaceRecord(WSTransacional)->encoding, "");
}

// With fields never set, arg0 holds only context: no empty fields element is written.
TEST_F(Transaction, UnsetFieldsWritesTheContextAlone) {
  requestTO r;
  r.set_context(QStringLiteral("ctx"));
  const soap::Request req = soap::writeRequest(WSTransacional, "execute", {soap::arg(r)});
  EXPECT_EQ(body(req), QStringLiteral("<arg0><context>ctx</context></arg0>"));
  EXPECT_EQ(req.soapAction, QString());
}

// The unbounded array is written as repeated sibling fields elements directly inside arg0, in push
// order, with no wrapper element and no namespace prefix.
TEST_F(Transaction, ThreePairsAreSiblingFieldsWithoutNamespace) {
  requestTO r;
  r.set_context(QStringLiteral("c"));
  responseTO f;
  f.push_back(pair("a", "1"));
  f.push_back(pair("b", "2"));
  f.push_back(pair("c", "3"));
  r.set_fields(std::move(f));
  const soap::Request req = soap::writeRequest(WSTransacional, "execute", {soap::arg(r)});
  EXPECT_EQ(body(req), QStringLiteral("<arg0><context>c</context>"
                                      "<fields><key>a</key><value>1</value></fields>"
                                      "<fields><key>b</key><value>2</value></fields>"
                                      "<fields><key>c</key><value>3</value></fields></arg0>"));
}

// The return element is read as the responseTO array itself, one item per fields child; a value
// present in the XML reads back as specified.
TEST_F(Transaction, ResultIsTheArrayItself) {
  const QByteArray resp =
      "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
      "<ns2:executeResponse xmlns:ns2=\"http://webservice.pamcard.jee.pamcard.com.br\"><return>"
      "<fields><key>mensagem.codigo</key><value>0</value></fields>"
      "<fields><key>viagem.id</key><value>991</value></fields>"
      "</return></ns2:executeResponse></S:Body></S:Envelope>";
  const responseTO r = soap::readResult<responseTO>(WSTransacional, "execute", resp);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1]->key(), QStringLiteral("viagem.id"));
  EXPECT_EQ(r[1]->value(), QStringLiteral("991"));
  EXPECT_TRUE(r[0]->value_Specified());
}

// Records and lookups of the two registries and the per-unit log.
#include <gtest/gtest.h>

#include "tests/soap/TestContract.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

using namespace t;

namespace {
class Registry : public ::testing::Test {
 protected:
  // Runs registerContract before every test in this fixture.
  void SetUp() override { registerContract(); }
};

// An interface of its own for the order test, registered by its own unit.
constexpr soap::OpRow kRows[] = {
    soap::op("Op", soap::type<QString>, "OpResult", 5),
    soap::in("p", soap::type<QString>, soap::info(4, "urn:x")),
};
// ITarde is separate from the contract's interfaces, so the registrations made by its own unit
// cannot change records the other tests read.
const soap::InterfaceInfo ITarde{"ITarde", "{00000000-0000-0000-0000-000000000001}", kRows};
}  // namespace

TEST_F(Registry, LookupByNameAnswersTheFirstRecord) {
  auto& reg = soap::RemClassRegistry::Instance();
  // Member class and element class share namespace and XML name.
  EXPECT_EQ(reg.findType(kNs, "Item"), &Item::soapType);
  // The reverse lookup from the element class still gives Item's namespace and XML name.
  const auto back = reg.xmlNameOf(Item2::soapType);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "Item");
  EXPECT_EQ(back->ns, kNs);
  // The namespace decides: same XML name elsewhere is another record or none.
  EXPECT_EQ(reg.findType(kOtherNs, "Item"), nullptr);
  // XML names match with their exact letter case.
  EXPECT_EQ(reg.findType(kNs, "item"), nullptr);
  // XML Schema's built-in types are found under the XML Schema namespace.
  EXPECT_EQ(reg.findType(soap::ns::XmlSchema, "string"), &soap::xs::string);
  EXPECT_EQ(reg.externalPropName(Tudo::soapType, "Itens"), "[ArrayItemName=\"Item\"]");
  // A member with no registered external name answers with its own name.
  EXPECT_EQ(reg.externalPropName(Tudo::soapType, "Texto"), "Texto");
}

TEST_F(Registry, SecondUnitRegisteringTheSameClassIsLoggedButRecordedOnce) {
  auto& reg = soap::RemClassRegistry::Instance();
  const std::size_t before = reg.typeCount();
  {
    soap::UnitScope scope("Copia");
    soap::registerTypes({soap::type<Item*>, soap::type<Item2*>});
  }
  // Registering types that are already recorded adds no records; the second unit's calls only go
  // into its log.
  EXPECT_EQ(reg.typeCount(), before);
  EXPECT_EQ(soap::RegistrationLog::Instance().count("Copia", soap::Call::RegisterXSClass), 2u);
  soap::unregisterUnit("Copia");
  EXPECT_EQ(reg.findType(kNs, "Item"), &Item::soapType);  // still the first unit's
}

TEST_F(Registry, RecordsForAnUnregisteredInterfaceAreLost) {
  auto& inv = soap::InvRegistry::Instance();
  {
    soap::UnitScope scope("Tarde");
    // Every call before RegisterInterface names an interface that is not yet registered.
    inv.RegisterMethodInfo(ITarde, "Op", "", "[ReturnName=\"Perdido\"]", 5);
    inv.RegisterParamInfo(ITarde, "Op", "p", "", "[Namespace=\"urn:perdido\"]", 4);
    inv.RegisterDefaultSOAPAction(ITarde, "urn:perdido#%operationName%");
    inv.RegisterInterface(ITarde, "urn:tarde", "utf-8");
  }
  // The method, the parameter and the SOAPAction answer empty defaults, not what the earlier calls
  // gave; yet all four calls stay in the log.
  EXPECT_EQ(inv.method(ITarde, "Op")->returnName, "");
  EXPECT_FALSE(inv.param(ITarde, "Op", "p")->registered);
  EXPECT_EQ(*inv.soapAction(ITarde, "Op"), "");
  EXPECT_EQ(soap::RegistrationLog::Instance().entries("Tarde").size(), 4u);
  soap::unregisterUnit("Tarde");
  // After the unit is unregistered, even the interface record is gone.
  EXPECT_FALSE(inv.interfaceRecord(ITarde));
}

TEST_F(Registry, OperationAndParameterNamesMatchWithoutCase) {
  auto& inv = soap::InvRegistry::Instance();
  // Operation names match in any letter case; the record keeps the declared spelling, Enviar.
  const auto m = inv.method(IServico, "ENVIAR");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->externalName, "Enviar");
  EXPECT_EQ(m->returnName, "EnviarResult");
  EXPECT_EQ(m->options, 5);
  const auto p = inv.param(IServico, "enviar", "NUMEROS");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ns, soap::ns::SerializationArrays);
  EXPECT_EQ(p->itemName, "int");
  EXPECT_EQ(p->attributes, std::string("[Namespace=\"") + soap::ns::SerializationArrays + "\", ArrayItemName=\"int\"]");
  // A parameter with no registration still gets a record: it is marked unregistered and uses its
  // own name.
  const auto q = inv.param(IServico, "Enviar", "quantidade");  // not registered: own name, no options
  EXPECT_FALSE(q->registered);
  EXPECT_EQ(q->externalName, "quantidade");
  EXPECT_FALSE(inv.method(IServico, "Nenhuma"));
  // A registered interface can also be found by its GUID string.
  EXPECT_EQ(inv.findByGuid("{11111111-2222-3333-4444-555555555555}"), &IServico);
}

TEST_F(Registry, UnitLogKeepsCallsInOrder) {
  const auto e = soap::RegistrationLog::Instance().entries("Teste");
  ASSERT_GE(e.size(), 6u);
  // The log keeps the calls in the order the "Teste" unit made them, from RegisterInterface first.
  EXPECT_EQ(e[0].call, soap::Call::RegisterInterface);
  EXPECT_EQ(e[1].call, soap::Call::RegisterDefaultSOAPAction);
  EXPECT_EQ(e[2].call, soap::Call::RegisterInvokeOptions);
  EXPECT_EQ(e[3].call, soap::Call::RegisterMethodInfo);
  EXPECT_EQ(e[4].call, soap::Call::RegisterParamInfo);
  // The entry's detail names the parameter as operation.parameter.
  EXPECT_NE(e[4].detail.find("Enviar.tudo"), std::string::npos);
}

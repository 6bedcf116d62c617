// What the invoice, transport-document and manifest units register, from
// each unit's own log: its calls against the committed copy of the contract
// listing, and the order rules of their type registrations.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/fiscal/FiscalUnits.h"
#include "tests/support/Listing.h"
#include "services/transport/WSCTe.h"
#include "services/transport/WSMDFe.h"
#include "services/transport/WSNFe.h"
#include "soap/ContractListing.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace {

using soap::Call;
using Census = FiscalUnits;

struct UnitCensus {
  const char* unit;
  const soap::InterfaceInfo* intf;
};

const UnitCensus kUnits[] = {
    {"WSNFe", &transport::INFe},
    {"WSCTe", &transport::ICTe},
    {"WSMDFe", &transport::IMDFe},
};

const soap::TypeInfo* typeOf(const soap::LogEntry& e) { return static_cast<const soap::TypeInfo*>(e.object); }

bool isElementClass(const soap::TypeInfo* t) {
  return t->memberCount == 0 && t->base && t->base != &soap::TRemotable::soapType;
}

}  // namespace

// The units loaded here register call for call what the plug-in registers:
// the committed copy of its listing holds every call of each.
TEST_F(Census, EachUnitMakesTheCallsItsInterfaceAndContractNeed) {
  auto& log = soap::RegistrationLog::Instance();
  std::ostringstream now;
  soap::writeContractListing(now);
  const std::string copy = listing::readFile(CONTRACT_LISTING_COPY);
  for (const UnitCensus& c : kUnits) {
    SCOPED_TRACE(c.unit);
    const std::string prefix = "call\t" + std::string(c.unit) + "\t";
    const std::string diff =
        listing::differenceFromCopy(CONTRACT_LISTING_COPY, listing::linesStartingWith(copy, prefix),
                                    listing::linesStartingWith(now.str(), prefix), "the " + std::string(c.unit) + " calls");
    EXPECT_TRUE(diff.empty()) << diff;

    // each type under its own XML name, classes through RegisterXSClass
    for (const auto& e : log.entries(c.unit)) {
      if (e.call != Call::RegisterXSClass && e.call != Call::RegisterXSInfo) continue;
      const soap::TypeInfo* t = typeOf(e);
      const std::string key = e.fields[1] + "|" + (e.fields[3].empty() ? e.fields[2] : e.fields[3]);
      EXPECT_EQ(key, std::string(t->ns) + "|" + t->xmlName) << "registered under another XML name";
      EXPECT_EQ(e.call == Call::RegisterXSClass, t->typeKind == soap::TypeKind::Class) << t->cppName;
    }
  }
}

TEST_F(Census, InterfaceFirstThenOperationsThenTypes) {
  auto& log = soap::RegistrationLog::Instance();
  for (const UnitCensus& c : kUnits) {
    SCOPED_TRACE(c.unit);
    const auto entries = log.entries(c.unit);
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].call, Call::RegisterInterface);
    EXPECT_EQ(entries[1].call, Call::RegisterDefaultSOAPAction);
    EXPECT_EQ(entries[2].call, Call::RegisterInvokeOptions);
    bool typesBegun = false;
    std::string operation;
    for (std::size_t i = 3; i < entries.size(); ++i) {
      const auto& e = entries[i];
      const bool typeCall = e.call == Call::RegisterXSClass || e.call == Call::RegisterXSInfo ||
                            e.call == Call::RegisterExternalPropName;
      if (typeCall) {
        typesBegun = true;
        continue;
      }
      EXPECT_FALSE(typesBegun) << "operation record after the types: " << e.detail;
      if (e.call == Call::RegisterMethodInfo) operation = e.fields[1];
      if (e.call == Call::RegisterParamInfo) {
        EXPECT_EQ(e.fields[1], operation) << "parameter record outside its operation";
      }
    }
  }
}

// A member class is followed directly by one item name per array member; an
// element class comes after its member class.
TEST_F(Census, ItemNamesFollowTheirClassAndElementClassesTheirMemberClass) {
  auto& log = soap::RegistrationLog::Instance();
  for (const UnitCensus& c : kUnits) {
    SCOPED_TRACE(c.unit);
    const auto entries = log.entries(c.unit);
    std::set<const soap::TypeInfo*> memberClasses;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].call != Call::RegisterXSClass) continue;
      const soap::TypeInfo* t = typeOf(entries[i]);
      if (isElementClass(t)) {
        EXPECT_TRUE(memberClasses.count(t->base)) << t->cppName << " before its member class";
        continue;
      }
      memberClasses.insert(t);
      std::size_t j = i + 1;
      for (int m = 0; m < t->memberCount; ++m) {
        const soap::MemberInfo& mi = t->members[m];
        if (mi.kind != soap::Kind::Array) continue;
        ASSERT_LT(j, entries.size());
        const auto& p = entries[j++];
        ASSERT_EQ(p.call, Call::RegisterExternalPropName) << t->cppName << "." << mi.name;
        EXPECT_EQ(p.object, t);
        EXPECT_EQ(p.fields[1], mi.name);
        EXPECT_EQ(p.fields[2], std::string("[ArrayItemName=\"") + mi.type->itemName + "\"]");
      }
      if (j < entries.size()) {
        EXPECT_NE(entries[j].call, Call::RegisterExternalPropName) << t->cppName;
      }
    }
  }
}

TEST_F(Census, BindingOfTheThreeInterfaces) {
  struct Binding {
    const soap::InterfaceInfo* intf;
    const char* name;
    const char* guid;
    const char* operation;
  };
  const Binding cases[] = {
      {&transport::INFe, "INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", "BuscarCanhoto"},
      {&transport::ICTe, "ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", "BuscarCTes"},
      {&transport::IMDFe, "IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", "BuscarMDFes"},
  };
  auto& inv = soap::InvRegistry::Instance();
  for (const Binding& b : cases) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(inv.findByGuid(b.guid), b.intf);
    EXPECT_EQ(inv.findByName(b.name), b.intf);
    const auto rec = inv.interfaceRecord(*b.intf);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->ns, soap::ns::Default);
    EXPECT_EQ(rec->encoding, "utf-8");
    EXPECT_EQ(rec->options, soap::InvokeOptions::Document);
    EXPECT_EQ(inv.soapAction(*b.intf, b.operation), std::string(soap::ns::Default) + b.name + "/" + b.operation);
    const auto m = inv.method(*b.intf, b.operation);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->attributes, std::string("[ReturnName=\"") + b.operation + "Result\"]");
    EXPECT_EQ(m->options, 5);
    EXPECT_TRUE(m->externalName == b.operation);
  }
}

// The records the first unit in load order made answer the lookups; each
// later unit still logs its own calls for the types it shares.
TEST_F(Census, SharedTypesAnswerWithTheFirstUnitsRecord) {
  auto& log = soap::RegistrationLog::Instance();
  auto& reg = soap::RemClassRegistry::Instance();
  std::map<std::string, std::set<const void*>> perUnit;
  for (const UnitCensus& c : kUnits)
    for (const auto& e : log.entries(c.unit))
      if (e.call == Call::RegisterXSClass) perUnit[c.unit].insert(e.object);
  std::size_t sharedByAll = 0;
  for (const void* t : perUnit["WSMDFe"]) {
    if (!perUnit["WSNFe"].count(t) || !perUnit["WSCTe"].count(t)) continue;
    ++sharedByAll;
    const auto* ti = static_cast<const soap::TypeInfo*>(t);
    if (isElementClass(ti)) {
      // the lookup by namespace and XML name gives the member class
      EXPECT_EQ(reg.findType(ti->ns, ti->xmlName), ti->base) << ti->cppName;
    }
  }
  EXPECT_GT(sharedByAll, 40u);
}

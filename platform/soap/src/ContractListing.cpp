// Writes the listing from the registration log and both registries, in load
// order, one TAB-separated record a line.

#include "soap/ContractListing.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace soap {

namespace {

void line(std::ostream& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    if (!first) out << '\t';
    out << f;
    first = false;
  }
  out << '\n';
}

const char* modeName(ParamMode m) {
  switch (m) {
    case ParamMode::In: return "in";
    case ParamMode::InOut: return "var";
    case ParamMode::Out: return "out";
  }
  return "";
}

void writeCalls(std::ostream& out) {
  auto& log = RegistrationLog::Instance();
  for (const std::string& unit : log.units())
    for (const LogEntry& e : log.entries(unit)) {
      out << "call\t" << unit << '\t' << callName(e.call);
      for (const std::string& f : e.fields) out << '\t' << f;
      out << '\n';
    }
}

void writeInterfaces(std::ostream& out) {
  for (const InterfaceRecord& r : InvRegistry::Instance().interfaces()) {
    const InterfaceInfo& intf = *r.intf;
    line(out, {"interface", intf.name, intf.guid, r.ns, r.encoding, r.actionPattern,
               r.options == InvokeOptions::Document ? "document" : "rpc"});
    const char* op = nullptr;
    for (const OpRow& row : intf.rows) {
      if (row.row == RowKind::Operation) {
        op = row.name;
        line(out, {"operation", intf.name, op, wireTypeName(row.type)});
      } else if (row.row == RowKind::Param && op) {
        line(out, {"parameter", intf.name, op, row.name, modeName(row.mode), wireTypeName(row.type)});
      }
    }
  }
}

void writeMembers(std::ostream& out, const std::string& cls, const TypeInfo* t) {
  std::vector<const TypeInfo*> chain;  // the remotable base first
  for (; t && t != &TRemotable::soapType; t = t->base) chain.insert(chain.begin(), t);
  for (const TypeInfo* c : chain)
    for (int i = 0; i < c->memberCount; ++i) {
      const MemberInfo& m = c->members[i];
      const std::string type = (m.kind == Kind::XmlDocument || (m.options & opt::ElementRef))
                                   ? std::string("{}document")
                                   : wireTypeName(m.type);
      line(out, {"member", cls, m.name, type, std::to_string(m.options)});
    }
}

void writeTypes(std::ostream& out) {
  auto& reg = RemClassRegistry::Instance();
  for (const auto& r : reg.types()) {
    const TypeInfo& t = *r.type;
    switch (t.typeKind) {
      case TypeKind::Class: {
        const bool plainBase = !t.base || t.base == &TRemotable::soapType;
        line(out, {"class", r.name, r.ns, r.xmlName(), plainBase ? std::string() : reg.registeredName(*t.base)});
        writeMembers(out, r.name, &t);
        break;
      }
      case TypeKind::Array:
        line(out, {"array", r.name, r.ns, r.xmlName(), wireTypeName(t.item)});
        break;
      case TypeKind::Enumeration:
        line(out, {"enum", r.name, r.ns, r.xmlName()});
        for (int i = 0; i < t.valueCount; ++i) line(out, {"value", r.name, t.wireNames[i]});
        break;
      case TypeKind::Builtin:
        break;
    }
  }
}

}  // namespace

std::string wireTypeName(const TypeInfo* type) {
  if (!type) return {};
  if (type->kind == Kind::XmlDocument) return "{}document";
  // As registered: a text type of a service's own (a result type) has its
  // service's namespace, not the XML Schema's.
  if (const auto n = RemClassRegistry::Instance().xmlNameOf(*type)) return "{" + n->ns + "}" + n->name;
  if (type->typeKind == TypeKind::Builtin) return std::string("{") + ns::XmlSchema + "}" + type->xmlName;
  return std::string("{") + type->ns + "}" + type->xmlName;
}

void writeContractListing(std::ostream& out) {
  writeCalls(out);
  writeInterfaces(out);
  writeTypes(out);
}

}  // namespace soap

// Classes register through registerClass; an array or enumeration given another
// name registers under it with its XML name as the external name.

#include "services/transport/FiscalRegistration.h"

#include <string_view>

#include "soap/RemClassRegistry.h"

namespace transport {

void registerByXmlName(std::initializer_list<TypeReg> run) {
  auto& reg = soap::RemClassRegistry::Instance();
  for (const TypeReg& r : run) {
    const soap::TypeInfo& t = *r.type;
    if (t.typeKind == soap::TypeKind::Class) {
      soap::registerClass(t);
    } else if (r.name && std::string_view(r.name) != t.xmlName) {
      reg.RegisterXSInfo(t, t.ns, r.name, t.xmlName);
    } else {
      reg.RegisterXSInfo(t, t.ns, t.xmlName);
    }
  }
}

}  // namespace transport

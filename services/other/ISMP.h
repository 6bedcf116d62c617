#pragma once
// The trip-monitoring request interface ISMP. The production copy and the
// other copy of the contract each register an interface entry of their own,
// with the same name, identity and operations; the first registered answers
// every lookup by identity.
#include <span>

#include "soap/Interface.h"

namespace other {

namespace ApisulLogProd {
extern const soap::InterfaceInfo ISMP;
}
namespace ApisulLog {
extern const soap::InterfaceInfo ISMP;
}

// Registers one copy of the contract: the interface with its records, then
// the types in the copy's own order.
void registerApisulContract(const soap::InterfaceInfo& intf, std::span<const soap::TypeInfo* const> types);

}  // namespace other

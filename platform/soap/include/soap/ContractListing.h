#pragma once
// The contract listing: every registration call unit by unit, the registered
// interfaces and every registered type with its members, one TAB-separated
// record a line (the format soap_contracts prints).
#include <ostream>
#include <string>

#include "soap/Remotable.h"
#include "soap/Export.h"

namespace soap {

SOAP_API void writeContractListing(std::ostream& out);

// `{namespace}name` of a type as the registries name it; `{}document` for an
// XML document, empty for none.
SOAP_API std::string wireTypeName(const TypeInfo* type);

}  // namespace soap

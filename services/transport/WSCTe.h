#pragma once
// The transport-document (CT-e) interface ICTe of the transport-management client. Its
// initialisation registers the interface and its data contract with the SOAP
// run time; the finalisation removes what it registered.
#include "soap/Interface.h"

namespace transport {

extern const soap::InterfaceInfo ICTe;

void WSCTeInitialization();
void WSCTeFinalization();

inline constexpr char kWSCTeUnit[] = "WSCTe";

}  // namespace transport

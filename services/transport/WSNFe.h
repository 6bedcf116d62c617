#pragma once
// The electronic-invoice (NF-e) interface INFe of the transport-management client. Its
// initialisation registers the interface and its data contract with the SOAP
// run time; the finalisation removes what it registered.
#include "soap/Interface.h"

namespace transport {

extern const soap::InterfaceInfo INFe;

void WSNFeInitialization();
void WSNFeFinalization();

inline constexpr char kWSNFeUnit[] = "WSNFe";

}  // namespace transport

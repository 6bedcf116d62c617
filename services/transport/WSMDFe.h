#pragma once
// The cargo-manifest (MDF-e) interface IMDFe of the transport-management client. Its
// initialisation registers the interface and its data contract with the SOAP
// run time; the finalisation removes what it registered.
#include "soap/Interface.h"

namespace transport {

extern const soap::InterfaceInfo IMDFe;

void WSMDFeInitialization();
void WSMDFeFinalization();

inline constexpr char kWSMDFeUnit[] = "WSMDFe";

}  // namespace transport

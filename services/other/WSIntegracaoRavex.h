#pragma once
// Ravex trip and delivery monitoring (SiviraFullWebService): the SOAP port
// (document/literal) and the plain-HTTP GET and POST ports (registered as RPC
// interfaces with an empty action).
#include "soap/Interface.h"

namespace other {

extern const soap::InterfaceInfo SiviraFullWebServiceSoap;
extern const soap::InterfaceInfo SiviraFullWebServiceHttpGet;
extern const soap::InterfaceInfo SiviraFullWebServiceHttpPost;

// The deployment setting that names the service's host in its namespace.
inline constexpr char kRavexHostSetting[] = "RAVEX HOST";

void WSIntegracaoRavexInitialization();
void WSIntegracaoRavexFinalization();

}  // namespace other

#pragma once
// Load interface unit of the transport-management client. Its initialisation
// registers the contract with the SOAP run time; the finalisation removes what
// it registered.
namespace transport {

void WSCargasInitialization();
void WSCargasFinalization();

inline constexpr char kWSCargasUnit[] = "WSCargas";

}  // namespace transport

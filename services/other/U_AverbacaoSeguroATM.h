#pragma once
// ATM cargo-insurance endorsement (RPC/encoded, ISO-8859-1).
// Credentials travel as plain parameters; their values are the caller's.
#include "soap/Interface.h"

namespace other {

extern const soap::InterfaceInfo ATMWebSvrPortType;

void U_AverbacaoSeguroATMInitialization();
void U_AverbacaoSeguroATMFinalization();

}  // namespace other

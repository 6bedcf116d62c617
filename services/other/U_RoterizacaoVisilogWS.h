#pragma once
// VisiLog route planning (document/literal).
// Credentials travel as plain parameters; their values are the caller's.
#include "soap/Interface.h"

namespace other {

extern const soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap;

void U_RoterizacaoVisilogWSInitialization();
void U_RoterizacaoVisilogWSFinalization();

}  // namespace other

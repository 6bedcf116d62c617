#pragma once
// SafeTrace meat traceability (document/literal).
// Credentials travel as plain parameters; their values are the caller's.
#include "soap/Interface.h"

namespace other {

extern const soap::InterfaceInfo LeitorCarnesWS;

void WSIntegracaoSafeTraceInitialization();
void WSIntegracaoSafeTraceFinalization();

}  // namespace other

namespace other {
// The service's own namespace (an address whose path is "/"); a deployment setting.
inline constexpr char kSafeTraceNs[] = "http://ws.safetrace.com.br/";
}  // namespace other

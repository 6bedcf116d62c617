// The traceability operations and the unit's registration.

#include "services/other/WSIntegracaoSafeTrace.h"

#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"

namespace other {

namespace wsintegracaosafetrace {

constexpr const soap::TypeInfo* S = soap::type<QString>;

// One operation, xml, followed by its three string parameters; its reply is a string too.
constexpr soap::OpRow kRows[] = {
    soap::op("xml", S),
    soap::in("xml", S), soap::in("codigoEmpresa", S), soap::in("senha", S),
};

int loadCount = 0;

}  // namespace wsintegracaosafetrace

const soap::InterfaceInfo LeitorCarnesWS{"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", wsintegracaosafetrace::kRows};

void WSIntegracaoSafeTraceInitialization() {
  if (wsintegracaosafetrace::loadCount++ != 0) return;
  soap::UnitScope scope("WSIntegracaoSafeTrace");
  // Registered in the service's own namespace with an empty action, unlike the units that build
  // the action from %operationName%.
  soap::registerService({&LeitorCarnesWS, kSafeTraceNs, "UTF-8", "", true});
}

void WSIntegracaoSafeTraceFinalization() {
  // An extra finalisation at zero does nothing; only the call that brings the count back to zero
  // unregisters.
  if (wsintegracaosafetrace::loadCount == 0 || --wsintegracaosafetrace::loadCount != 0) return;
  soap::unregisterUnit("WSIntegracaoSafeTrace");
}

}  // namespace other

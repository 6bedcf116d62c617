#include "services/other/WSIntegracaoSafeTrace.h"

#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"

namespace other {

namespace {

constexpr const soap::TypeInfo* S = soap::type<QString>;

constexpr soap::OpRow kRows[] = {
    soap::op("xml", S),
    soap::in("xml", S), soap::in("codigoEmpresa", S), soap::in("senha", S),
};

int loadCount = 0;

}  // namespace

const soap::InterfaceInfo LeitorCarnesWS{"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", kRows};

void WSIntegracaoSafeTraceInitialization() {
  if (loadCount++ != 0) return;
  soap::UnitScope scope("WSIntegracaoSafeTrace");
  soap::registerService({&LeitorCarnesWS, kSafeTraceNs, "UTF-8", "", true});
}

void WSIntegracaoSafeTraceFinalization() {
  if (loadCount == 0 || --loadCount != 0) return;
  soap::unregisterUnit("WSIntegracaoSafeTrace");
}

}  // namespace other

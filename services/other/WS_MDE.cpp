// The invoice operations after the data provider's shared rows, and the unit's registration.

#include "services/other/WS_MDE.h"

#include "services/other/DataProviderOperations.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace other {

// The invoice record and its array live in the UVqd namespace, while the interface registers under
// UVqdIVQD.
SOAP_CLASS_IMPL(NFeStruct, NFeStruct_MEMBERS, soap::ns::UVqd, "NFeStruct")
SOAP_ARRAY_IMPL(NFeStructArray, soap::ns::UVqd, "NFeStructArray", nullptr)

namespace ws_mde {

// After the shared rows, XmlArmazenado takes a group and a key and answers with a uint8_t, and
// ConsultaNotasDestinadas filters by group, cnpj, a date range passed as strings and a limit, plus
// customwhere.
constexpr soap::OpRow kRows[] = {
    OTHER_DATA_PROVIDER_ROWS,
    soap::op("XmlArmazenado", soap::type<uint8_t>),
    soap::in("grupo", soap::type<QString>),
    soap::in("chave", soap::type<QString>),
    soap::op("ConsultaNotasDestinadas", soap::type<NFeStructArray>),
    soap::in("grupo", soap::type<QString>),
    soap::in("cnpj", soap::type<QString>),
    soap::in("datainicial", soap::type<QString>),
    soap::in("datafinal", soap::type<QString>),
    soap::in("limit", soap::type<int32_t>),
    soap::in("customwhere", soap::type<QString>),
};

int loadCount = 0;

}  // namespace ws_mde

const soap::InterfaceInfo IVQD{"IVQD", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", ws_mde::kRows};

void WS_MDEInitialization() {
  if (ws_mde::loadCount++ != 0) return;
  soap::UnitScope scope("WS_MDE");
  // Same pattern as the postal-code unit: last flag false and an action of urn:U_VQD-IVQD# plus
  // the operation name, e.g. urn:U_VQD-IVQD#XmlArmazenado.
  soap::registerService({&IVQD, soap::ns::UVqdIVQD, "utf-8", "urn:U_VQD-IVQD#%operationName%", false});
  soap::registerTypes({soap::type<NFeStruct*>, soap::type<NFeStructArray>});
}

void WS_MDEFinalization() {
  if (ws_mde::loadCount == 0 || --ws_mde::loadCount != 0) return;
  soap::unregisterUnit("WS_MDE");
}

}  // namespace other

// The address record and its array, the lookup operations after the data
// provider's shared rows, and the unit's registration.

#include "services/other/WS_CEP.h"

#include "services/other/DataProviderOperations.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace other {

// The address record and its array both go in the ActionWebService namespace; the array's item
// name is left null.
SOAP_CLASS_IMPL(CepStruct, CepStruct_MEMBERS, soap::ns::ActionWebService, "CepStruct")
SOAP_ARRAY_IMPL(CepStructArray, soap::ns::ActionWebService, "CepStructArray", nullptr)

namespace ws_cep {

// The data provider's shared rows come first and this service's two lookups follow them; both
// answer with an array of address records, and limit in ConsultaEndereco is the only parameter
// that is not a string.
constexpr soap::OpRow kRows[] = {
    OTHER_DATA_PROVIDER_ROWS,
    soap::op("ConsultaCep", soap::type<CepStructArray>),
    soap::in("pHashAut", soap::type<QString>),
    soap::in("cep", soap::type<QString>),
    soap::in("pInfo", soap::type<QString>),
    soap::op("ConsultaEndereco", soap::type<CepStructArray>),
    soap::in("pHashAut", soap::type<QString>),
    soap::in("endereco", soap::type<QString>),
    soap::in("bairro", soap::type<QString>),
    soap::in("nome_munic", soap::type<QString>),
    soap::in("uf", soap::type<QString>),
    soap::in("limit", soap::type<int32_t>),
    soap::in("pInfo", soap::type<QString>),
};

int loadCount = 0;

}  // namespace ws_cep

const soap::InterfaceInfo IVQDCep{"IVQDCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", ws_cep::kRows};

void WS_CEPInitialization() {
  if (ws_cep::loadCount++ != 0) return;
  soap::UnitScope scope("WS_CEP");
  // Last flag false, as in the RPC/encoded units, with the action built from the operation name,
  // e.g. urn:U_VQD-IVQDCep#ConsultaCep; the record and its array are registered after the
  // interface.
  soap::registerService({&IVQDCep, soap::ns::UVqdIVQDCep, "utf-8", "urn:U_VQD-IVQDCep#%operationName%", false});
  soap::registerTypes({soap::type<CepStruct*>, soap::type<CepStructArray>});
}

void WS_CEPFinalization() {
  if (ws_cep::loadCount == 0 || --ws_cep::loadCount != 0) return;
  soap::unregisterUnit("WS_CEP");
}

}  // namespace other

// Binds the pre-trip insertion answer to its wire name in its data-contract namespace.

#include "services/other/ApisulLogNegocioRetorno.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.Retorno");
}  // namespace

SOAP_CLASS_IMPL(RetornoInserePreSMP2, AL_RetornoInserePreSMP2, kNs, "RetornoInserePreSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoInserePreSMP, kNs, "RetornoInserePreSMP")

}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno

#include "services/transport/contract/WebServiceCarga.h"

#include "soap/Namespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga");
}  // namespace

SOAP_CLASS_IMPL(ViaTransporte2, WebServiceCarga_ViaTransporte2, kNs, "ViaTransporte")
SOAP_ELEMENT_CLASS_IMPL(ViaTransporte, kNs, "ViaTransporte")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

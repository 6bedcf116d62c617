#include "services/transport/contract/WebServiceCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

SOAP_CLASS_IMPL(ViaTransporte2, WebServiceCarga_ViaTransporte2, kNs, "ViaTransporte")
SOAP_ELEMENT_CLASS_IMPL(ViaTransporte, kNs, "ViaTransporte")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

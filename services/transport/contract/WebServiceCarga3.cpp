// More Dominio.ObjetosDeValor.WebService.Carga records bound to their wire names
// (ViaTransporte), each with its element class; WebServiceCarga.cpp lists every
// type of the namespace.

#include "services/transport/contract/WebServiceCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

SOAP_CLASS_IMPL(ViaTransporte2, WebServiceCarga_ViaTransporte2, kNs, "ViaTransporte")
SOAP_ELEMENT_CLASS_IMPL(ViaTransporte, kNs, "ViaTransporte")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

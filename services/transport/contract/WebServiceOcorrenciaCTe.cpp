// Wire names of the Dominio.ObjetosDeValor.WebService.Ocorrencia records and
// arrays that only the WSCTe unit registers (each record with its element
// class).

#include "services/transport/contract/WebServiceOcorrenciaCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia {

SOAP_ARRAY_IMPL(ArrayOfPedido, kNs, "ArrayOfPedido", "Pedido")
SOAP_CLASS_IMPL(Ocorrencia2, WebServiceOcorrenciaCTe_Ocorrencia2_MEMBERS, kNs, "Ocorrencia")
SOAP_ELEMENT_CLASS_IMPL(Ocorrencia, kNs, "Ocorrencia")
SOAP_CLASS_IMPL(Pedido2, WebServiceOcorrenciaCTe_Pedido2_MEMBERS, kNs, "Pedido")
SOAP_ELEMENT_CLASS_IMPL(Pedido, kNs, "Pedido")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia

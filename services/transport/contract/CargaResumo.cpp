// Wire names of the Dominio.ObjetosDeValor.WebService.Carga.Resumo records and
// arrays (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/CargaResumo.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo {

SOAP_CLASS_IMPL(Carga3, CargaResumo_Carga3, kNs, "Carga")
SOAP_ELEMENT_CLASS_IMPL(Carga, kNs, "Carga")
SOAP_CLASS_IMPL(Documento2, CargaResumo_Documento2, kNs, "Documento")
SOAP_ELEMENT_CLASS_IMPL(Documento, kNs, "Documento")
SOAP_CLASS_IMPL(Pedido6, CargaResumo_Pedido6, kNs, "Pedido")
SOAP_ELEMENT_CLASS_IMPL(Pedido2, kNs, "Pedido")

SOAP_ARRAY_IMPL(ArrayOfDocumento, kNs, "ArrayOfDocumento", "Documento")
SOAP_ARRAY_IMPL(ArrayOfPedido3, kNs, "ArrayOfPedido", "Pedido")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Carga3::soapType, &Carga::soapType,
      &Documento2::soapType, &Documento::soapType,
      &Pedido6::soapType, &Pedido2::soapType,
      &ArrayOfDocumento::soapType,
      &ArrayOfPedido3::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo

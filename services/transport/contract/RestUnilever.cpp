// Wire names of the Dominio.ObjetosDeValor.WebService.Rest.Unilever records and
// arrays (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/RestUnilever.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever {

SOAP_CLASS_IMPL(Pedido5, RestUnilever_Pedido5, kNs, "Pedido")
SOAP_ELEMENT_CLASS_IMPL(Pedido, kNs, "Pedido")
SOAP_CLASS_IMPL(Stage2, RestUnilever_Stage2, kNs, "Stage")
SOAP_ELEMENT_CLASS_IMPL(Stage, kNs, "Stage")

SOAP_ARRAY_IMPL(ArrayOfPedido2, kNs, "ArrayOfPedido", "Pedido")
SOAP_ARRAY_IMPL(ArrayOfStage, kNs, "ArrayOfStage", "Stage")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Pedido5::soapType, &Pedido::soapType,
      &Stage2::soapType, &Stage::soapType,
      &ArrayOfPedido2::soapType,
      &ArrayOfStage::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever

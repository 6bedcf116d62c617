// Wire names of the Dominio.ObjetosDeValor.WebService.Pedido records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/WebServicePedido.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Pedido {

// Each member class and its element class share one XML name; for example, AlteracaoPedido2 and
// AlteracaoPedido are both "AlteracaoPedido". The member-list macro named here must be the one
// defined in WebServicePedido.h.
SOAP_CLASS_IMPL(AlteracaoPedido2, WebServicePedido_AlteracaoPedido2, kNs, "AlteracaoPedido")
SOAP_ELEMENT_CLASS_IMPL(AlteracaoPedido, kNs, "AlteracaoPedido")
SOAP_CLASS_IMPL(Filiais2, WebServicePedido_Filiais2, kNs, "Filiais")
SOAP_ELEMENT_CLASS_IMPL(Filiais, kNs, "Filiais")
SOAP_CLASS_IMPL(Organizacao2, WebServicePedido_Organizacao2, kNs, "Organizacao")
SOAP_ELEMENT_CLASS_IMPL(Organizacao, kNs, "Organizacao")
SOAP_CLASS_IMPL(RetornoAlteracaoPedido2, WebServicePedido_RetornoAlteracaoPedido2, kNs, "RetornoAlteracaoPedido")
SOAP_ELEMENT_CLASS_IMPL(RetornoAlteracaoPedido, kNs, "RetornoAlteracaoPedido")

SOAP_ARRAY_IMPL(ArrayOfFiliais, kNs, "ArrayOfFiliais", "Filiais")
SOAP_ARRAY_IMPL(ArrayOfOrganizacao, kNs, "ArrayOfOrganizacao", "Organizacao")
SOAP_ARRAY_IMPL(ArrayOfRetornoAlteracaoPedido, kNs, "ArrayOfRetornoAlteracaoPedido", "RetornoAlteracaoPedido")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // The array is static, so it outlives the call and the returned span never dangles; it is built
  // once, on the first call. It holds 11 entries, 4 class pairs then 3 arrays, so a new type needs
  // both its IMPL line above and an entry here.
  static const ::soap::TypeInfo* const all[] = {
      &AlteracaoPedido2::soapType, &AlteracaoPedido::soapType,
      &Filiais2::soapType, &Filiais::soapType,
      &Organizacao2::soapType, &Organizacao::soapType,
      &RetornoAlteracaoPedido2::soapType, &RetornoAlteracaoPedido::soapType,
      &ArrayOfFiliais::soapType,
      &ArrayOfOrganizacao::soapType,
      &ArrayOfRetornoAlteracaoPedido::soapType,
  };
  // The array converts to a span of size 11 without copying the pointers.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Pedido

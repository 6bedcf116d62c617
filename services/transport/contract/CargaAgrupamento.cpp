// Wire names of the Dominio.ObjetosDeValor.WebService.Carga.Agrupamento records
// and arrays (each record with its element class), and the list of every type of
// the namespace.

#include "services/transport/contract/CargaAgrupamento.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

// A member class and its element class share one wire name, here "Agrupador". The second argument
// is the member-list macro defined in the header, so renaming it there means renaming it here.
// Unqualified kNs resolves to this namespace's own entry in DataContractNamespaces.h.
SOAP_CLASS_IMPL(Agrupador2, CargaAgrupamento_Agrupador2, kNs, "Agrupador")
SOAP_ELEMENT_CLASS_IMPL(Agrupador, kNs, "Agrupador")
SOAP_CLASS_IMPL(PedidoAgrupamento2, CargaAgrupamento_PedidoAgrupamento2, kNs, "PedidoAgrupamento")
SOAP_ELEMENT_CLASS_IMPL(PedidoAgrupamento, kNs, "PedidoAgrupamento")
SOAP_CLASS_IMPL(Roteirizacao2, CargaAgrupamento_Roteirizacao2, kNs, "Roteirizacao")
SOAP_ELEMENT_CLASS_IMPL(Roteirizacao, kNs, "Roteirizacao")

SOAP_ARRAY_IMPL(ArrayOfPedidoAgrupamento, kNs, "ArrayOfPedidoAgrupamento", "PedidoAgrupamento")
SOAP_ARRAY_IMPL(ArrayOfRoteirizacao, kNs, "ArrayOfRoteirizacao", "Roteirizacao")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Static storage keeps the array alive after return, so the span never dangles. Three records
  // with two classes each, plus two arrays, give eight entries.
  static const ::soap::TypeInfo* const all[] = {
      &Agrupador2::soapType, &Agrupador::soapType,
      &PedidoAgrupamento2::soapType, &PedidoAgrupamento::soapType,
      &Roteirizacao2::soapType, &Roteirizacao::soapType,
      &ArrayOfPedidoAgrupamento::soapType,
      &ArrayOfRoteirizacao::soapType,
  };
  // Converts implicitly to a span of size 8.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento

// Wire names of the Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
// records and arrays (each record with its element class), and the list of every
// type of the namespace.

#include "services/transport/contract/CarregamentoEncaixeRetira.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {

// C++ names carry numeric suffixes while wire names do not. Pedido8 and its element class Pedido4
// are both "Pedido" on the wire. ArrayOfPedido4 is "ArrayOfPedido", the same wire name as
// ArrayOfPedido3 of Carga.Resumo, and the two differ only by the kNs found in their namespaces.
SOAP_CLASS_IMPL(Carregamento4, CarregamentoEncaixeRetira_Carregamento4, kNs, "Carregamento")
SOAP_ELEMENT_CLASS_IMPL(Carregamento, kNs, "Carregamento")
SOAP_CLASS_IMPL(Pedido8, CarregamentoEncaixeRetira_Pedido8, kNs, "Pedido")
SOAP_ELEMENT_CLASS_IMPL(Pedido4, kNs, "Pedido")
SOAP_CLASS_IMPL(Produto4, CarregamentoEncaixeRetira_Produto4, kNs, "Produto")
SOAP_ELEMENT_CLASS_IMPL(Produto2, kNs, "Produto")

SOAP_ARRAY_IMPL(ArrayOfPedido4, kNs, "ArrayOfPedido", "Pedido")
SOAP_ARRAY_IMPL(ArrayOfProduto2, kNs, "ArrayOfProduto", "Produto")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Eight entries: three records with two classes each, then the two arrays. Static storage keeps
  // the span valid after return.
  static const ::soap::TypeInfo* const all[] = {
      &Carregamento4::soapType, &Carregamento::soapType,
      &Pedido8::soapType, &Pedido4::soapType,
      &Produto4::soapType, &Produto2::soapType,
      &ArrayOfPedido4::soapType,
      &ArrayOfProduto2::soapType,
  };
  // Converts implicitly to a span of size 8.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira

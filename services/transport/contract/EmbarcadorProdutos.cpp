// Wire names of the Dominio.ObjetosDeValor.Embarcador.Produtos records (each
// record with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorProdutos.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorFilial.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos {

SOAP_CLASS_IMPL(EnderecoProduto2, EmbarcadorProdutos_EnderecoProduto2, kNs, "EnderecoProduto")
SOAP_ELEMENT_CLASS_IMPL(EnderecoProduto, kNs, "EnderecoProduto")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &EnderecoProduto2::soapType, &EnderecoProduto::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos

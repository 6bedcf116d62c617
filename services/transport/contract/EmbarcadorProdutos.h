#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Produtos.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorProdutosFwd.h"
#include "services/transport/contract/EmbarcadorFilialFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos {

#define EmbarcadorProdutos_EnderecoProduto2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(NivelPrioridade, std::int32_t, soap::opt::Optional)
SOAP_CLASS(EnderecoProduto2, ::soap::TRemotable, EmbarcadorProdutos_EnderecoProduto2)
SOAP_ELEMENT_CLASS(EnderecoProduto, EnderecoProduto2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos

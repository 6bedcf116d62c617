#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Produtos:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos {

class EnderecoProduto2;  // EnderecoProduto, members
class EnderecoProduto;  // EnderecoProduto, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos

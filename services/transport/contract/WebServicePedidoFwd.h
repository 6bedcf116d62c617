#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Pedido:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Pedido {

class AlteracaoPedido2;  // AlteracaoPedido, members
class AlteracaoPedido;  // AlteracaoPedido, element class
class Filiais2;  // Filiais, members
class Filiais;  // Filiais, element class
class Organizacao2;  // Organizacao, members
class Organizacao;  // Organizacao, element class
class RetornoAlteracaoPedido2;  // RetornoAlteracaoPedido, members
class RetornoAlteracaoPedido;  // RetornoAlteracaoPedido, element class

SOAP_ARRAY(ArrayOfFiliais, Filiais2*)  // ArrayOfFiliais, items "Filiais"
SOAP_ARRAY(ArrayOfOrganizacao, Organizacao2*)  // ArrayOfOrganizacao, items "Organizacao"
SOAP_ARRAY(ArrayOfRetornoAlteracaoPedido, RetornoAlteracaoPedido2*)  // ArrayOfRetornoAlteracaoPedido, items "RetornoAlteracaoPedido"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Pedido

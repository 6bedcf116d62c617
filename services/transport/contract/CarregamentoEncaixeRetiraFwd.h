#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {

class Carregamento4;  // Carregamento, members
class Carregamento;  // Carregamento, element class
class Pedido8;  // Pedido, members
class Pedido4;  // Pedido, element class
class Produto4;  // Produto, members
class Produto2;  // Produto, element class

SOAP_ARRAY(ArrayOfPedido4, Pedido8*)  // ArrayOfPedido, items "Pedido"
SOAP_ARRAY(ArrayOfProduto2, Produto4*)  // ArrayOfProduto, items "Produto"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira

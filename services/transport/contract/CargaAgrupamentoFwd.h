#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

class Agrupador2;  // Agrupador, members
class Agrupador;  // Agrupador, element class
class PedidoAgrupamento2;  // PedidoAgrupamento, members
class PedidoAgrupamento;  // PedidoAgrupamento, element class
class Roteirizacao2;  // Roteirizacao, members
class Roteirizacao;  // Roteirizacao, element class

SOAP_ARRAY(ArrayOfPedidoAgrupamento, PedidoAgrupamento2*)  // ArrayOfPedidoAgrupamento, items "PedidoAgrupamento"
SOAP_ARRAY(ArrayOfRoteirizacao, Roteirizacao2*)  // ArrayOfRoteirizacao, items "Roteirizacao"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento

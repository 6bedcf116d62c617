#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Rest.Unilever:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever {

class Pedido5;  // Pedido, members
class Pedido;  // Pedido, element class
class Stage2;  // Stage, members
class Stage;  // Stage, element class

SOAP_ARRAY(ArrayOfPedido2, Pedido5*)  // ArrayOfPedido, items "Pedido"
SOAP_ARRAY(ArrayOfStage, Stage2*)  // ArrayOfStage, items "Stage"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever

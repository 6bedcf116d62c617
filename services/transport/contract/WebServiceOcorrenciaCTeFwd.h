#pragma once
// Forward declarations of the WSCTe unit's own types of Dominio.ObjetosDeValor.WebService.Ocorrencia, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia {

class Ocorrencia2;
class Ocorrencia;
class Pedido2;
class Pedido;

SOAP_ARRAY(ArrayOfPedido, ::transport::Dominio::ObjetosDeValor::WebService::Ocorrencia::Pedido2*)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Carga.Resumo:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo {

class Carga3;  // Carga, members
class Carga;  // Carga, element class
class Documento2;  // Documento, members
class Documento;  // Documento, element class
class Pedido6;  // Pedido, members
class Pedido2;  // Pedido, element class

SOAP_ARRAY(ArrayOfDocumento, Documento2*)  // ArrayOfDocumento, items "Documento"
SOAP_ARRAY(ArrayOfPedido3, Pedido6*)  // ArrayOfPedido, items "Pedido"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Logistica:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica {

class Fronteira2;  // Fronteira, members
class Fronteira;  // Fronteira, element class
class SubareaCliente2;  // SubareaCliente, members
class SubareaCliente;  // SubareaCliente, element class

SOAP_ARRAY(ArrayOfSubareaCliente, SubareaCliente2*)  // ArrayOfSubareaCliente, items "SubareaCliente"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor {

class Cliente2;  // Cliente, members
class Cliente;  // Cliente, element class
class Empresa4;  // Empresa, members
class Empresa2;  // Empresa, element class
class Filial3;  // Filial, members
class Filial;  // Filial, element class
class Localidade2;  // Localidade, members
class Localidade;  // Localidade, element class
class Motorista5;  // Motorista, members
class Motorista2;  // Motorista, element class

SOAP_ARRAY(ArrayOfMotorista3, Motorista5*)  // ArrayOfMotorista, items "Motorista"

}  // namespace transport::Dominio::ObjetosDeValor

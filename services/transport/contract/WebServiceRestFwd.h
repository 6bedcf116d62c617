#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Rest:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest {

class DocumentoTransporte2;  // DocumentoTransporte, members
class DocumentoTransporte;  // DocumentoTransporte, element class
class Motorista4;  // Motorista, members
class Motorista;  // Motorista, element class
class Veiculo3;  // Veiculo, members
class Veiculo;  // Veiculo, element class

SOAP_ARRAY(ArrayOfMotorista, Motorista4*)  // ArrayOfMotorista, items "Motorista"
SOAP_ARRAY(ArrayOfVeiculo, Veiculo3*)  // ArrayOfVeiculo, items "Veiculo"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest

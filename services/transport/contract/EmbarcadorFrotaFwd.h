#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Frota:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota {

class Equipamento2;  // Equipamento, members
class Equipamento;  // Equipamento, element class
class Marca2;  // Marca, members
class Marca;  // Marca, element class
class Modelo2;  // Modelo, members
class Modelo;  // Modelo, element class
class Proprietario2;  // Proprietario, members
class Proprietario;  // Proprietario, element class
class SegmentoVeiculo2;  // SegmentoVeiculo, members
class SegmentoVeiculo;  // SegmentoVeiculo, element class
class TecnologiaRastreador2;  // TecnologiaRastreador, members
class TecnologiaRastreador;  // TecnologiaRastreador, element class
class TipoComunicacaoRastreador2;  // TipoComunicacaoRastreador, members
class TipoComunicacaoRastreador;  // TipoComunicacaoRastreador, element class
class Veiculo4;  // Veiculo, members
class Veiculo2;  // Veiculo, element class

SOAP_ARRAY(ArrayOfEquipamento, Equipamento2*)  // ArrayOfEquipamento, items "Equipamento"
SOAP_ARRAY(ArrayOfVeiculo2, Veiculo4*)  // ArrayOfVeiculo, items "Veiculo"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Pessoas:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas {

class Banco2;  // Banco, members
class Banco;  // Banco, element class
class Certificado2;  // Certificado, members
class Certificado;  // Certificado, element class
class DadosBancarios2;  // DadosBancarios, members
class DadosBancarios;  // DadosBancarios, element class
class Empresa3;  // Empresa, members
class Empresa;  // Empresa, element class
class GrupoPessoa2;  // GrupoPessoa, members
class GrupoPessoa;  // GrupoPessoa, element class
class Pessoa2;  // Pessoa, members
class Pessoa;  // Pessoa, element class

SOAP_ARRAY(ArrayOfDadosBancarios, DadosBancarios2*)  // ArrayOfDadosBancarios, items "DadosBancarios"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas

#pragma once
// Forward declarations of the WSCTe unit's own types of Dominio.ObjetosDeValor.Embarcador.CTe, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

class TokenCte2;
class TokenCte;
class DadosAverbacao2;
class DadosAverbacao;
class ApoliceSeguro2;
class ApoliceSeguro;
class Seguradora2;
class Seguradora;

SOAP_ARRAY(ArrayOfDadosAverbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao2*)
SOAP_ARRAY(ArrayOfTokenCte, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::TokenCte2*)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

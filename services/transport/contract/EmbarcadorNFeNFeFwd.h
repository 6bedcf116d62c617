/*
 * Forward-declares the WSNFe unit's member and element classes and declares its four array types,
 * whose items are pointers and so need only these declarations. EmbarcadorNFeFwd.h is included
 * because ArrayOfCanhoto holds Canhoto2, which is declared there.
 */
#pragma once
// Forward declarations of the WSNFe unit's own types of Dominio.ObjetosDeValor.Embarcador.NFe, and its arrays.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

class TokenNF2;
class TokenNF;
class NotaFiscalChave2;
class NotaFiscalChave;
class CanhotoNotaFiscal2;
class CanhotoNotaFiscal;
class CanhotoAvulso2;
class CanhotoAvulso;

SOAP_ARRAY(ArrayOfCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto2*)
SOAP_ARRAY(ArrayOfCanhotoAvulso, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoAvulso2*)
SOAP_ARRAY(ArrayOfNotaFiscalChave, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalChave2*)
SOAP_ARRAY(ArrayOfTokenNF, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF2*)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe

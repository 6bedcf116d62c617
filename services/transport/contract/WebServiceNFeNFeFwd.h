#pragma once
// Forward declarations of the WSNFe unit's own types of Dominio.ObjetosDeValor.WebService.NFe, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::NFe {

class DadosNotaFiscal2;
class DadosNotaFiscal;

SOAP_ARRAY(ArrayOfDadosNotaFiscal, ::transport::Dominio::ObjetosDeValor::WebService::NFe::DadosNotaFiscal2*)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::NFe

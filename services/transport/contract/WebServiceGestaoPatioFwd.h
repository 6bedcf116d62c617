#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.GestaoPatio:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio {

class AtualizacaoStatusEtapa2;  // AtualizacaoStatusEtapa, members
class AtualizacaoStatusEtapa;  // AtualizacaoStatusEtapa, element class

SOAP_ARRAY(ArrayOfAtualizacaoStatusEtapa, AtualizacaoStatusEtapa2*)  // ArrayOfAtualizacaoStatusEtapa, items "AtualizacaoStatusEtapa"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.CargaCancelamento:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento {

class CargaCancelamento3;  // CargaCancelamento, members
class CargaCancelamento;  // CargaCancelamento, element class
class EnvioCancelamentoAverbacaoCTe2;  // EnvioCancelamentoAverbacaoCTe, members
class EnvioCancelamentoAverbacaoCTe;  // EnvioCancelamentoAverbacaoCTe, element class
class EnvioCancelamentoCarga2;  // EnvioCancelamentoCarga, members
class EnvioCancelamentoCarga;  // EnvioCancelamentoCarga, element class
class EnvioCancelamentoCTe2;  // EnvioCancelamentoCTe, members
class EnvioCancelamentoCTe;  // EnvioCancelamentoCTe, element class
class JustificativaCancelamento2;  // JustificativaCancelamento, members
class JustificativaCancelamento;  // JustificativaCancelamento, element class

SOAP_ARRAY(ArrayOfCargaCancelamento, CargaCancelamento3*)  // ArrayOfCargaCancelamento, items "CargaCancelamento"
SOAP_ARRAY(ArrayOfEnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2*)  // ArrayOfEnvioCancelamentoAverbacaoCTe, items "EnvioCancelamentoAverbacaoCTe"
SOAP_ARRAY(ArrayOfEnvioCancelamentoCTe, EnvioCancelamentoCTe2*)  // ArrayOfEnvioCancelamentoCTe, items "EnvioCancelamentoCTe"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento

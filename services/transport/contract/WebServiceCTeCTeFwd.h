/*
 * Lets other headers name the CTe contract's record and array types without their full
 * definitions. Each record is declared as a pair, a class with a numeric suffix followed by its
 * plain-named class (CCe2 then CCe). The seven SOAP_ARRAY types then build on the numbered
 * classes.
 */
#pragma once
// Forward declarations of the WSCTe unit's own types of Dominio.ObjetosDeValor.WebService.CTe, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

class CCe2;
class CCe;
class CampoCCe2;
class CampoCCe;
class CamposCCe2;
class CamposCCe;
class FaturasCTe2;
class FaturasCTe;
class Faturas2;
class Faturas;
class CTeFatura2;
class CTeFatura;
class Titulo2;
class Titulo;
class SituacaoCTe2;
class SituacaoCTe;
class CTeComplementar3;
class CTeComplementar;
class DadosCTes2;
class DadosCTes;
class DadosDoMercante2;
class DadosDoMercante;
class RequestAnulacaoGerencial2;
class RequestAnulacaoGerencial;
class CTeAverbacao2;
class CTeAverbacao;

// Each array's item type is a pointer to the numbered class of a pair, never the plain one. For
// example, ArrayOfCampoCCe holds CampoCCe2* and ArrayOfCTeComplementar holds CTeComplementar3*, so
// the suffix to use differs per record.
SOAP_ARRAY(ArrayOfCampoCCe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe2*)
SOAP_ARRAY(ArrayOfCTeComplementar, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTeComplementar3*)
SOAP_ARRAY(ArrayOfCTeAverbacao, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTeAverbacao2*)
SOAP_ARRAY(ArrayOfCTeFatura, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTeFatura2*)
SOAP_ARRAY(ArrayOfTitulo, ::transport::Dominio::ObjetosDeValor::WebService::CTe::Titulo2*)
SOAP_ARRAY(ArrayOfSituacaoCTe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::SituacaoCTe2*)
SOAP_ARRAY(ArrayOfFaturas, ::transport::Dominio::ObjetosDeValor::WebService::CTe::Faturas2*)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

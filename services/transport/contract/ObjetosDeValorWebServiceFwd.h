#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService {

class InformacoesAdicionais2;  // InformacoesAdicionais, members
class InformacoesAdicionais;  // InformacoesAdicionais, element class
class MesoRegiao2;  // MesoRegiao, members
class MesoRegiao;  // MesoRegiao, element class
class TipoDT2;  // TipoDT, members
class TipoDT;  // TipoDT, element class
class TipoPercurso2;  // TipoPercurso, members
class TipoPercurso;  // TipoPercurso, element class
class UnidadeNegocio2;  // UnidadeNegocio, members
class UnidadeNegocio;  // UnidadeNegocio, element class

}  // namespace transport::Dominio::ObjetosDeValor::WebService

#pragma once
// Forward declarations of the WSCTe unit's own types of Dominio.ObjetosDeValor.Embarcador.Escrituracao, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {

class RetornoIntegracaoPagamento2;
class RetornoIntegracaoPagamento;

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao

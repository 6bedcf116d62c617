#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Financeiro:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro {

class CentroResultado3;  // CentroResultado, members
class CentroResultado;  // CentroResultado, element class
class Justificativa2;  // Justificativa, members
class Justificativa;  // Justificativa, element class
class PlanoDeConta2;  // PlanoDeConta, members
class PlanoDeConta;  // PlanoDeConta, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro

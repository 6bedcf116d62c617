#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Filial:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial {

class Filial4;  // Filial, members
class Filial2;  // Filial, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial

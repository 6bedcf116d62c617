#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.ISS:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS {

class ISS2;  // ISS, members
class ISS;  // ISS, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS

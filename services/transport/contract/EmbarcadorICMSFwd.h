#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.ICMS:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS {

class ICMS2;  // ICMS, members
class ICMS;  // ICMS, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS

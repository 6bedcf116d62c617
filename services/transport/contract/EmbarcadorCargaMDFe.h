#pragma once
// The WSMDFe unit's own enumerations of Dominio.ObjetosDeValor.Embarcador.Carga.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorCargaMDFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

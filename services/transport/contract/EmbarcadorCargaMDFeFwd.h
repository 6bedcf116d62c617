#pragma once
// Forward declarations of the WSMDFe unit's own types of Dominio.ObjetosDeValor.Embarcador.Carga, and its arrays.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {


SOAP_ARRAY(ArrayOfTerminalPorto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

// Wire names of the Dominio.ObjetosDeValor.Embarcador.Carga arrays that only the
// WSMDFe unit registers.

#include "services/transport/contract/EmbarcadorCargaMDFe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

SOAP_ARRAY_IMPL(ArrayOfTerminalPorto, kNs, "ArrayOfTerminalPorto", "TerminalPorto")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

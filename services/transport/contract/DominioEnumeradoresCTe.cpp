// Wire names of the Dominio.Enumeradores enumerations that only the WSCTe unit
// registers.

#include "services/transport/contract/DominioEnumeradoresCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::Enumeradores {

SOAP_ENUM_IMPL(StatusCCe, DominioEnumeradoresCTe_StatusCCe, kNs, "StatusCCe")
SOAP_ENUM_IMPL(TipoCampoCCe, DominioEnumeradoresCTe_TipoCampoCCe, kNs, "TipoCampoCCe")
SOAP_ENUM_IMPL(IntegradoraAverbacao, DominioEnumeradoresCTe_IntegradoraAverbacao, kNs, "IntegradoraAverbacao")

}  // namespace transport::Dominio::Enumeradores

#include "services/transport/contract/DominioEnumeradoresCTe.h"

namespace transport::Dominio::Enumeradores {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores");
}  // namespace

SOAP_ENUM_IMPL(StatusCCe, DominioEnumeradoresCTe_StatusCCe, kNs, "StatusCCe")
SOAP_ENUM_IMPL(TipoCampoCCe, DominioEnumeradoresCTe_TipoCampoCCe, kNs, "TipoCampoCCe")
SOAP_ENUM_IMPL(IntegradoraAverbacao, DominioEnumeradoresCTe_IntegradoraAverbacao, kNs, "IntegradoraAverbacao")

}  // namespace transport::Dominio::Enumeradores

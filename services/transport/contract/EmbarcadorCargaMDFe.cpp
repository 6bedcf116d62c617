#include "services/transport/contract/EmbarcadorCargaMDFe.h"
#include "services/transport/contract/EmbarcadorCarga.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Carga");
}  // namespace

SOAP_ARRAY_IMPL(ArrayOfTerminalPorto, kNs, "ArrayOfTerminalPorto", "TerminalPorto")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

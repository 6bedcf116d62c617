#include "services/transport/contract/EmbarcadorEnumeradoresMDFe.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
}  // namespace

SOAP_ENUM_IMPL(TipoModalMDFe, EmbarcadorEnumeradoresMDFe_TipoModalMDFe, kNs, "TipoModalMDFe")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

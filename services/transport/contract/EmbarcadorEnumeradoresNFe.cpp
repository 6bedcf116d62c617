#include "services/transport/contract/EmbarcadorEnumeradoresNFe.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
}  // namespace

SOAP_ENUM_IMPL(StatusNfe, EmbarcadorEnumeradoresNFe_StatusNfe, kNs, "StatusNfe")
SOAP_ENUM_IMPL(TipoNotaFiscalIntegrada, EmbarcadorEnumeradoresNFe_TipoNotaFiscalIntegrada, kNs, "TipoNotaFiscalIntegrada")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

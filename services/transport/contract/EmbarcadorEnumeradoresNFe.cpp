// Wire names of the Dominio.ObjetosDeValor.Embarcador.Enumeradores enumerations
// that only the WSNFe unit registers.

#include "services/transport/contract/EmbarcadorEnumeradoresNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

SOAP_ENUM_IMPL(StatusNfe, EmbarcadorEnumeradoresNFe_StatusNfe, kNs, "StatusNfe")
SOAP_ENUM_IMPL(TipoNotaFiscalIntegrada, EmbarcadorEnumeradoresNFe_TipoNotaFiscalIntegrada, kNs, "TipoNotaFiscalIntegrada")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

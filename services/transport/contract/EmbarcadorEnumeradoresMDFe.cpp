// Wire names of the Dominio.ObjetosDeValor.Embarcador.Enumeradores enumerations
// that only the WSMDFe unit registers.

#include "services/transport/contract/EmbarcadorEnumeradoresMDFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

SOAP_ENUM_IMPL(TipoModalMDFe, EmbarcadorEnumeradoresMDFe_TipoModalMDFe, kNs, "TipoModalMDFe")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

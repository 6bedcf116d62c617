// Wire names of the Dominio.ObjetosDeValor.Enumerador enumerations.

#include "services/transport/contract/ObjetosDeValorEnumerador.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Enumerador {

SOAP_ENUM_IMPL(OrgaoEmissorRG, OE_OrgaoEmissorRG, kNs, "OrgaoEmissorRG")

}  // namespace transport::Dominio::ObjetosDeValor::Enumerador

// Wire names of the Dominio.Enumeradores enumerations that only the WSNFe unit
// registers.

#include "services/transport/contract/DominioEnumeradoresNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::Enumeradores {

SOAP_ENUM_IMPL(TipoCompraValePedagio, DominioEnumeradoresNFe_TipoCompraValePedagio, kNs, "TipoCompraValePedagio")

}  // namespace transport::Dominio::Enumeradores

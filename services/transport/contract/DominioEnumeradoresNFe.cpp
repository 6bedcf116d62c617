#include "services/transport/contract/DominioEnumeradoresNFe.h"

namespace transport::Dominio::Enumeradores {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores");
}  // namespace

SOAP_ENUM_IMPL(TipoCompraValePedagio, DominioEnumeradoresNFe_TipoCompraValePedagio, kNs, "TipoCompraValePedagio")

}  // namespace transport::Dominio::Enumeradores

// Wire names of the Dominio.ObjetosDeValor.MDFe records that only the WSNFe unit
// registers (each record with its element class).

#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::MDFe {

SOAP_CLASS_IMPL(ValePedagio2, ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS, kNs, "ValePedagio")
SOAP_ELEMENT_CLASS_IMPL(ValePedagio, kNs, "ValePedagio")

}  // namespace transport::Dominio::ObjetosDeValor::MDFe

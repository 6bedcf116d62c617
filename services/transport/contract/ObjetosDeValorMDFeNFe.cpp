#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.MDFe");
}  // namespace

SOAP_CLASS_IMPL(ValePedagio2, ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS, kNs, "ValePedagio")
SOAP_ELEMENT_CLASS_IMPL(ValePedagio, kNs, "ValePedagio")

}  // namespace transport::Dominio::ObjetosDeValor::MDFe

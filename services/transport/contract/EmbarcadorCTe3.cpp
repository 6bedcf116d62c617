// More Dominio.ObjetosDeValor.Embarcador.CTe records bound to their wire names
// (Seguro to UnidadeMedida), each with its element class; EmbarcadorCTe.cpp
// lists every type of the namespace.

#include "services/transport/contract/EmbarcadorCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

SOAP_CLASS_IMPL(Seguro2, EmbarcadorCTe_Seguro2, kNs, "Seguro")
SOAP_ELEMENT_CLASS_IMPL(Seguro, kNs, "Seguro")
SOAP_CLASS_IMPL(UnidadeMedida3, EmbarcadorCTe_UnidadeMedida3, kNs, "UnidadeMedida")
SOAP_ELEMENT_CLASS_IMPL(UnidadeMedida, kNs, "UnidadeMedida")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

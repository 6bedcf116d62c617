// More Dominio.ObjetosDeValor.Embarcador.Carga records bound to their wire names
// (TipoDetalhe to Viagem), each with its element class; EmbarcadorCarga.cpp
// lists every type of the namespace.

#include "services/transport/contract/EmbarcadorCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

SOAP_CLASS_IMPL(TipoDetalhe2, EmbarcadorCarga_TipoDetalhe2, kNs, "TipoDetalhe")
SOAP_ELEMENT_CLASS_IMPL(TipoDetalhe, kNs, "TipoDetalhe")
SOAP_CLASS_IMPL(TipoOperacao2, EmbarcadorCarga_TipoOperacao2, kNs, "TipoOperacao")
SOAP_ELEMENT_CLASS_IMPL(TipoOperacao, kNs, "TipoOperacao")
SOAP_CLASS_IMPL(Transbordo2, EmbarcadorCarga_Transbordo2, kNs, "Transbordo")
SOAP_ELEMENT_CLASS_IMPL(Transbordo, kNs, "Transbordo")
SOAP_CLASS_IMPL(UnidadeDeMedida2, EmbarcadorCarga_UnidadeDeMedida2, kNs, "UnidadeDeMedida")
SOAP_ELEMENT_CLASS_IMPL(UnidadeDeMedida, kNs, "UnidadeDeMedida")
SOAP_CLASS_IMPL(Viagem2, EmbarcadorCarga_Viagem2, kNs, "Viagem")
SOAP_ELEMENT_CLASS_IMPL(Viagem, kNs, "Viagem")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

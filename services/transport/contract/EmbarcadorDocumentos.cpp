// Wire names of the Dominio.ObjetosDeValor.Embarcador.Documentos records and
// arrays (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorDocumentos.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos {

SOAP_CLASS_IMPL(Documentacao2, EmbarcadorDocumentos_Documentacao2, kNs, "Documentacao")
SOAP_ELEMENT_CLASS_IMPL(Documentacao, kNs, "Documentacao")
SOAP_CLASS_IMPL(Protocolos3, EmbarcadorDocumentos_Protocolos3, kNs, "Protocolos")
SOAP_ELEMENT_CLASS_IMPL(Protocolos, kNs, "Protocolos")

SOAP_ARRAY_IMPL(ArrayOfDocumentacao, kNs, "ArrayOfDocumentacao", "Documentacao")
SOAP_ARRAY_IMPL(ArrayOfProtocolos, kNs, "ArrayOfProtocolos", "Protocolos")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Documentacao2::soapType, &Documentacao::soapType,
      &Protocolos3::soapType, &Protocolos::soapType,
      &ArrayOfDocumentacao::soapType,
      &ArrayOfProtocolos::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos

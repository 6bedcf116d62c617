// Wire names of the Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
// records and arrays (each record with its element class), and the list of every
// type of the namespace.

#include "services/transport/contract/EmbarcadorConfiguracaoContabil.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {

SOAP_CLASS_IMPL(CentroResultado4, EmbarcadorConfiguracaoContabil_CentroResultado4, kNs, "CentroResultado")
SOAP_ELEMENT_CLASS_IMPL(CentroResultado2, kNs, "CentroResultado")
SOAP_CLASS_IMPL(ContaContabil2, EmbarcadorConfiguracaoContabil_ContaContabil2, kNs, "ContaContabil")
SOAP_ELEMENT_CLASS_IMPL(ContaContabil, kNs, "ContaContabil")

SOAP_ARRAY_IMPL(ArrayOfContaContabil, kNs, "ArrayOfContaContabil", "ContaContabil")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &CentroResultado4::soapType, &CentroResultado2::soapType,
      &ContaContabil2::soapType, &ContaContabil::soapType,
      &ArrayOfContaContabil::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil

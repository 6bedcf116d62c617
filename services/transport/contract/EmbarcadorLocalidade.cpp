// Wire names of the Dominio.ObjetosDeValor.Embarcador.Localidade records (each
// record with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorLocalidade.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade {

// Four records, each with its member class and element class bound to one wire name in kNs.
// Endereco2's Cidade points into the Dominio.ObjetosDeValor namespace, whose full header is
// included above.
SOAP_CLASS_IMPL(Endereco2, EmbarcadorLocalidade_Endereco2, kNs, "Endereco")
SOAP_ELEMENT_CLASS_IMPL(Endereco, kNs, "Endereco")
SOAP_CLASS_IMPL(EnderecoDadosComplementares2, EmbarcadorLocalidade_EnderecoDadosComplementares2, kNs, "EnderecoDadosComplementares")
SOAP_ELEMENT_CLASS_IMPL(EnderecoDadosComplementares, kNs, "EnderecoDadosComplementares")
SOAP_CLASS_IMPL(Pais2, EmbarcadorLocalidade_Pais2, kNs, "Pais")
SOAP_ELEMENT_CLASS_IMPL(Pais, kNs, "Pais")
SOAP_CLASS_IMPL(Regiao2, EmbarcadorLocalidade_Regiao2, kNs, "Regiao")
SOAP_ELEMENT_CLASS_IMPL(Regiao, kNs, "Regiao")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Eight entries, member class then element class for each record in header order. The namespace
  // declares no array types, so none follow.
  static const ::soap::TypeInfo* const all[] = {
      &Endereco2::soapType, &Endereco::soapType,
      &EnderecoDadosComplementares2::soapType, &EnderecoDadosComplementares::soapType,
      &Pais2::soapType, &Pais::soapType,
      &Regiao2::soapType, &Regiao::soapType,
  };
  // The static array converts to a span of size 8 that stays valid after return.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade

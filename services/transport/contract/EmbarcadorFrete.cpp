// Wire names of the Dominio.ObjetosDeValor.Embarcador.Frete records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorFrete.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorICMS.h"
#include "services/transport/contract/EmbarcadorISS.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete {

// Each member class is bound to its header's member-list macro. It shares its wire name with its
// element class, as here "Componente" for both Componente2 and Componente.
SOAP_CLASS_IMPL(Componente2, EmbarcadorFrete_Componente2, kNs, "Componente")
SOAP_ELEMENT_CLASS_IMPL(Componente, kNs, "Componente")
SOAP_CLASS_IMPL(ComponenteAdicional2, EmbarcadorFrete_ComponenteAdicional2, kNs, "ComponenteAdicional")
SOAP_ELEMENT_CLASS_IMPL(ComponenteAdicional, kNs, "ComponenteAdicional")
SOAP_CLASS_IMPL(FreteRota2, EmbarcadorFrete_FreteRota2, kNs, "FreteRota")
SOAP_ELEMENT_CLASS_IMPL(FreteRota, kNs, "FreteRota")
SOAP_CLASS_IMPL(FreteValor2, EmbarcadorFrete_FreteValor2, kNs, "FreteValor")
SOAP_ELEMENT_CLASS_IMPL(FreteValor, kNs, "FreteValor")

SOAP_ARRAY_IMPL(ArrayOfComponenteAdicional, kNs, "ArrayOfComponenteAdicional", "ComponenteAdicional")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // As a function-local static, this array's storage lasts for the whole program, so the span
  // returned below never dangles. The order is each record's member class then its element class,
  // following the header, with the one array type last: nine entries.
  static const ::soap::TypeInfo* const all[] = {
      &Componente2::soapType, &Componente::soapType,
      &ComponenteAdicional2::soapType, &ComponenteAdicional::soapType,
      &FreteRota2::soapType, &FreteRota::soapType,
      &FreteValor2::soapType, &FreteValor::soapType,
      &ArrayOfComponenteAdicional::soapType,
  };
  // The array converts implicitly to a span covering all nine pointers. Adding a type in the
  // header means adding it to this array as well.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete

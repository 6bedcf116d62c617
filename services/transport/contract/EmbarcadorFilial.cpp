// Wire names of the Dominio.ObjetosDeValor.Embarcador.Filial records (each
// record with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorFilial.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial {

SOAP_CLASS_IMPL(Filial4, EmbarcadorFilial_Filial4, kNs, "Filial")
SOAP_ELEMENT_CLASS_IMPL(Filial2, kNs, "Filial")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Filial4::soapType, &Filial2::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial

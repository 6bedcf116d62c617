// Wire names of the Dominio.ObjetosDeValor.Embarcador.ISS records (each record
// with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorISS.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS {

SOAP_CLASS_IMPL(ISS2, EmbarcadorISS_ISS2, kNs, "ISS")
SOAP_ELEMENT_CLASS_IMPL(ISS, kNs, "ISS")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &ISS2::soapType, &ISS::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS

// Wire names of the Dominio.ObjetosDeValor.Embarcador.ICMS records (each record
// with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorICMS.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS {

SOAP_CLASS_IMPL(ICMS2, EmbarcadorICMS_ICMS2, kNs, "ICMS")
SOAP_ELEMENT_CLASS_IMPL(ICMS, kNs, "ICMS")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &ICMS2::soapType, &ICMS::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS

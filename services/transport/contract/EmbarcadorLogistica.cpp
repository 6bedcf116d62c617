// Wire names of the Dominio.ObjetosDeValor.Embarcador.Logistica records and
// arrays (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorLogistica.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica {

SOAP_CLASS_IMPL(Fronteira2, EmbarcadorLogistica_Fronteira2, kNs, "Fronteira")
SOAP_ELEMENT_CLASS_IMPL(Fronteira, kNs, "Fronteira")
SOAP_CLASS_IMPL(SubareaCliente2, EmbarcadorLogistica_SubareaCliente2, kNs, "SubareaCliente")
SOAP_ELEMENT_CLASS_IMPL(SubareaCliente, kNs, "SubareaCliente")

SOAP_ARRAY_IMPL(ArrayOfSubareaCliente, kNs, "ArrayOfSubareaCliente", "SubareaCliente")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Fronteira2::soapType, &Fronteira::soapType,
      &SubareaCliente2::soapType, &SubareaCliente::soapType,
      &ArrayOfSubareaCliente::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica

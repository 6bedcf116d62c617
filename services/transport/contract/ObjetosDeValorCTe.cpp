// Wire names of the Dominio.ObjetosDeValor.CTe records and arrays (each record
// with its element class), and the list of every type of the namespace.

#include "services/transport/contract/ObjetosDeValorCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::CTe {

SOAP_CLASS_IMPL(Observacao4, ObjetosDeValorCTe_Observacao4, kNs, "Observacao")
SOAP_ELEMENT_CLASS_IMPL(Observacao, kNs, "Observacao")

SOAP_ARRAY_IMPL(ArrayOfObservacao2, kNs, "ArrayOfObservacao", "Observacao")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &Observacao4::soapType, &Observacao::soapType,
      &ArrayOfObservacao2::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::CTe

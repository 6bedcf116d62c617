// Wire names of the Dominio.ObjetosDeValor.WebService.GestaoPatio records and
// arrays (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/WebServiceGestaoPatio.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio {

SOAP_CLASS_IMPL(AtualizacaoStatusEtapa2, WebServiceGestaoPatio_AtualizacaoStatusEtapa2, kNs, "AtualizacaoStatusEtapa")
SOAP_ELEMENT_CLASS_IMPL(AtualizacaoStatusEtapa, kNs, "AtualizacaoStatusEtapa")

SOAP_ARRAY_IMPL(ArrayOfAtualizacaoStatusEtapa, kNs, "ArrayOfAtualizacaoStatusEtapa", "AtualizacaoStatusEtapa")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &AtualizacaoStatusEtapa2::soapType, &AtualizacaoStatusEtapa::soapType,
      &ArrayOfAtualizacaoStatusEtapa::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio

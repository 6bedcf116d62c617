// Wire names of the Dominio.ObjetosDeValor.WebService records (each record with
// its element class), and the list of every type of the namespace.

#include "services/transport/contract/ObjetosDeValorWebService.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::WebService {

// Each record is registered as a pair under one wire name: the member class with its header
// member-list macro, then the element class. MesoRegiao2 is the type that Pessoa2's MesoRegiao
// member points to.
SOAP_CLASS_IMPL(InformacoesAdicionais2, ObjetosDeValorWebService_InformacoesAdicionais2, kNs, "InformacoesAdicionais")
SOAP_ELEMENT_CLASS_IMPL(InformacoesAdicionais, kNs, "InformacoesAdicionais")
SOAP_CLASS_IMPL(MesoRegiao2, ObjetosDeValorWebService_MesoRegiao2, kNs, "MesoRegiao")
SOAP_ELEMENT_CLASS_IMPL(MesoRegiao, kNs, "MesoRegiao")
SOAP_CLASS_IMPL(TipoDT2, ObjetosDeValorWebService_TipoDT2, kNs, "TipoDT")
SOAP_ELEMENT_CLASS_IMPL(TipoDT, kNs, "TipoDT")
SOAP_CLASS_IMPL(TipoPercurso2, ObjetosDeValorWebService_TipoPercurso2, kNs, "TipoPercurso")
SOAP_ELEMENT_CLASS_IMPL(TipoPercurso, kNs, "TipoPercurso")
SOAP_CLASS_IMPL(UnidadeNegocio2, ObjetosDeValorWebService_UnidadeNegocio2, kNs, "UnidadeNegocio")
SOAP_ELEMENT_CLASS_IMPL(UnidadeNegocio, kNs, "UnidadeNegocio")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // The array holds ten entries, pair by pair in the same order as the registrations above. This
  // namespace has no arrays, so the list ends with the last element class. A record added to the
  // header needs its pair here too, or soapTypes leaves it out.
  static const ::soap::TypeInfo* const all[] = {
      &InformacoesAdicionais2::soapType, &InformacoesAdicionais::soapType,
      &MesoRegiao2::soapType, &MesoRegiao::soapType,
      &TipoDT2::soapType, &TipoDT::soapType,
      &TipoPercurso2::soapType, &TipoPercurso::soapType,
      &UnidadeNegocio2::soapType, &UnidadeNegocio::soapType,
  };
  // The array is static, so the returned span remains valid after the call.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService

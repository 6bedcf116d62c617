#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService {

#define ObjetosDeValorWebService_InformacoesAdicionais2(M) \
  M(GlobalStatus, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(InformacoesAdicionais2, ::soap::TRemotable, ObjetosDeValorWebService_InformacoesAdicionais2)
SOAP_ELEMENT_CLASS(InformacoesAdicionais, InformacoesAdicionais2)

#define ObjetosDeValorWebService_MesoRegiao2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(MesoRegiao2, ::soap::TRemotable, ObjetosDeValorWebService_MesoRegiao2)
SOAP_ELEMENT_CLASS(MesoRegiao, MesoRegiao2)

#define ObjetosDeValorWebService_TipoDT2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoDT2, ::soap::TRemotable, ObjetosDeValorWebService_TipoDT2)
SOAP_ELEMENT_CLASS(TipoDT, TipoDT2)

#define ObjetosDeValorWebService_TipoPercurso2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoPercurso2, ::soap::TRemotable, ObjetosDeValorWebService_TipoPercurso2)
SOAP_ELEMENT_CLASS(TipoPercurso, TipoPercurso2)

#define ObjetosDeValorWebService_UnidadeNegocio2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(UnidadeNegocio2, ::soap::TRemotable, ObjetosDeValorWebService_UnidadeNegocio2)
SOAP_ELEMENT_CLASS(UnidadeNegocio, UnidadeNegocio2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService

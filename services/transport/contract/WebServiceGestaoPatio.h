#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.GestaoPatio.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/WebServiceGestaoPatioFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio {

#define WebServiceGestaoPatio_AtualizacaoStatusEtapa2(M) \
  M(Data, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Hora, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(AtualizacaoStatusEtapa2, ::soap::TRemotable, WebServiceGestaoPatio_AtualizacaoStatusEtapa2)
SOAP_ELEMENT_CLASS(AtualizacaoStatusEtapa, AtualizacaoStatusEtapa2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.ICMS.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorICMSFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS {

#define EmbarcadorICMS_ICMS2(M) \
  M(Aliquota, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CST, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ExibirNaDacte, bool, soap::opt::Optional) \
  M(IncluirICMSBC, bool, soap::opt::Optional) \
  M(ObservacaoCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PercentualInclusaoBC, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PercentualReducaoBC, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(SimplesNacional, bool, soap::opt::Optional) \
  M(ValorBaseCalculoICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorCreditoPresumido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalTributos, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ICMS2, ::soap::TRemotable, EmbarcadorICMS_ICMS2)
SOAP_ELEMENT_CLASS(ICMS, ICMS2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS

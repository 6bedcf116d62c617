#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.ICMS.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorICMSFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS {

#define EmbarcadorICMS_ICMS2(M) \
  M(Aliquota, ::soap::TXSDecimal*, 1) \
  M(CST, QString, 5) \
  M(ExibirNaDacte, bool, 1) \
  M(IncluirICMSBC, bool, 1) \
  M(ObservacaoCTe, QString, 5) \
  M(PercentualInclusaoBC, ::soap::TXSDecimal*, 1) \
  M(PercentualReducaoBC, ::soap::TXSDecimal*, 1) \
  M(SimplesNacional, bool, 1) \
  M(ValorBaseCalculoICMS, ::soap::TXSDecimal*, 1) \
  M(ValorCreditoPresumido, ::soap::TXSDecimal*, 1) \
  M(ValorICMS, ::soap::TXSDecimal*, 1) \
  M(ValorTotalTributos, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ICMS2, ::soap::TRemotable, EmbarcadorICMS_ICMS2)
SOAP_ELEMENT_CLASS(ICMS, ICMS2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS

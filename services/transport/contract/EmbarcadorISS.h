#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.ISS.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorISSFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS {

#define EmbarcadorISS_ISS2(M) \
  M(Aliquota, ::soap::TXSDecimal*, 1) \
  M(IncluirISSBaseCalculo, bool, 1) \
  M(PercentualRetencao, ::soap::TXSDecimal*, 1) \
  M(ValorBaseCalculoISS, ::soap::TXSDecimal*, 1) \
  M(ValorISS, ::soap::TXSDecimal*, 1) \
  M(ValorRetencaoISS, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ISS2, ::soap::TRemotable, EmbarcadorISS_ISS2)
SOAP_ELEMENT_CLASS(ISS, ISS2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS

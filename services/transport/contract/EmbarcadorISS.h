#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.ISS.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorISSFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS {

#define EmbarcadorISS_ISS2(M) \
  M(Aliquota, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(IncluirISSBaseCalculo, bool, soap::opt::Optional) \
  M(PercentualRetencao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorBaseCalculoISS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorISS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorRetencaoISS, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ISS2, ::soap::TRemotable, EmbarcadorISS_ISS2)
SOAP_ELEMENT_CLASS(ISS, ISS2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS

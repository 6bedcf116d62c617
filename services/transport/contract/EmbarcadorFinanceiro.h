#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Financeiro.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro {

#define EmbarcadorFinanceiro_CentroResultado3(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CentroResultado3, ::soap::TRemotable, EmbarcadorFinanceiro_CentroResultado3)
SOAP_ELEMENT_CLASS(CentroResultado, CentroResultado3)

#define EmbarcadorFinanceiro_Justificativa2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegradao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Justificativa2, ::soap::TRemotable, EmbarcadorFinanceiro_Justificativa2)
SOAP_ELEMENT_CLASS(Justificativa, Justificativa2)

#define EmbarcadorFinanceiro_PlanoDeConta2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Plano, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PlanoDeConta2, ::soap::TRemotable, EmbarcadorFinanceiro_PlanoDeConta2)
SOAP_ELEMENT_CLASS(PlanoDeConta, PlanoDeConta2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro

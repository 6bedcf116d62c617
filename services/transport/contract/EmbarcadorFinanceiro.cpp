// Wire names of the Dominio.ObjetosDeValor.Embarcador.Financeiro records (each
// record with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorFinanceiro.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro {

SOAP_CLASS_IMPL(CentroResultado3, EmbarcadorFinanceiro_CentroResultado3, kNs, "CentroResultado")
SOAP_ELEMENT_CLASS_IMPL(CentroResultado, kNs, "CentroResultado")
SOAP_CLASS_IMPL(Justificativa2, EmbarcadorFinanceiro_Justificativa2, kNs, "Justificativa")
SOAP_ELEMENT_CLASS_IMPL(Justificativa, kNs, "Justificativa")
SOAP_CLASS_IMPL(PlanoDeConta2, EmbarcadorFinanceiro_PlanoDeConta2, kNs, "PlanoDeConta")
SOAP_ELEMENT_CLASS_IMPL(PlanoDeConta, kNs, "PlanoDeConta")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &CentroResultado3::soapType, &CentroResultado::soapType,
      &Justificativa2::soapType, &Justificativa::soapType,
      &PlanoDeConta2::soapType, &PlanoDeConta::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro

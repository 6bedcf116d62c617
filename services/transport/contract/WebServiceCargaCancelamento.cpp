// Wire names of the Dominio.ObjetosDeValor.WebService.CargaCancelamento records
// and arrays (each record with its element class), and the list of every type of
// the namespace.

#include "services/transport/contract/WebServiceCargaCancelamento.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento {

// CargaCancelamento3 and its element class use the wire name "CargaCancelamento", the same name
// WebServiceCargaFwd.h gives CargaCancelamento4 in the Carga namespace. SOAP_ARRAY_IMPL below
// takes the array's XML name and then the item name, so ArrayOfCargaCancelamento writes its
// CargaCancelamento3 entries as "CargaCancelamento" elements. Only three of the five records get
// an array type.
SOAP_CLASS_IMPL(CargaCancelamento3, WebServiceCargaCancelamento_CargaCancelamento3, kNs, "CargaCancelamento")
SOAP_ELEMENT_CLASS_IMPL(CargaCancelamento, kNs, "CargaCancelamento")
SOAP_CLASS_IMPL(EnvioCancelamentoAverbacaoCTe2, WebServiceCargaCancelamento_EnvioCancelamentoAverbacaoCTe2, kNs, "EnvioCancelamentoAverbacaoCTe")
SOAP_ELEMENT_CLASS_IMPL(EnvioCancelamentoAverbacaoCTe, kNs, "EnvioCancelamentoAverbacaoCTe")
SOAP_CLASS_IMPL(EnvioCancelamentoCarga2, WebServiceCargaCancelamento_EnvioCancelamentoCarga2, kNs, "EnvioCancelamentoCarga")
SOAP_ELEMENT_CLASS_IMPL(EnvioCancelamentoCarga, kNs, "EnvioCancelamentoCarga")
SOAP_CLASS_IMPL(EnvioCancelamentoCTe2, WebServiceCargaCancelamento_EnvioCancelamentoCTe2, kNs, "EnvioCancelamentoCTe")
SOAP_ELEMENT_CLASS_IMPL(EnvioCancelamentoCTe, kNs, "EnvioCancelamentoCTe")
SOAP_CLASS_IMPL(JustificativaCancelamento2, WebServiceCargaCancelamento_JustificativaCancelamento2, kNs, "JustificativaCancelamento")
SOAP_ELEMENT_CLASS_IMPL(JustificativaCancelamento, kNs, "JustificativaCancelamento")

SOAP_ARRAY_IMPL(ArrayOfCargaCancelamento, kNs, "ArrayOfCargaCancelamento", "CargaCancelamento")
SOAP_ARRAY_IMPL(ArrayOfEnvioCancelamentoAverbacaoCTe, kNs, "ArrayOfEnvioCancelamentoAverbacaoCTe", "EnvioCancelamentoAverbacaoCTe")
SOAP_ARRAY_IMPL(ArrayOfEnvioCancelamentoCTe, kNs, "ArrayOfEnvioCancelamentoCTe", "EnvioCancelamentoCTe")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Thirteen entries: a member class and an element class for each of the five records, then the
  // three arrays. A type added to the header but not appended here is absent from what soapTypes
  // returns. As a function-local static, the table is built once, on the first call.
  static const ::soap::TypeInfo* const all[] = {
      &CargaCancelamento3::soapType, &CargaCancelamento::soapType,
      &EnvioCancelamentoAverbacaoCTe2::soapType, &EnvioCancelamentoAverbacaoCTe::soapType,
      &EnvioCancelamentoCarga2::soapType, &EnvioCancelamentoCarga::soapType,
      &EnvioCancelamentoCTe2::soapType, &EnvioCancelamentoCTe::soapType,
      &JustificativaCancelamento2::soapType, &JustificativaCancelamento::soapType,
      &ArrayOfCargaCancelamento::soapType,
      &ArrayOfEnvioCancelamentoAverbacaoCTe::soapType,
      &ArrayOfEnvioCancelamentoCTe::soapType,
  };
  // The array converts to a span over static storage, so the returned span stays valid after the
  // function returns and on every later call.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento

// Wire names of the Dominio.ObjetosDeValor.WebService.CTe records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/WebServiceCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorConfiguracaoContabil.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/ObjetosDeValorCTe.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

// Each IMPL binds a C++ class to the namespace kNs and a wire name. The member class reuses the
// header's member-list macro, and a type's member class and element class share one wire name, so
// CTe4 and CTe are both written as "CTe". The numeric suffixes of the C++ names do not appear on
// the wire: ArrayOfCTe2 is named "ArrayOfCTe", with items "CTe".
SOAP_CLASS_IMPL(CTe4, WebServiceCTe_CTe4, kNs, "CTe")
SOAP_ELEMENT_CLASS_IMPL(CTe, kNs, "CTe")
SOAP_CLASS_IMPL(CTeAnterior2, WebServiceCTe_CTeAnterior2, kNs, "CTeAnterior")
SOAP_ELEMENT_CLASS_IMPL(CTeAnterior, kNs, "CTeAnterior")
SOAP_CLASS_IMPL(CTeAnteriorNota2, WebServiceCTe_CTeAnteriorNota2, kNs, "CTeAnteriorNota")
SOAP_ELEMENT_CLASS_IMPL(CTeAnteriorNota, kNs, "CTeAnteriorNota")
SOAP_CLASS_IMPL(DocumentosCTe2, WebServiceCTe_DocumentosCTe2, kNs, "DocumentosCTe")
SOAP_ELEMENT_CLASS_IMPL(DocumentosCTe, kNs, "DocumentosCTe")

SOAP_ARRAY_IMPL(ArrayOfCTe2, kNs, "ArrayOfCTe", "CTe")
SOAP_ARRAY_IMPL(ArrayOfCTeAnterior, kNs, "ArrayOfCTeAnterior", "CTeAnterior")
SOAP_ARRAY_IMPL(ArrayOfCTeAnteriorNota, kNs, "ArrayOfCTeAnteriorNota", "CTeAnteriorNota")
SOAP_ARRAY_IMPL(ArrayOfDocumentosCTe, kNs, "ArrayOfDocumentosCTe", "DocumentosCTe")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // This function-local static is built once, on the first call, and lives for the rest of the
  // program, so the returned span stays valid. Its 12 entries follow the header's stated order,
  // and a type added to the namespace is listed only if it is also added here.
  static const ::soap::TypeInfo* const all[] = {
      &CTe4::soapType, &CTe::soapType,
      &CTeAnterior2::soapType, &CTeAnterior::soapType,
      &CTeAnteriorNota2::soapType, &CTeAnteriorNota::soapType,
      &DocumentosCTe2::soapType, &DocumentosCTe::soapType,
      &ArrayOfCTe2::soapType,
      &ArrayOfCTeAnterior::soapType,
      &ArrayOfCTeAnteriorNota::soapType,
      &ArrayOfDocumentosCTe::soapType,
  };
  // The array converts implicitly to the span, whose size() is the entry count, 12.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

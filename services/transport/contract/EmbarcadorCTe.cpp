// Wire names of the Dominio.ObjetosDeValor.Embarcador.CTe records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

// Each record is bound twice under the same wire name. SOAP_CLASS_IMPL gives the member class its
// list macro, kNs and name, and SOAP_ELEMENT_CLASS_IMPL gives the element class kNs and the same
// name, so CTe3 and CTe2 both travel as "CTe". The array lines below take the C++ array type, the
// wire array name and the item element name. A suffix drops off on the wire: ArrayOfNotaFiscal3
// travels as "ArrayOfNotaFiscal" with items "NotaFiscal". The extra includes bring full headers
// for Dominio.ObjetosDeValor, Frete and Pessoas, which EmbarcadorCTe.h names only through Fwd
// headers.
SOAP_CLASS_IMPL(CTe3, EmbarcadorCTe_CTe3, kNs, "CTe")
SOAP_ELEMENT_CLASS_IMPL(CTe2, kNs, "CTe")
SOAP_CLASS_IMPL(CTeAnulacao2, EmbarcadorCTe_CTeAnulacao2, kNs, "CTeAnulacao")
SOAP_ELEMENT_CLASS_IMPL(CTeAnulacao, kNs, "CTeAnulacao")
SOAP_CLASS_IMPL(CTeComplementar2, EmbarcadorCTe_CTeComplementar2, kNs, "CTeComplementar")
SOAP_ELEMENT_CLASS_IMPL(CTeComplementar, kNs, "CTeComplementar")
SOAP_CLASS_IMPL(CTeSubstituicao2, EmbarcadorCTe_CTeSubstituicao2, kNs, "CTeSubstituicao")
SOAP_ELEMENT_CLASS_IMPL(CTeSubstituicao, kNs, "CTeSubstituicao")
SOAP_CLASS_IMPL(DocumentoAnterior2, EmbarcadorCTe_DocumentoAnterior2, kNs, "DocumentoAnterior")
SOAP_ELEMENT_CLASS_IMPL(DocumentoAnterior, kNs, "DocumentoAnterior")
SOAP_CLASS_IMPL(DocumentoAnteriorPapel2, EmbarcadorCTe_DocumentoAnteriorPapel2, kNs, "DocumentoAnteriorPapel")
SOAP_ELEMENT_CLASS_IMPL(DocumentoAnteriorPapel, kNs, "DocumentoAnteriorPapel")
SOAP_CLASS_IMPL(Duplicata2, EmbarcadorCTe_Duplicata2, kNs, "Duplicata")
SOAP_ELEMENT_CLASS_IMPL(Duplicata, kNs, "Duplicata")
SOAP_CLASS_IMPL(InformacaoCarga2, EmbarcadorCTe_InformacaoCarga2, kNs, "InformacaoCarga")
SOAP_ELEMENT_CLASS_IMPL(InformacaoCarga, kNs, "InformacaoCarga")
SOAP_CLASS_IMPL(InformacaoModal2, EmbarcadorCTe_InformacaoModal2, kNs, "InformacaoModal")
SOAP_ELEMENT_CLASS_IMPL(InformacaoModal, kNs, "InformacaoModal")
SOAP_CLASS_IMPL(ModalAereo2, EmbarcadorCTe_ModalAereo2, kNs, "ModalAereo")
SOAP_ELEMENT_CLASS_IMPL(ModalAereo, kNs, "ModalAereo")
SOAP_CLASS_IMPL(ModalAereoManuseio2, EmbarcadorCTe_ModalAereoManuseio2, kNs, "ModalAereoManuseio")
SOAP_ELEMENT_CLASS_IMPL(ModalAereoManuseio, kNs, "ModalAereoManuseio")
SOAP_CLASS_IMPL(ModalAquaviario2, EmbarcadorCTe_ModalAquaviario2, kNs, "ModalAquaviario")
SOAP_ELEMENT_CLASS_IMPL(ModalAquaviario, kNs, "ModalAquaviario")
SOAP_CLASS_IMPL(ModalAquaviarioBalsa2, EmbarcadorCTe_ModalAquaviarioBalsa2, kNs, "ModalAquaviarioBalsa")
SOAP_ELEMENT_CLASS_IMPL(ModalAquaviarioBalsa, kNs, "ModalAquaviarioBalsa")
SOAP_CLASS_IMPL(ModalAquaviarioContainer2, EmbarcadorCTe_ModalAquaviarioContainer2, kNs, "ModalAquaviarioContainer")
SOAP_ELEMENT_CLASS_IMPL(ModalAquaviarioContainer, kNs, "ModalAquaviarioContainer")

SOAP_ARRAY_IMPL(ArrayOfCTe, kNs, "ArrayOfCTe", "CTe")
SOAP_ARRAY_IMPL(ArrayOfDocumentoAnterior, kNs, "ArrayOfDocumentoAnterior", "DocumentoAnterior")
SOAP_ARRAY_IMPL(ArrayOfDocumentoAnteriorPapel, kNs, "ArrayOfDocumentoAnteriorPapel", "DocumentoAnteriorPapel")
SOAP_ARRAY_IMPL(ArrayOfModalAereoManuseio, kNs, "ArrayOfModalAereoManuseio", "ModalAereoManuseio")
SOAP_ARRAY_IMPL(ArrayOfModalAquaviarioBalsa, kNs, "ArrayOfModalAquaviarioBalsa", "ModalAquaviarioBalsa")
SOAP_ARRAY_IMPL(ArrayOfModalAquaviarioContainer, kNs, "ArrayOfModalAquaviarioContainer", "ModalAquaviarioContainer")
SOAP_ARRAY_IMPL(ArrayOfModalAquaviarioContainerDocumento, kNs, "ArrayOfModalAquaviarioContainerDocumento", "ModalAquaviarioContainerDocumento")
SOAP_ARRAY_IMPL(ArrayOfModalFerroviarioFerrovia, kNs, "ArrayOfModalFerroviarioFerrovia", "ModalFerroviarioFerrovia")
SOAP_ARRAY_IMPL(ArrayOfModalMultimodalContainer, kNs, "ArrayOfModalMultimodalContainer", "ModalMultimodalContainer")
SOAP_ARRAY_IMPL(ArrayOfModalMultimodalContainerDocumento, kNs, "ArrayOfModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento")
SOAP_ARRAY_IMPL(ArrayOfNFe, kNs, "ArrayOfNFe", "NFe")
SOAP_ARRAY_IMPL(ArrayOfNotaFiscal3, kNs, "ArrayOfNotaFiscal", "NotaFiscal")
SOAP_ARRAY_IMPL(ArrayOfObservacao, kNs, "ArrayOfObservacao", "Observacao")
SOAP_ARRAY_IMPL(ArrayOfOutroDocumento, kNs, "ArrayOfOutroDocumento", "OutroDocumento")
SOAP_ARRAY_IMPL(ArrayOfProdutoPerigoso, kNs, "ArrayOfProdutoPerigoso", "ProdutoPerigoso")
SOAP_ARRAY_IMPL(ArrayOfQuantidadeCarga, kNs, "ArrayOfQuantidadeCarga", "QuantidadeCarga")
SOAP_ARRAY_IMPL(ArrayOfSeguro, kNs, "ArrayOfSeguro", "Seguro")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Built once, on the first call, as a function-local static array of descriptor pointers. Thirty
  // records give sixty entries, each member class directly before its element class, in the order
  // the header declares them. The seventeen array types follow in the order of the SOAP_ARRAY_IMPL
  // lines, seventy-seven entries in all. Adding a record or array means adding its descriptors
  // here too, at the matching position, because soapTypes returns only what this list holds.
  static const ::soap::TypeInfo* const all[] = {
      &CTe3::soapType, &CTe2::soapType,
      &CTeAnulacao2::soapType, &CTeAnulacao::soapType,
      &CTeComplementar2::soapType, &CTeComplementar::soapType,
      &CTeSubstituicao2::soapType, &CTeSubstituicao::soapType,
      &DocumentoAnterior2::soapType, &DocumentoAnterior::soapType,
      &DocumentoAnteriorPapel2::soapType, &DocumentoAnteriorPapel::soapType,
      &Duplicata2::soapType, &Duplicata::soapType,
      &InformacaoCarga2::soapType, &InformacaoCarga::soapType,
      &InformacaoModal2::soapType, &InformacaoModal::soapType,
      &ModalAereo2::soapType, &ModalAereo::soapType,
      &ModalAereoManuseio2::soapType, &ModalAereoManuseio::soapType,
      &ModalAquaviario2::soapType, &ModalAquaviario::soapType,
      &ModalAquaviarioBalsa2::soapType, &ModalAquaviarioBalsa::soapType,
      &ModalAquaviarioContainer2::soapType, &ModalAquaviarioContainer::soapType,
      &ModalAquaviarioContainerDocumento2::soapType, &ModalAquaviarioContainerDocumento::soapType,
      &ModalDutoviario2::soapType, &ModalDutoviario::soapType,
      &ModalFerroviario2::soapType, &ModalFerroviario::soapType,
      &ModalFerroviarioFerrovia2::soapType, &ModalFerroviarioFerrovia::soapType,
      &ModalMultimodal2::soapType, &ModalMultimodal::soapType,
      &ModalMultimodalContainer2::soapType, &ModalMultimodalContainer::soapType,
      &ModalMultimodalContainerDocumento2::soapType, &ModalMultimodalContainerDocumento::soapType,
      &ModalRodoviario2::soapType, &ModalRodoviario::soapType,
      &NFe2::soapType, &NFe::soapType,
      &NotaFiscal6::soapType, &NotaFiscal3::soapType,
      &Observacao3::soapType, &Observacao2::soapType,
      &OutroDocumento2::soapType, &OutroDocumento::soapType,
      &ProdutoPerigoso2::soapType, &ProdutoPerigoso::soapType,
      &QuantidadeCarga2::soapType, &QuantidadeCarga::soapType,
      &Seguro2::soapType, &Seguro::soapType,
      &UnidadeMedida3::soapType, &UnidadeMedida::soapType,
      &ArrayOfCTe::soapType,
      &ArrayOfDocumentoAnterior::soapType,
      &ArrayOfDocumentoAnteriorPapel::soapType,
      &ArrayOfModalAereoManuseio::soapType,
      &ArrayOfModalAquaviarioBalsa::soapType,
      &ArrayOfModalAquaviarioContainer::soapType,
      &ArrayOfModalAquaviarioContainerDocumento::soapType,
      &ArrayOfModalFerroviarioFerrovia::soapType,
      &ArrayOfModalMultimodalContainer::soapType,
      &ArrayOfModalMultimodalContainerDocumento::soapType,
      &ArrayOfNFe::soapType,
      &ArrayOfNotaFiscal3::soapType,
      &ArrayOfObservacao::soapType,
      &ArrayOfOutroDocumento::soapType,
      &ArrayOfProdutoPerigoso::soapType,
      &ArrayOfQuantidadeCarga::soapType,
      &ArrayOfSeguro::soapType,
  };
  // The C++ array converts implicitly to a span of seventy-seven elements. With static storage
  // behind it, the span outlives the call, and every call returns a view of the same storage with
  // no copy or allocation.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

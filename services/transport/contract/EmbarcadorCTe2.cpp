// More Dominio.ObjetosDeValor.Embarcador.CTe records bound to their wire names
// (ModalAquaviarioContainerDocumento to QuantidadeCarga), each with its element
// class; EmbarcadorCTe.cpp lists every type of the namespace.

#include "services/transport/contract/EmbarcadorCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

// Binds each record type of this batch to its wire name in the kNs data-contract namespace, two
// macro lines per record. The first line of a pair ties a class whose name ends in a number to its
// member list and wire name. The second ties the matching element class to that same wire name.
// The class suffixes do not line up across a pair: NotaFiscal6 pairs with NotaFiscal3, and
// Observacao3 with Observacao2. So the quoted string, not the C++ name, is what links the two
// lines of a pair.
SOAP_CLASS_IMPL(ModalAquaviarioContainerDocumento2, EmbarcadorCTe_ModalAquaviarioContainerDocumento2, kNs, "ModalAquaviarioContainerDocumento")
SOAP_ELEMENT_CLASS_IMPL(ModalAquaviarioContainerDocumento, kNs, "ModalAquaviarioContainerDocumento")
SOAP_CLASS_IMPL(ModalDutoviario2, EmbarcadorCTe_ModalDutoviario2, kNs, "ModalDutoviario")
SOAP_ELEMENT_CLASS_IMPL(ModalDutoviario, kNs, "ModalDutoviario")
SOAP_CLASS_IMPL(ModalFerroviario2, EmbarcadorCTe_ModalFerroviario2, kNs, "ModalFerroviario")
SOAP_ELEMENT_CLASS_IMPL(ModalFerroviario, kNs, "ModalFerroviario")
SOAP_CLASS_IMPL(ModalFerroviarioFerrovia2, EmbarcadorCTe_ModalFerroviarioFerrovia2, kNs, "ModalFerroviarioFerrovia")
SOAP_ELEMENT_CLASS_IMPL(ModalFerroviarioFerrovia, kNs, "ModalFerroviarioFerrovia")
SOAP_CLASS_IMPL(ModalMultimodal2, EmbarcadorCTe_ModalMultimodal2, kNs, "ModalMultimodal")
SOAP_ELEMENT_CLASS_IMPL(ModalMultimodal, kNs, "ModalMultimodal")
SOAP_CLASS_IMPL(ModalMultimodalContainer2, EmbarcadorCTe_ModalMultimodalContainer2, kNs, "ModalMultimodalContainer")
SOAP_ELEMENT_CLASS_IMPL(ModalMultimodalContainer, kNs, "ModalMultimodalContainer")
SOAP_CLASS_IMPL(ModalMultimodalContainerDocumento2, EmbarcadorCTe_ModalMultimodalContainerDocumento2, kNs, "ModalMultimodalContainerDocumento")
SOAP_ELEMENT_CLASS_IMPL(ModalMultimodalContainerDocumento, kNs, "ModalMultimodalContainerDocumento")
SOAP_CLASS_IMPL(ModalRodoviario2, EmbarcadorCTe_ModalRodoviario2, kNs, "ModalRodoviario")
SOAP_ELEMENT_CLASS_IMPL(ModalRodoviario, kNs, "ModalRodoviario")
SOAP_CLASS_IMPL(NFe2, EmbarcadorCTe_NFe2, kNs, "NFe")
SOAP_ELEMENT_CLASS_IMPL(NFe, kNs, "NFe")
SOAP_CLASS_IMPL(NotaFiscal6, EmbarcadorCTe_NotaFiscal6, kNs, "NotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(NotaFiscal3, kNs, "NotaFiscal")
SOAP_CLASS_IMPL(Observacao3, EmbarcadorCTe_Observacao3, kNs, "Observacao")
SOAP_ELEMENT_CLASS_IMPL(Observacao2, kNs, "Observacao")
SOAP_CLASS_IMPL(OutroDocumento2, EmbarcadorCTe_OutroDocumento2, kNs, "OutroDocumento")
SOAP_ELEMENT_CLASS_IMPL(OutroDocumento, kNs, "OutroDocumento")
SOAP_CLASS_IMPL(ProdutoPerigoso2, EmbarcadorCTe_ProdutoPerigoso2, kNs, "ProdutoPerigoso")
SOAP_ELEMENT_CLASS_IMPL(ProdutoPerigoso, kNs, "ProdutoPerigoso")
SOAP_CLASS_IMPL(QuantidadeCarga2, EmbarcadorCTe_QuantidadeCarga2, kNs, "QuantidadeCarga")
SOAP_ELEMENT_CLASS_IMPL(QuantidadeCarga, kNs, "QuantidadeCarga")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

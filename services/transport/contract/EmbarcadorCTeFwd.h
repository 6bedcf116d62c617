#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.CTe:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

class CTe3;  // CTe, members
class CTe2;  // CTe, element class
class CTeAnulacao2;  // CTeAnulacao, members
class CTeAnulacao;  // CTeAnulacao, element class
class CTeComplementar2;  // CTeComplementar, members
class CTeComplementar;  // CTeComplementar, element class
class CTeSubstituicao2;  // CTeSubstituicao, members
class CTeSubstituicao;  // CTeSubstituicao, element class
class DocumentoAnterior2;  // DocumentoAnterior, members
class DocumentoAnterior;  // DocumentoAnterior, element class
class DocumentoAnteriorPapel2;  // DocumentoAnteriorPapel, members
class DocumentoAnteriorPapel;  // DocumentoAnteriorPapel, element class
class Duplicata2;  // Duplicata, members
class Duplicata;  // Duplicata, element class
class InformacaoCarga2;  // InformacaoCarga, members
class InformacaoCarga;  // InformacaoCarga, element class
class InformacaoModal2;  // InformacaoModal, members
class InformacaoModal;  // InformacaoModal, element class
class ModalAereo2;  // ModalAereo, members
class ModalAereo;  // ModalAereo, element class
class ModalAereoManuseio2;  // ModalAereoManuseio, members
class ModalAereoManuseio;  // ModalAereoManuseio, element class
class ModalAquaviario2;  // ModalAquaviario, members
class ModalAquaviario;  // ModalAquaviario, element class
class ModalAquaviarioBalsa2;  // ModalAquaviarioBalsa, members
class ModalAquaviarioBalsa;  // ModalAquaviarioBalsa, element class
class ModalAquaviarioContainer2;  // ModalAquaviarioContainer, members
class ModalAquaviarioContainer;  // ModalAquaviarioContainer, element class
class ModalAquaviarioContainerDocumento2;  // ModalAquaviarioContainerDocumento, members
class ModalAquaviarioContainerDocumento;  // ModalAquaviarioContainerDocumento, element class
class ModalDutoviario2;  // ModalDutoviario, members
class ModalDutoviario;  // ModalDutoviario, element class
class ModalFerroviario2;  // ModalFerroviario, members
class ModalFerroviario;  // ModalFerroviario, element class
class ModalFerroviarioFerrovia2;  // ModalFerroviarioFerrovia, members
class ModalFerroviarioFerrovia;  // ModalFerroviarioFerrovia, element class
class ModalMultimodal2;  // ModalMultimodal, members
class ModalMultimodal;  // ModalMultimodal, element class
class ModalMultimodalContainer2;  // ModalMultimodalContainer, members
class ModalMultimodalContainer;  // ModalMultimodalContainer, element class
class ModalMultimodalContainerDocumento2;  // ModalMultimodalContainerDocumento, members
class ModalMultimodalContainerDocumento;  // ModalMultimodalContainerDocumento, element class
class ModalRodoviario2;  // ModalRodoviario, members
class ModalRodoviario;  // ModalRodoviario, element class
class NFe2;  // NFe, members
class NFe;  // NFe, element class
class NotaFiscal6;  // NotaFiscal, members
class NotaFiscal3;  // NotaFiscal, element class
class Observacao3;  // Observacao, members
class Observacao2;  // Observacao, element class
class OutroDocumento2;  // OutroDocumento, members
class OutroDocumento;  // OutroDocumento, element class
class ProdutoPerigoso2;  // ProdutoPerigoso, members
class ProdutoPerigoso;  // ProdutoPerigoso, element class
class QuantidadeCarga2;  // QuantidadeCarga, members
class QuantidadeCarga;  // QuantidadeCarga, element class
class Seguro2;  // Seguro, members
class Seguro;  // Seguro, element class
class UnidadeMedida3;  // UnidadeMedida, members
class UnidadeMedida;  // UnidadeMedida, element class

SOAP_ARRAY(ArrayOfCTe, CTe3*)  // ArrayOfCTe, items "CTe"
SOAP_ARRAY(ArrayOfDocumentoAnterior, DocumentoAnterior2*)  // ArrayOfDocumentoAnterior, items "DocumentoAnterior"
SOAP_ARRAY(ArrayOfDocumentoAnteriorPapel, DocumentoAnteriorPapel2*)  // ArrayOfDocumentoAnteriorPapel, items "DocumentoAnteriorPapel"
SOAP_ARRAY(ArrayOfModalAereoManuseio, ModalAereoManuseio2*)  // ArrayOfModalAereoManuseio, items "ModalAereoManuseio"
SOAP_ARRAY(ArrayOfModalAquaviarioBalsa, ModalAquaviarioBalsa2*)  // ArrayOfModalAquaviarioBalsa, items "ModalAquaviarioBalsa"
SOAP_ARRAY(ArrayOfModalAquaviarioContainer, ModalAquaviarioContainer2*)  // ArrayOfModalAquaviarioContainer, items "ModalAquaviarioContainer"
SOAP_ARRAY(ArrayOfModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2*)  // ArrayOfModalAquaviarioContainerDocumento, items "ModalAquaviarioContainerDocumento"
SOAP_ARRAY(ArrayOfModalFerroviarioFerrovia, ModalFerroviarioFerrovia2*)  // ArrayOfModalFerroviarioFerrovia, items "ModalFerroviarioFerrovia"
SOAP_ARRAY(ArrayOfModalMultimodalContainer, ModalMultimodalContainer2*)  // ArrayOfModalMultimodalContainer, items "ModalMultimodalContainer"
SOAP_ARRAY(ArrayOfModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2*)  // ArrayOfModalMultimodalContainerDocumento, items "ModalMultimodalContainerDocumento"
SOAP_ARRAY(ArrayOfNFe, NFe2*)  // ArrayOfNFe, items "NFe"
SOAP_ARRAY(ArrayOfNotaFiscal3, NotaFiscal6*)  // ArrayOfNotaFiscal, items "NotaFiscal"
SOAP_ARRAY(ArrayOfObservacao, Observacao3*)  // ArrayOfObservacao, items "Observacao"
SOAP_ARRAY(ArrayOfOutroDocumento, OutroDocumento2*)  // ArrayOfOutroDocumento, items "OutroDocumento"
SOAP_ARRAY(ArrayOfProdutoPerigoso, ProdutoPerigoso2*)  // ArrayOfProdutoPerigoso, items "ProdutoPerigoso"
SOAP_ARRAY(ArrayOfQuantidadeCarga, QuantidadeCarga2*)  // ArrayOfQuantidadeCarga, items "QuantidadeCarga"
SOAP_ARRAY(ArrayOfSeguro, Seguro2*)  // ArrayOfSeguro, items "Seguro"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.CTe.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

#define EmbarcadorCTe_CTe3(M) \
  M(CFOP, std::int32_t, 1) \
  M(CTeAnulacao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao2*, 5) \
  M(CTeComplementar, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar2*, 5) \
  M(CTeSubstituicao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao2*, 5) \
  M(Chave, QString, 5) \
  M(ChaveCTEReferenciado, QString, 5) \
  M(ChaveCTeComplementado, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDuplicado, std::int32_t, 1) \
  M(Containers, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioContainer, 5) \
  M(DataCancelamento, ::soap::TXSDateTime*, 5) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(DetalhesRetira, QString, 5) \
  M(DocumentosAnteriores, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfDocumentoAnterior, 5) \
  M(DocumentosAnterioresDePapel, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfDocumentoAnteriorPapel, 5) \
  M(Duplicata, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata2*, 5) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(IndicadorGlobalizado, ::transport::Dominio::Enumeradores::OpcaoSimNao, 1) \
  M(IndicadorIETomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE, 5) \
  M(InformacaoAdicionalContribuinte, QString, 5) \
  M(InformacaoAdicionalFisco, QString, 5) \
  M(InformacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga2*, 5) \
  M(InformacaoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal2*, 5) \
  M(LocalidadeFimPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(LocalidadeInicioPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(MensagemRetornoSefaz, QString, 5) \
  M(ModalAereo, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo2*, 5) \
  M(ModalAquaviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario2*, 5) \
  M(ModalDutoviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario2*, 5) \
  M(ModalFerroviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario2*, 5) \
  M(ModalMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal2*, 5) \
  M(ModalRodoviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario2*, 5) \
  M(NFEs, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfNFe, 5) \
  M(NaturezaOP, QString, 5) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfNotaFiscal3, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroPedido, QString, 5) \
  M(NumeroRomaneio, QString, 5) \
  M(NumeroViagem, QString, 5) \
  M(ObservacoesContribuinte, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfObservacao, 5) \
  M(ObservacoesFisco, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfObservacao, 5) \
  M(ObservacoesGeral, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao3*, 5) \
  M(OutrosDocumentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfOutroDocumento, 5) \
  M(PesoTotal, ::soap::TXSDecimal*, 1) \
  M(ProdutosPerigosos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfProdutoPerigoso, 5) \
  M(Protocolo, QString, 5) \
  M(ProtocoloCancelamentoInutilizacao, QString, 5) \
  M(QuantidadesCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfQuantidadeCarga, 5) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Retira, bool, 1) \
  M(Seguros, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfSeguro, 5) \
  M(Serie, QString, 5) \
  M(SituacaoCTeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz, 1) \
  M(TipoAmbiente, ::transport::Dominio::Enumeradores::TipoAmbiente, 1) \
  M(TipoCTE, ::transport::Dominio::Enumeradores::TipoCTE, 1) \
  M(TipoImpressao, ::transport::Dominio::Enumeradores::TipoImpressao, 1) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, 1) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, 1) \
  M(TipoServico, ::transport::Dominio::Enumeradores::TipoServico, 1) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, 1) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, 5) \
  M(Versao, QString, 5) \
  M(Xml, QString, 5)
SOAP_CLASS(CTe3, ::soap::TRemotable, EmbarcadorCTe_CTe3)
SOAP_ELEMENT_CLASS(CTe2, CTe3)

#define EmbarcadorCTe_CTeAnulacao2(M) \
  M(ChaveCTeAnulado, QString, 5) \
  M(DataAnulacao, ::soap::TXSDateTime*, 1)
SOAP_CLASS(CTeAnulacao2, ::soap::TRemotable, EmbarcadorCTe_CTeAnulacao2)
SOAP_ELEMENT_CLASS(CTeAnulacao, CTeAnulacao2)

#define EmbarcadorCTe_CTeComplementar2(M) \
  M(ChaveCTeComplementado, QString, 5)
SOAP_CLASS(CTeComplementar2, ::soap::TRemotable, EmbarcadorCTe_CTeComplementar2)
SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar2)

#define EmbarcadorCTe_CTeSubstituicao2(M) \
  M(Chave, QString, 5) \
  M(ChaveCTeSubstituido, QString, 5) \
  M(ContribuinteICMS, ::transport::Dominio::Enumeradores::OpcaoSimNao, 1) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(Emitente, double, 1) \
  M(ModeloDocumentoFiscal, std::int32_t, 1) \
  M(Numero, QString, 5) \
  M(Serie, QString, 5) \
  M(Subserie, QString, 5) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoDocumentoAnulacao, 1) \
  M(Valor, ::soap::TXSDecimal*, 1)
SOAP_CLASS(CTeSubstituicao2, ::soap::TRemotable, EmbarcadorCTe_CTeSubstituicao2)
SOAP_ELEMENT_CLASS(CTeSubstituicao, CTeSubstituicao2)

#define EmbarcadorCTe_DocumentoAnterior2(M) \
  M(ChaveAcesso, QString, 5) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5)
SOAP_CLASS(DocumentoAnterior2, ::soap::TRemotable, EmbarcadorCTe_DocumentoAnterior2)
SOAP_ELEMENT_CLASS(DocumentoAnterior, DocumentoAnterior2)

#define EmbarcadorCTe_DocumentoAnteriorPapel2(M) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Numero, QString, 5) \
  M(Serie, QString, 5) \
  M(TipoDocumentoTransportaAnteriorPapel, QString, 5)
SOAP_CLASS(DocumentoAnteriorPapel2, ::soap::TRemotable, EmbarcadorCTe_DocumentoAnteriorPapel2)
SOAP_ELEMENT_CLASS(DocumentoAnteriorPapel, DocumentoAnteriorPapel2)

#define EmbarcadorCTe_Duplicata2(M) \
  M(DataDuplicata, ::soap::TXSDateTime*, 1) \
  M(Parcela, std::int32_t, 1) \
  M(ValorDuplicata, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Duplicata2, ::soap::TRemotable, EmbarcadorCTe_Duplicata2)
SOAP_ELEMENT_CLASS(Duplicata, Duplicata2)

#define EmbarcadorCTe_InformacaoCarga2(M) \
  M(CaracteristicaServico, QString, 5) \
  M(CaracteristicaTransporte, QString, 5) \
  M(Container, QString, 5) \
  M(DataEntregaContainer, ::soap::TXSDateTime*, 1) \
  M(NumeroLacreContainer, QString, 5) \
  M(OutrasCaracteristicas, QString, 5) \
  M(ProdutoPredominante, QString, 5) \
  M(ValorCargaAverbacao, ::soap::TXSDecimal*, 1) \
  M(ValorTotalCarga, ::soap::TXSDecimal*, 1)
SOAP_CLASS(InformacaoCarga2, ::soap::TRemotable, EmbarcadorCTe_InformacaoCarga2)
SOAP_ELEMENT_CLASS(InformacaoCarga, InformacaoCarga2)

#define EmbarcadorCTe_InformacaoModal2(M) \
  M(CodigoDocumentacaoPortoDestino, QString, 5) \
  M(CodigoDocumentacaoPortoOrigem, QString, 5) \
  M(CodigoDocumentacaoPortoPassagemCinco, QString, 5) \
  M(CodigoDocumentacaoPortoPassagemDois, QString, 5) \
  M(CodigoDocumentacaoPortoPassagemQuatro, QString, 5) \
  M(CodigoDocumentacaoPortoPassagemTres, QString, 5) \
  M(CodigoDocumentacaoPortoPassagemUm, QString, 5) \
  M(CodigoDocumentacaoTerminalDestino, QString, 5) \
  M(CodigoDocumentacaoTerminalOrigem, QString, 5) \
  M(DescricaoCarrier, QString, 5) \
  M(DescricaoViagem, QString, 5) \
  M(NumeroBooking, QString, 5) \
  M(NumeroControle, QString, 5) \
  M(OcorreuSinistroAvaria, bool, 1) \
  M(PortoDestino, std::int32_t, 1) \
  M(PortoOrigem, std::int32_t, 1) \
  M(PortoPassagemCinco, std::int32_t, 1) \
  M(PortoPassagemDois, std::int32_t, 1) \
  M(PortoPassagemQuatro, std::int32_t, 1) \
  M(PortoPassagemTres, std::int32_t, 1) \
  M(PortoPassagemUm, std::int32_t, 1) \
  M(TerminalDestino, std::int32_t, 1) \
  M(TerminalOrigem, std::int32_t, 1) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, 1) \
  M(Viagem, std::int32_t, 1)
SOAP_CLASS(InformacaoModal2, ::soap::TRemotable, EmbarcadorCTe_InformacaoModal2)
SOAP_ELEMENT_CLASS(InformacaoModal, InformacaoModal2)

#define EmbarcadorCTe_ModalAereo2(M) \
  M(ClasseTarifa, QString, 5) \
  M(CodigoTarifa, QString, 5) \
  M(DataPrevistaEntrega, ::soap::TXSDateTime*, 1) \
  M(Dimensao, QString, 5) \
  M(Manuseios, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAereoManuseio, 5) \
  M(NumeroMinuta, std::int64_t, 5) \
  M(NumeroOperacionalConhecimentoAereo, std::int64_t, 5) \
  M(ValorTarifa, ::soap::TXSDecimal*, 5)
SOAP_CLASS(ModalAereo2, ::soap::TRemotable, EmbarcadorCTe_ModalAereo2)
SOAP_ELEMENT_CLASS(ModalAereo, ModalAereo2)

#define EmbarcadorCTe_ModalAereoManuseio2(M) \
  M(InformacaoManuseio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio, 1)
SOAP_CLASS(ModalAereoManuseio2, ::soap::TRemotable, EmbarcadorCTe_ModalAereoManuseio2)
SOAP_ELEMENT_CLASS(ModalAereoManuseio, ModalAereoManuseio2)

#define EmbarcadorCTe_ModalAquaviario2(M) \
  M(Balsas, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioBalsa, 5) \
  M(Direcao, QString, 5) \
  M(Navio, std::int32_t, 1) \
  M(NumeroViagem, QString, 5) \
  M(ValorAdicionalAfrmm, ::soap::TXSDecimal*, 5) \
  M(ValorPrestacaoAfrmm, ::soap::TXSDecimal*, 5)
SOAP_CLASS(ModalAquaviario2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviario2)
SOAP_ELEMENT_CLASS(ModalAquaviario, ModalAquaviario2)

#define EmbarcadorCTe_ModalAquaviarioBalsa2(M) \
  M(Balsa, QString, 5)
SOAP_CLASS(ModalAquaviarioBalsa2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioBalsa2)
SOAP_ELEMENT_CLASS(ModalAquaviarioBalsa, ModalAquaviarioBalsa2)

#define EmbarcadorCTe_ModalAquaviarioContainer2(M) \
  M(Container, std::int32_t, 1) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioContainerDocumento, 5) \
  M(Lacre1, QString, 5) \
  M(Lacre2, QString, 5) \
  M(Lacre3, QString, 5) \
  M(NumeroContainer, QString, 5)
SOAP_CLASS(ModalAquaviarioContainer2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioContainer2)
SOAP_ELEMENT_CLASS(ModalAquaviarioContainer, ModalAquaviarioContainer2)

#define EmbarcadorCTe_ModalAquaviarioContainerDocumento2(M) \
  M(Chave, QString, 5) \
  M(Numero, QString, 5) \
  M(Serie, QString, 5) \
  M(TipoDocumento, ::transport::Dominio::Enumeradores::TipoDocumentoCTe, 1) \
  M(UnidadeMedidaRateada, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ModalAquaviarioContainerDocumento2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioContainerDocumento2)
SOAP_ELEMENT_CLASS(ModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2)

#define EmbarcadorCTe_ModalDutoviario2(M) \
  M(DataFimPrestacaoServico, ::soap::TXSDateTime*, 5) \
  M(DataInicioPrestacaoServico, ::soap::TXSDateTime*, 5) \
  M(ValorTarifa, ::soap::TXSDecimal*, 5)
SOAP_CLASS(ModalDutoviario2, ::soap::TRemotable, EmbarcadorCTe_ModalDutoviario2)
SOAP_ELEMENT_CLASS(ModalDutoviario, ModalDutoviario2)

#define EmbarcadorCTe_ModalFerroviario2(M) \
  M(ChaveCTeFerroviaOrigem, QString, 5) \
  M(FerroviaEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel, 5) \
  M(Ferrovias, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalFerroviarioFerrovia, 5) \
  M(NumeroFluxoFerroviario, QString, 5) \
  M(ResponsavelFaturamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel, 5) \
  M(TipoTrafego, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego, 1) \
  M(ValorFrete, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ModalFerroviario2, ::soap::TRemotable, EmbarcadorCTe_ModalFerroviario2)
SOAP_ELEMENT_CLASS(ModalFerroviario, ModalFerroviario2)

#define EmbarcadorCTe_ModalFerroviarioFerrovia2(M) \
  M(Ferrovia, double, 1)
SOAP_CLASS(ModalFerroviarioFerrovia2, ::soap::TRemotable, EmbarcadorCTe_ModalFerroviarioFerrovia2)
SOAP_ELEMENT_CLASS(ModalFerroviarioFerrovia, ModalFerroviarioFerrovia2)

#define EmbarcadorCTe_ModalMultimodal2(M) \
  M(Containers, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalMultimodalContainer, 5) \
  M(IndicadorNegociavel, ::transport::Dominio::Enumeradores::OpcaoSimNao, 5) \
  M(NumeroCOTM, QString, 5)
SOAP_CLASS(ModalMultimodal2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodal2)
SOAP_ELEMENT_CLASS(ModalMultimodal, ModalMultimodal2)

#define EmbarcadorCTe_ModalMultimodalContainer2(M) \
  M(Container, std::int32_t, 1) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalMultimodalContainerDocumento, 5) \
  M(Lacre1, QString, 5) \
  M(Lacre2, QString, 5) \
  M(Lacre3, QString, 5)
SOAP_CLASS(ModalMultimodalContainer2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodalContainer2)
SOAP_ELEMENT_CLASS(ModalMultimodalContainer, ModalMultimodalContainer2)

#define EmbarcadorCTe_ModalMultimodalContainerDocumento2(M) \
  M(Chave, QString, 5) \
  M(Numero, QString, 5) \
  M(Serie, QString, 5) \
  M(TipoDocumento, ::transport::Dominio::Enumeradores::TipoDocumentoCTe, 1) \
  M(UnidadeMedidaRateada, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ModalMultimodalContainerDocumento2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodalContainerDocumento2)
SOAP_ELEMENT_CLASS(ModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2)

#define EmbarcadorCTe_ModalRodoviario2(M) \
  M(CIOT, QString, 5) \
  M(DataEntrega, QString, 5) \
  M(Lotacao, bool, 1) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::ArrayOfMotorista3, 5) \
  M(RNTRC, QString, 5) \
  M(Veiculos, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfVeiculo2, 5)
SOAP_CLASS(ModalRodoviario2, ::soap::TRemotable, EmbarcadorCTe_ModalRodoviario2)
SOAP_ELEMENT_CLASS(ModalRodoviario, ModalRodoviario2)

#define EmbarcadorCTe_NFe2(M) \
  M(CFOP, QString, 5) \
  M(Chave, QString, 5) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(NCMPredominante, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroControleCliente, QString, 5) \
  M(NumeroPedido, QString, 5) \
  M(NumeroReferenciaEDI, QString, 5) \
  M(NumeroRomaneio, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(Peso, ::soap::TXSDecimal*, 1) \
  M(PesoCubado, ::soap::TXSDecimal*, 1) \
  M(Protocolo, QString, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Valor, ::soap::TXSDecimal*, 1) \
  M(Volumes, ::soap::TXSDecimal*, 1)
SOAP_CLASS(NFe2, ::soap::TRemotable, EmbarcadorCTe_NFe2)
SOAP_ELEMENT_CLASS(NFe, NFe2)

#define EmbarcadorCTe_NotaFiscal6(M) \
  M(BaseCalculoICMS, ::soap::TXSDecimal*, 1) \
  M(BaseCalculoICMSST, ::soap::TXSDecimal*, 1) \
  M(CFOP, QString, 5) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(ModeloNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal, 1) \
  M(NCMPredominante, QString, 5) \
  M(Numero, QString, 5) \
  M(NumeroControleCliente, QString, 5) \
  M(NumeroReferenciaEDI, QString, 5) \
  M(PIN, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(Peso, ::soap::TXSDecimal*, 1) \
  M(Serie, QString, 5) \
  M(Valor, ::soap::TXSDecimal*, 1) \
  M(ValorICMS, ::soap::TXSDecimal*, 1) \
  M(ValorICMSST, ::soap::TXSDecimal*, 1) \
  M(ValorProdutos, ::soap::TXSDecimal*, 1)
SOAP_CLASS(NotaFiscal6, ::soap::TRemotable, EmbarcadorCTe_NotaFiscal6)
SOAP_ELEMENT_CLASS(NotaFiscal3, NotaFiscal6)

#define EmbarcadorCTe_Observacao3(M) \
  M(Campo, QString, 5) \
  M(Texto, QString, 5)
SOAP_CLASS(Observacao3, ::soap::TRemotable, EmbarcadorCTe_Observacao3)
SOAP_ELEMENT_CLASS(Observacao2, Observacao3)

#define EmbarcadorCTe_OutroDocumento2(M) \
  M(CFOP, QString, 5) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(Descricao, QString, 5) \
  M(NCMPredominante, QString, 5) \
  M(Numero, QString, 5) \
  M(NumeroControleCliente, QString, 5) \
  M(NumeroReferenciaEDI, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(Peso, ::soap::TXSDecimal*, 1) \
  M(Tipo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento, 1) \
  M(Valor, ::soap::TXSDecimal*, 1)
SOAP_CLASS(OutroDocumento2, ::soap::TRemotable, EmbarcadorCTe_OutroDocumento2)
SOAP_ELEMENT_CLASS(OutroDocumento, OutroDocumento2)

#define EmbarcadorCTe_ProdutoPerigoso2(M) \
  M(ClasseRisco, QString, 5) \
  M(Grupo, QString, 5) \
  M(NomeApropriado, QString, 5) \
  M(NumeroONU, std::int32_t, 1) \
  M(PontoFulgor, QString, 5) \
  M(Quantidade, QString, 5) \
  M(QuantidadeTotal, ::soap::TXSDecimal*, 5) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo, 5) \
  M(Volumes, QString, 5)
SOAP_CLASS(ProdutoPerigoso2, ::soap::TRemotable, EmbarcadorCTe_ProdutoPerigoso2)
SOAP_ELEMENT_CLASS(ProdutoPerigoso, ProdutoPerigoso2)

#define EmbarcadorCTe_QuantidadeCarga2(M) \
  M(Medida, QString, 5) \
  M(Quantidade, ::soap::TXSDecimal*, 1) \
  M(Unidade, ::transport::Dominio::Enumeradores::UnidadeMedida2, 1) \
  M(UnidadeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida3*, 5)
SOAP_CLASS(QuantidadeCarga2, ::soap::TRemotable, EmbarcadorCTe_QuantidadeCarga2)
SOAP_ELEMENT_CLASS(QuantidadeCarga, QuantidadeCarga2)

#define EmbarcadorCTe_Seguro2(M) \
  M(Apolice, QString, 5) \
  M(Averbacao, QString, 5) \
  M(CNPJSeguradora, QString, 5) \
  M(ResponsavelSeguro, ::transport::Dominio::Enumeradores::TipoSeguro, 1) \
  M(Seguradora, QString, 5) \
  M(Valor, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Seguro2, ::soap::TRemotable, EmbarcadorCTe_Seguro2)
SOAP_ELEMENT_CLASS(Seguro, Seguro2)

#define EmbarcadorCTe_UnidadeMedida3(M) \
  M(Codigo, std::int32_t, 1) \
  M(Descricao, QString, 5)
SOAP_CLASS(UnidadeMedida3, ::soap::TRemotable, EmbarcadorCTe_UnidadeMedida3)
SOAP_ELEMENT_CLASS(UnidadeMedida, UnidadeMedida3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

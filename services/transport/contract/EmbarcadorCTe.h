/*
 * Declares the records of Dominio.ObjetosDeValor.Embarcador.CTe and the soapTypes list of their
 * descriptors. Each record is a member-list macro, a SOAP_CLASS on ::soap::TRemotable and a
 * SOAP_ELEMENT_CLASS, and the .cpp binds both classes to one wire name. CTe3, the largest, reaches
 * most other records of the namespace: by pointer for single values and through ArrayOf types for
 * repeated ones. CTe3 and the sub-records also refer to records of Pessoas, Frete, Frota and
 * Dominio.ObjetosDeValor, which are named through Fwd headers. Enumeration members are held by
 * value, and their two headers are included whole.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.CTe.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

// Members sort in ordinal order of their names (CFOP, CTeAnulacao, then Chave, since uppercase
// sorts before lowercase), so a new member goes where its name sorts. Flags are set per member,
// not by type. DataCancelamento and DataEmissao are both TXSDateTime pointers, yet only
// DataCancelamento is Nillable. PesoTotal is a TXSDecimal pointer with Optional alone, and
// IndicadorIETomador is the one enumeration member here marked Nillable. Emitente points to a
// Pessoas Empresa3, while the other party members point to Pessoa2. ObservacoesContribuinte and
// ObservacoesFisco share ArrayOfObservacao, while ObservacoesGeral holds a single Observacao3.
#define EmbarcadorCTe_CTe3(M) \
  M(CFOP, std::int32_t, soap::opt::Optional) \
  M(CTeAnulacao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CTeComplementar, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CTeSubstituicao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTEReferenciado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTeComplementado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDuplicado, std::int32_t, soap::opt::Optional) \
  M(Containers, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioContainer, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCancelamento, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DetalhesRetira, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentosAnteriores, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfDocumentoAnterior, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentosAnterioresDePapel, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfDocumentoAnteriorPapel, soap::opt::Optional | soap::opt::Nillable) \
  M(Duplicata, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IndicadorGlobalizado, ::transport::Dominio::Enumeradores::OpcaoSimNao, soap::opt::Optional) \
  M(IndicadorIETomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacaoAdicionalContribuinte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacaoAdicionalFisco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga2*, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacaoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal2*, soap::opt::Optional | soap::opt::Nillable) \
  M(LocalidadeFimPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(LocalidadeInicioPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(MensagemRetornoSefaz, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalAereo, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalAquaviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalDutoviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalFerroviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalRodoviario, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NFEs, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfNFe, soap::opt::Optional | soap::opt::Nillable) \
  M(NaturezaOP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfNotaFiscal3, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroRomaneio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacoesContribuinte, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfObservacao, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacoesFisco, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfObservacao, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacoesGeral, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao3*, soap::opt::Optional | soap::opt::Nillable) \
  M(OutrosDocumentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfOutroDocumento, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ProdutosPerigosos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfProdutoPerigoso, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCancelamentoInutilizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadesCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfQuantidadeCarga, soap::opt::Optional | soap::opt::Nillable) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Retira, bool, soap::opt::Optional) \
  M(Seguros, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfSeguro, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoCTeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz, soap::opt::Optional) \
  M(TipoAmbiente, ::transport::Dominio::Enumeradores::TipoAmbiente, soap::opt::Optional) \
  M(TipoCTE, ::transport::Dominio::Enumeradores::TipoCTE, soap::opt::Optional) \
  M(TipoImpressao, ::transport::Dominio::Enumeradores::TipoImpressao, soap::opt::Optional) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, soap::opt::Optional) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, soap::opt::Optional) \
  M(TipoServico, ::transport::Dominio::Enumeradores::TipoServico, soap::opt::Optional) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, soap::opt::Optional) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Versao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Xml, QString, soap::opt::Optional | soap::opt::Nillable)
// SOAP_CLASS declares CTe3 from the list above with ::soap::TRemotable as base, and
// SOAP_ELEMENT_CLASS ties CTe2 to it. Every record below repeats the pair, and the suffixes need
// not match, as with NotaFiscal6 and NotaFiscal3. Some scalar members below carry Nillable:
// ModalAereo2's int64 members, and enum members in ModalFerroviario2, ModalMultimodal2 and
// ProdutoPerigoso2. The two container-document records have identical member lists, and the two
// container records differ only by NumeroContainer and their Documentos array type. Each is still
// its own type, so changing one leaves the other as it was. QuantidadeCarga2 holds both the
// UnidadeMedida2 enumeration and a pointer to UnidadeMedida3.
SOAP_CLASS(CTe3, ::soap::TRemotable, EmbarcadorCTe_CTe3)
SOAP_ELEMENT_CLASS(CTe2, CTe3)

#define EmbarcadorCTe_CTeAnulacao2(M) \
  M(ChaveCTeAnulado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAnulacao, ::soap::TXSDateTime*, soap::opt::Optional)
SOAP_CLASS(CTeAnulacao2, ::soap::TRemotable, EmbarcadorCTe_CTeAnulacao2)
SOAP_ELEMENT_CLASS(CTeAnulacao, CTeAnulacao2)

#define EmbarcadorCTe_CTeComplementar2(M) \
  M(ChaveCTeComplementado, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CTeComplementar2, ::soap::TRemotable, EmbarcadorCTe_CTeComplementar2)
SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar2)

#define EmbarcadorCTe_CTeSubstituicao2(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTeSubstituido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ContribuinteICMS, ::transport::Dominio::Enumeradores::OpcaoSimNao, soap::opt::Optional) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Emitente, double, soap::opt::Optional) \
  M(ModeloDocumentoFiscal, std::int32_t, soap::opt::Optional) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Subserie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoDocumentoAnulacao, soap::opt::Optional) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(CTeSubstituicao2, ::soap::TRemotable, EmbarcadorCTe_CTeSubstituicao2)
SOAP_ELEMENT_CLASS(CTeSubstituicao, CTeSubstituicao2)

#define EmbarcadorCTe_DocumentoAnterior2(M) \
  M(ChaveAcesso, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DocumentoAnterior2, ::soap::TRemotable, EmbarcadorCTe_DocumentoAnterior2)
SOAP_ELEMENT_CLASS(DocumentoAnterior, DocumentoAnterior2)

#define EmbarcadorCTe_DocumentoAnteriorPapel2(M) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumentoTransportaAnteriorPapel, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DocumentoAnteriorPapel2, ::soap::TRemotable, EmbarcadorCTe_DocumentoAnteriorPapel2)
SOAP_ELEMENT_CLASS(DocumentoAnteriorPapel, DocumentoAnteriorPapel2)

#define EmbarcadorCTe_Duplicata2(M) \
  M(DataDuplicata, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Parcela, std::int32_t, soap::opt::Optional) \
  M(ValorDuplicata, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Duplicata2, ::soap::TRemotable, EmbarcadorCTe_Duplicata2)
SOAP_ELEMENT_CLASS(Duplicata, Duplicata2)

#define EmbarcadorCTe_InformacaoCarga2(M) \
  M(CaracteristicaServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CaracteristicaTransporte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Container, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEntregaContainer, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(NumeroLacreContainer, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OutrasCaracteristicas, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutoPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorCargaAverbacao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalCarga, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(InformacaoCarga2, ::soap::TRemotable, EmbarcadorCTe_InformacaoCarga2)
SOAP_ELEMENT_CLASS(InformacaoCarga, InformacaoCarga2)

#define EmbarcadorCTe_InformacaoModal2(M) \
  M(CodigoDocumentacaoPortoDestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoPassagemCinco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoPassagemDois, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoPassagemQuatro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoPassagemTres, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoPortoPassagemUm, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoTerminalDestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentacaoTerminalOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoCarrier, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControle, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OcorreuSinistroAvaria, bool, soap::opt::Optional) \
  M(PortoDestino, std::int32_t, soap::opt::Optional) \
  M(PortoOrigem, std::int32_t, soap::opt::Optional) \
  M(PortoPassagemCinco, std::int32_t, soap::opt::Optional) \
  M(PortoPassagemDois, std::int32_t, soap::opt::Optional) \
  M(PortoPassagemQuatro, std::int32_t, soap::opt::Optional) \
  M(PortoPassagemTres, std::int32_t, soap::opt::Optional) \
  M(PortoPassagemUm, std::int32_t, soap::opt::Optional) \
  M(TerminalDestino, std::int32_t, soap::opt::Optional) \
  M(TerminalOrigem, std::int32_t, soap::opt::Optional) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, soap::opt::Optional) \
  M(Viagem, std::int32_t, soap::opt::Optional)
SOAP_CLASS(InformacaoModal2, ::soap::TRemotable, EmbarcadorCTe_InformacaoModal2)
SOAP_ELEMENT_CLASS(InformacaoModal, InformacaoModal2)

#define EmbarcadorCTe_ModalAereo2(M) \
  M(ClasseTarifa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoTarifa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevistaEntrega, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Dimensao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Manuseios, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAereoManuseio, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroMinuta, std::int64_t, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOperacionalConhecimentoAereo, std::int64_t, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorTarifa, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalAereo2, ::soap::TRemotable, EmbarcadorCTe_ModalAereo2)
SOAP_ELEMENT_CLASS(ModalAereo, ModalAereo2)

#define EmbarcadorCTe_ModalAereoManuseio2(M) \
  M(InformacaoManuseio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio, soap::opt::Optional)
SOAP_CLASS(ModalAereoManuseio2, ::soap::TRemotable, EmbarcadorCTe_ModalAereoManuseio2)
SOAP_ELEMENT_CLASS(ModalAereoManuseio, ModalAereoManuseio2)

#define EmbarcadorCTe_ModalAquaviario2(M) \
  M(Balsas, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioBalsa, soap::opt::Optional | soap::opt::Nillable) \
  M(Direcao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Navio, std::int32_t, soap::opt::Optional) \
  M(NumeroViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorAdicionalAfrmm, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorPrestacaoAfrmm, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalAquaviario2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviario2)
SOAP_ELEMENT_CLASS(ModalAquaviario, ModalAquaviario2)

#define EmbarcadorCTe_ModalAquaviarioBalsa2(M) \
  M(Balsa, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalAquaviarioBalsa2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioBalsa2)
SOAP_ELEMENT_CLASS(ModalAquaviarioBalsa, ModalAquaviarioBalsa2)

#define EmbarcadorCTe_ModalAquaviarioContainer2(M) \
  M(Container, std::int32_t, soap::opt::Optional) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalAquaviarioContainerDocumento, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroContainer, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalAquaviarioContainer2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioContainer2)
SOAP_ELEMENT_CLASS(ModalAquaviarioContainer, ModalAquaviarioContainer2)

#define EmbarcadorCTe_ModalAquaviarioContainerDocumento2(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumento, ::transport::Dominio::Enumeradores::TipoDocumentoCTe, soap::opt::Optional) \
  M(UnidadeMedidaRateada, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ModalAquaviarioContainerDocumento2, ::soap::TRemotable, EmbarcadorCTe_ModalAquaviarioContainerDocumento2)
SOAP_ELEMENT_CLASS(ModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento2)

#define EmbarcadorCTe_ModalDutoviario2(M) \
  M(DataFimPrestacaoServico, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicioPrestacaoServico, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorTarifa, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalDutoviario2, ::soap::TRemotable, EmbarcadorCTe_ModalDutoviario2)
SOAP_ELEMENT_CLASS(ModalDutoviario, ModalDutoviario2)

#define EmbarcadorCTe_ModalFerroviario2(M) \
  M(ChaveCTeFerroviaOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FerroviaEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel, soap::opt::Optional | soap::opt::Nillable) \
  M(Ferrovias, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalFerroviarioFerrovia, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFluxoFerroviario, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ResponsavelFaturamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoTrafego, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego, soap::opt::Optional) \
  M(ValorFrete, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ModalFerroviario2, ::soap::TRemotable, EmbarcadorCTe_ModalFerroviario2)
SOAP_ELEMENT_CLASS(ModalFerroviario, ModalFerroviario2)

#define EmbarcadorCTe_ModalFerroviarioFerrovia2(M) \
  M(Ferrovia, double, soap::opt::Optional)
SOAP_CLASS(ModalFerroviarioFerrovia2, ::soap::TRemotable, EmbarcadorCTe_ModalFerroviarioFerrovia2)
SOAP_ELEMENT_CLASS(ModalFerroviarioFerrovia, ModalFerroviarioFerrovia2)

#define EmbarcadorCTe_ModalMultimodal2(M) \
  M(Containers, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalMultimodalContainer, soap::opt::Optional | soap::opt::Nillable) \
  M(IndicadorNegociavel, ::transport::Dominio::Enumeradores::OpcaoSimNao, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCOTM, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalMultimodal2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodal2)
SOAP_ELEMENT_CLASS(ModalMultimodal, ModalMultimodal2)

#define EmbarcadorCTe_ModalMultimodalContainer2(M) \
  M(Container, std::int32_t, soap::opt::Optional) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfModalMultimodalContainerDocumento, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre3, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalMultimodalContainer2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodalContainer2)
SOAP_ELEMENT_CLASS(ModalMultimodalContainer, ModalMultimodalContainer2)

#define EmbarcadorCTe_ModalMultimodalContainerDocumento2(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumento, ::transport::Dominio::Enumeradores::TipoDocumentoCTe, soap::opt::Optional) \
  M(UnidadeMedidaRateada, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ModalMultimodalContainerDocumento2, ::soap::TRemotable, EmbarcadorCTe_ModalMultimodalContainerDocumento2)
SOAP_ELEMENT_CLASS(ModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento2)

#define EmbarcadorCTe_ModalRodoviario2(M) \
  M(CIOT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lotacao, bool, soap::opt::Optional) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::ArrayOfMotorista3, soap::opt::Optional | soap::opt::Nillable) \
  M(RNTRC, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculos, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfVeiculo2, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ModalRodoviario2, ::soap::TRemotable, EmbarcadorCTe_ModalRodoviario2)
SOAP_ELEMENT_CLASS(ModalRodoviario, ModalRodoviario2)

#define EmbarcadorCTe_NFe2(M) \
  M(CFOP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroControleCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroRomaneio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoCubado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Protocolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Volumes, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(NFe2, ::soap::TRemotable, EmbarcadorCTe_NFe2)
SOAP_ELEMENT_CLASS(NFe, NFe2)

#define EmbarcadorCTe_NotaFiscal6(M) \
  M(BaseCalculoICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(BaseCalculoICMSST, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CFOP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(ModeloNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal, soap::opt::Optional) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PIN, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorICMSST, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorProdutos, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(NotaFiscal6, ::soap::TRemotable, EmbarcadorCTe_NotaFiscal6)
SOAP_ELEMENT_CLASS(NotaFiscal3, NotaFiscal6)

#define EmbarcadorCTe_Observacao3(M) \
  M(Campo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Texto, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Observacao3, ::soap::TRemotable, EmbarcadorCTe_Observacao3)
SOAP_ELEMENT_CLASS(Observacao2, Observacao3)

#define EmbarcadorCTe_OutroDocumento2(M) \
  M(CFOP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Tipo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento, soap::opt::Optional) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(OutroDocumento2, ::soap::TRemotable, EmbarcadorCTe_OutroDocumento2)
SOAP_ELEMENT_CLASS(OutroDocumento, OutroDocumento2)

#define EmbarcadorCTe_ProdutoPerigoso2(M) \
  M(ClasseRisco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Grupo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeApropriado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroONU, std::int32_t, soap::opt::Optional) \
  M(PontoFulgor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Quantidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeTotal, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo, soap::opt::Optional | soap::opt::Nillable) \
  M(Volumes, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ProdutoPerigoso2, ::soap::TRemotable, EmbarcadorCTe_ProdutoPerigoso2)
SOAP_ELEMENT_CLASS(ProdutoPerigoso, ProdutoPerigoso2)

#define EmbarcadorCTe_QuantidadeCarga2(M) \
  M(Medida, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Quantidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Unidade, ::transport::Dominio::Enumeradores::UnidadeMedida2, soap::opt::Optional) \
  M(UnidadeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida3*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(QuantidadeCarga2, ::soap::TRemotable, EmbarcadorCTe_QuantidadeCarga2)
SOAP_ELEMENT_CLASS(QuantidadeCarga, QuantidadeCarga2)

#define EmbarcadorCTe_Seguro2(M) \
  M(Apolice, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Averbacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJSeguradora, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ResponsavelSeguro, ::transport::Dominio::Enumeradores::TipoSeguro, soap::opt::Optional) \
  M(Seguradora, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Seguro2, ::soap::TRemotable, EmbarcadorCTe_Seguro2)
SOAP_ELEMENT_CLASS(Seguro, Seguro2)

#define EmbarcadorCTe_UnidadeMedida3(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(UnidadeMedida3, ::soap::TRemotable, EmbarcadorCTe_UnidadeMedida3)
SOAP_ELEMENT_CLASS(UnidadeMedida, UnidadeMedida3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

/*
 * Declares the NFe invoice records as X-macro member lists, which SOAP_CLASS expands on
 * ::soap::TRemotable and pairs with element classes. NotaFiscal5 is the hub. It points to this
 * namespace's Canhoto2 and NotaFiscalContabilizacao2 and holds an ArrayOfVolume whose items are
 * named "Volume". It also reaches into other namespaces: Pessoas::Pessoa2 and Empresa3 for the
 * parties, Pedido::ArrayOfProduto, Carga containers and cargo type, and a Frota::Veiculo4 that can
 * itself nest trailers and equipment. Those namespaces come in through their Fwd headers,
 * enumerations are included in full, and the .cpp collects all types in soapTypes.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.NFe.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

// Entries follow byte-wise name order, so CFOPPredominante precedes Canhoto and PINSuframa
// precedes PesoAferido; a new member goes at its place in that order. Amounts, weights and rates
// are TXSDecimal pointers flagged Optional only, while strings, record pointers and arrays add
// Nillable. ClassificacaoNFe is the one enumeration in NotaFiscal5 that also carries Nillable.
// Dates such as DataEmissao and DataPrevisao are held as strings. Numero and Protocolo are 32-bit
// integers, while Chave and Serie are strings.
#define EmbarcadorNFe_NotaFiscal5(M) \
  M(AliquotaICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(BaseCalculoICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(BaseCalculoST, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CFOPPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Canhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ClassificacaoNFe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Contabilizacao, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Containeres, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfContainer, soap::opt::Optional | soap::opt::Nillable) \
  M(Cubagem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoDT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataHoraCriacaoEmbrcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoMercadoria, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentoRecebidoViaNOTFIS, bool, soap::opt::Optional) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(GrauRisco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IBGEInicioPrestacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacoesComplementares, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(KMRota, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(MasterBL, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MetroCubico, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ModalidadeFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete, soap::opt::Optional) \
  M(Modelo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicular, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NaturezaOP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroCanhoto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroDT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroDocumentoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOutroDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroRomaneio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroSolicitacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTransporte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObsPlaca, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObsTransporte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoAferido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoBruto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoMiligrama, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(QuantidadePallets, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Rota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoNFeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz, soap::opt::Optional) \
  M(SubRota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDeCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacaoNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal, soap::opt::Optional) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Ultimos7DigitosNumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorCOFINS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorComponenteAdValorem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorComponenteAdicionalEntrega, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorComponenteDescarga, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorComponenteFreteCrossDocking, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorComponentePedagio, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorDesconto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIPI, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorImpostoImportacao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorOutros, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorPIS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorST, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorSeguro, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalProdutos, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Volumes, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfVolume, soap::opt::Optional | soap::opt::Nillable) \
  M(VolumesTotal, ::soap::TXSDecimal*, soap::opt::Optional)
// NotaFiscal5 carries the members and NotaFiscal2 is its element class; the .cpp binds both to
// "NotaFiscal". Among the records below, Lote2 keeps DataFabricacao and DataValidade as
// TXSDateTime pointers, unlike the string dates of the other NFe records. Canhoto2 repeats a
// 32-bit Protocolo as NotaFiscal5 does. Volume2 counts with a 32-bit Quantidade next to decimal
// weights.
SOAP_CLASS(NotaFiscal5, ::soap::TRemotable, EmbarcadorNFe_NotaFiscal5)
SOAP_ELEMENT_CLASS(NotaFiscal2, NotaFiscal5)

#define EmbarcadorNFe_Canhoto2(M) \
  M(ChaveAcesso, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEntregaNota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEnvioCanhoto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ImagemCanhotoBase64, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Latitude, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Longitude, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeImagemCanhoto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(SituacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto, soap::opt::Optional) \
  M(SituacaoDigitalizacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto, soap::opt::Optional) \
  M(TipoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto, soap::opt::Optional)
SOAP_CLASS(Canhoto2, ::soap::TRemotable, EmbarcadorNFe_Canhoto2)
SOAP_ELEMENT_CLASS(Canhoto, Canhoto2)

#define EmbarcadorNFe_Lote2(M) \
  M(DataFabricacao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(DataValidade, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(NumeroLote, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeLote, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Lote2, ::soap::TRemotable, EmbarcadorNFe_Lote2)
SOAP_ELEMENT_CLASS(Lote, Lote2)

#define EmbarcadorNFe_NotaFiscalContabilizacao2(M) \
  M(CFOPEntrada, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CalcularPisCofins, bool, soap::opt::Optional) \
  M(CodigoEmpresa, std::int32_t, soap::opt::Optional) \
  M(CodigoTransacaoRecebimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoUnicoNF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ContaTransacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataContabilizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataOrdemVenda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRecebimentoFisico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Especie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EstruturaVenda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ItemFrete, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeEmpresa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroRecebimento, std::int32_t, soap::opt::Optional) \
  M(OrdemVenda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ReversaoRecebimento, bool, soap::opt::Optional) \
  M(TransacaoRecebimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UC, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(NotaFiscalContabilizacao2, ::soap::TRemotable, EmbarcadorNFe_NotaFiscalContabilizacao2)
SOAP_ELEMENT_CLASS(NotaFiscalContabilizacao, NotaFiscalContabilizacao2)

#define EmbarcadorNFe_Volume2(M) \
  M(Especie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MarcaVolume, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numeracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoBruto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Quantidade, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Volume2, ::soap::TRemotable, EmbarcadorNFe_Volume2)
SOAP_ELEMENT_CLASS(Volume, Volume2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe

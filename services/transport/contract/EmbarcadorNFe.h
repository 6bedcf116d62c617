#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.NFe.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

#define EmbarcadorNFe_NotaFiscal5(M) \
  M(AliquotaICMS, ::soap::TXSDecimal*, 1) \
  M(BaseCalculoICMS, ::soap::TXSDecimal*, 1) \
  M(BaseCalculoST, ::soap::TXSDecimal*, 1) \
  M(CFOPPredominante, QString, 5) \
  M(Canhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto2*, 5) \
  M(Chave, QString, 5) \
  M(ChaveCTe, QString, 5) \
  M(ClassificacaoNFe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe, 5) \
  M(CodigoIntegracaoCliente, QString, 5) \
  M(CodigoProduto, QString, 5) \
  M(Contabilizacao, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao2*, 5) \
  M(Containeres, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfContainer, 5) \
  M(Cubagem, ::soap::TXSDecimal*, 1) \
  M(DataEmissao, QString, 5) \
  M(DataEmissaoDT, QString, 5) \
  M(DataHoraCriacaoEmbrcador, QString, 5) \
  M(DataPrevisao, QString, 5) \
  M(DescricaoMercadoria, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(DocumentoRecebidoViaNOTFIS, bool, 1) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(GrauRisco, QString, 5) \
  M(IBGEInicioPrestacao, QString, 5) \
  M(InformacoesComplementares, QString, 5) \
  M(KMRota, ::soap::TXSDecimal*, 1) \
  M(MasterBL, QString, 5) \
  M(MetroCubico, ::soap::TXSDecimal*, 1) \
  M(ModalidadeFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete, 1) \
  M(Modelo, QString, 5) \
  M(ModeloVeicular, QString, 5) \
  M(NCMPredominante, QString, 5) \
  M(NaturezaOP, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroCanhoto, QString, 5) \
  M(NumeroCarregamento, QString, 5) \
  M(NumeroControleCliente, QString, 5) \
  M(NumeroDT, QString, 5) \
  M(NumeroDocumentoEmbarcador, QString, 5) \
  M(NumeroOutroDocumento, QString, 5) \
  M(NumeroPedido, QString, 5) \
  M(NumeroReferenciaEDI, QString, 5) \
  M(NumeroRomaneio, QString, 5) \
  M(NumeroSolicitacao, QString, 5) \
  M(NumeroTransporte, QString, 5) \
  M(ObsPlaca, QString, 5) \
  M(ObsTransporte, QString, 5) \
  M(Observacao, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(PesoAferido, ::soap::TXSDecimal*, 1) \
  M(PesoBruto, ::soap::TXSDecimal*, 1) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(PesoMiligrama, QString, 5) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(QuantidadePallets, ::soap::TXSDecimal*, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Rota, QString, 5) \
  M(Serie, QString, 5) \
  M(SituacaoNFeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz, 1) \
  M(SubRota, QString, 5) \
  M(TipoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, 5) \
  M(TipoDeCarga, QString, 5) \
  M(TipoDocumento, QString, 5) \
  M(TipoOperacao, QString, 5) \
  M(TipoOperacaoNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal, 1) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Ultimos7DigitosNumeroPedido, QString, 5) \
  M(Valor, ::soap::TXSDecimal*, 1) \
  M(ValorCOFINS, ::soap::TXSDecimal*, 1) \
  M(ValorComponenteAdValorem, ::soap::TXSDecimal*, 1) \
  M(ValorComponenteAdicionalEntrega, ::soap::TXSDecimal*, 1) \
  M(ValorComponenteDescarga, ::soap::TXSDecimal*, 1) \
  M(ValorComponenteFreteCrossDocking, ::soap::TXSDecimal*, 1) \
  M(ValorComponentePedagio, ::soap::TXSDecimal*, 1) \
  M(ValorDesconto, ::soap::TXSDecimal*, 1) \
  M(ValorFrete, ::soap::TXSDecimal*, 1) \
  M(ValorFreteLiquido, ::soap::TXSDecimal*, 1) \
  M(ValorICMS, ::soap::TXSDecimal*, 1) \
  M(ValorIPI, ::soap::TXSDecimal*, 1) \
  M(ValorImpostoImportacao, ::soap::TXSDecimal*, 1) \
  M(ValorOutros, ::soap::TXSDecimal*, 1) \
  M(ValorPIS, ::soap::TXSDecimal*, 1) \
  M(ValorST, ::soap::TXSDecimal*, 1) \
  M(ValorSeguro, ::soap::TXSDecimal*, 1) \
  M(ValorTotalProdutos, ::soap::TXSDecimal*, 1) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(Volumes, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfVolume, 5) \
  M(VolumesTotal, ::soap::TXSDecimal*, 1)
SOAP_CLASS(NotaFiscal5, ::soap::TRemotable, EmbarcadorNFe_NotaFiscal5)
SOAP_ELEMENT_CLASS(NotaFiscal2, NotaFiscal5)

#define EmbarcadorNFe_Canhoto2(M) \
  M(ChaveAcesso, QString, 5) \
  M(DataEntregaNota, QString, 5) \
  M(DataEnvioCanhoto, QString, 5) \
  M(ImagemCanhotoBase64, QString, 5) \
  M(Latitude, QString, 5) \
  M(Longitude, QString, 5) \
  M(NomeImagemCanhoto, QString, 5) \
  M(Observacao, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(SituacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto, 1) \
  M(SituacaoDigitalizacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto, 1) \
  M(TipoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto, 1)
SOAP_CLASS(Canhoto2, ::soap::TRemotable, EmbarcadorNFe_Canhoto2)
SOAP_ELEMENT_CLASS(Canhoto, Canhoto2)

#define EmbarcadorNFe_Lote2(M) \
  M(DataFabricacao, ::soap::TXSDateTime*, 1) \
  M(DataValidade, ::soap::TXSDateTime*, 1) \
  M(NumeroLote, QString, 5) \
  M(QuantidadeLote, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Lote2, ::soap::TRemotable, EmbarcadorNFe_Lote2)
SOAP_ELEMENT_CLASS(Lote, Lote2)

#define EmbarcadorNFe_NotaFiscalContabilizacao2(M) \
  M(CFOPEntrada, QString, 5) \
  M(CalcularPisCofins, bool, 1) \
  M(CodigoEmpresa, std::int32_t, 1) \
  M(CodigoTransacaoRecebimento, QString, 5) \
  M(CodigoUnicoNF, QString, 5) \
  M(ContaTransacao, QString, 5) \
  M(DataContabilizacao, QString, 5) \
  M(DataOrdemVenda, QString, 5) \
  M(DataRecebimentoFisico, QString, 5) \
  M(Especie, QString, 5) \
  M(EstruturaVenda, QString, 5) \
  M(ItemFrete, QString, 5) \
  M(NomeEmpresa, QString, 5) \
  M(NumeroRecebimento, std::int32_t, 1) \
  M(OrdemVenda, QString, 5) \
  M(ReversaoRecebimento, bool, 1) \
  M(TransacaoRecebimento, QString, 5) \
  M(UC, QString, 5)
SOAP_CLASS(NotaFiscalContabilizacao2, ::soap::TRemotable, EmbarcadorNFe_NotaFiscalContabilizacao2)
SOAP_ELEMENT_CLASS(NotaFiscalContabilizacao, NotaFiscalContabilizacao2)

#define EmbarcadorNFe_Volume2(M) \
  M(Especie, QString, 5) \
  M(MarcaVolume, QString, 5) \
  M(Numeracao, QString, 5) \
  M(NumeroLacre, QString, 5) \
  M(PesoBruto, ::soap::TXSDecimal*, 1) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(Quantidade, std::int32_t, 1)
SOAP_CLASS(Volume2, ::soap::TRemotable, EmbarcadorNFe_Volume2)
SOAP_ELEMENT_CLASS(Volume, Volume2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe

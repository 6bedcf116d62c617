#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/WebServiceCargaFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFilialFwd.h"
#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/EmbarcadorLogisticaFwd.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/WebServiceCTeFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

#define WebServiceCarga_CargaIntegracao2(M) \
  M(AcondicionamentoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga, 5) \
  M(Adicional1, QString, 5) \
  M(Adicional2, QString, 5) \
  M(Adicional3, QString, 5) \
  M(Adicional4, QString, 5) \
  M(Adicional5, QString, 5) \
  M(Adicional6, QString, 5) \
  M(Adicional7, QString, 5) \
  M(AntecipacaoICMS, bool, 1) \
  M(Averbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao2*, 5) \
  M(BlocosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfBlocoCarregamento2, 5) \
  M(CFOP, std::int32_t, 1) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(CTes, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfCTe, 5) \
  M(CanalEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega2*, 5) \
  M(CanalVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda2*, 5) \
  M(CargaDePreCarga, bool, 1) \
  M(CargaPaletizada, bool, 1) \
  M(CargaRefrigeradaPrecisaEnergia, bool, 1) \
  M(CentroCusto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto2*, 5) \
  M(ChavesCTes, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(ClienteAdicional, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ClienteDonoContainer, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ClientePropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ClusterRota, QString, 5) \
  M(CodigoAgrupamento, QString, 5) \
  M(CodigoAgrupamentoCarregamento, QString, 5) \
  M(CodigoBooking, std::int32_t, 1) \
  M(CodigoIntegracaoRota, QString, 5) \
  M(CodigoOrdemServico, std::int32_t, 1) \
  M(CodigoPedidoCliente, QString, 5) \
  M(Companhia, QString, 5) \
  M(CondicaoExpedicao, QString, 5) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, 5) \
  M(ContainerADefinir, bool, 1) \
  M(ContemCargaPerigosa, bool, 1) \
  M(ContemCargaRefrigerada, bool, 1) \
  M(CubagemTotal, ::soap::TXSDecimal*, 1) \
  M(DadosTransporteMaritimo, ::transport::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo2*, 5) \
  M(DataAgendamento, QString, 5) \
  M(DataAnulacaoCarga, QString, 5) \
  M(DataCancelamentoCarga, QString, 5) \
  M(DataColeta, QString, 5) \
  M(DataCriacaoCarga, QString, 5) \
  M(DataCriacaoRemessa, QString, 5) \
  M(DataCriacaoVenda, QString, 5) \
  M(DataEstufagem, QString, 5) \
  M(DataFinalAcerto, QString, 5) \
  M(DataFinalCarregamento, QString, 5) \
  M(DataInclusaoBooking, QString, 5) \
  M(DataInclusaoPCP, QString, 5) \
  M(DataInicialAcerto, QString, 5) \
  M(DataInicioCarregamento, QString, 5) \
  M(DataInicioViagem, QString, 5) \
  M(DataPrevisaoChegadaDestinatario, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(DataPrevisaoInicioViagem, QString, 5) \
  M(DataSeparacaoMercadoria, QString, 5) \
  M(DataTerminoCarregamento, QString, 5) \
  M(DataUltimaLiberacao, QString, 5) \
  M(DataValidade, QString, 5) \
  M(DeliveryTerm, QString, 5) \
  M(Deposito, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito2*, 5) \
  M(DescricaoCarrierNavioViagem, QString, 5) \
  M(DescricaoRota, QString, 5) \
  M(DescricaoTipoPropostaFeeder, QString, 5) \
  M(Despachante, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Despachante2*, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(DetalheEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, 5) \
  M(DiasItinerario, std::int32_t, 1) \
  M(DiasRestricaoEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ArrayOfDiaSemana, 5) \
  M(DiasUteisPrazoTransportador, std::int32_t, 1) \
  M(Distancia, ::soap::TXSDecimal*, 1) \
  M(Distribuicoes, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfDistribuicao, 5) \
  M(Doca, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Doca2*, 5) \
  M(ETA, QString, 5) \
  M(ETS, QString, 5) \
  M(Embarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Embarque, QString, 5) \
  M(EmpresaResponsavel, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel2*, 5) \
  M(EntregaAgendada, bool, 1) \
  M(Especie, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Especie2*, 5) \
  M(ExecaoCab, bool, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(FaixaTemperatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura2*, 5) \
  M(FecharCargaAutomaticamente, bool, 1) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5) \
  M(FilialVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5) \
  M(FormaAverbacaoCTE, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, 5) \
  M(FreeDeten, std::int32_t, 1) \
  M(FreteNegociado, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado2*, 5) \
  M(FreteRota, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota2*, 5) \
  M(Fronteira, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira2*, 5) \
  M(FuncionarioGerente, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, 5) \
  M(FuncionarioSupervisor, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, 5) \
  M(FuncionarioVendedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, 5) \
  M(GrupoFreteMaterial, QString, 5) \
  M(HoraPrevisaoEntrega, QString, 5) \
  M(HorarioEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, 5) \
  M(IDLoteTrizy, std::int32_t, 1) \
  M(IDPropostaTrizy, std::int32_t, 1) \
  M(IMOClasse, QString, 5) \
  M(IMOSequencia, QString, 5) \
  M(IMOUnidade, QString, 5) \
  M(IdAutorizacao, QString, 5) \
  M(IdentificacaoAdicional, QString, 5) \
  M(ImpressoraNumero, QString, 5) \
  M(InLand, ::transport::Dominio::ObjetosDeValor::WebService::Carga::InLand2*, 5) \
  M(IndicadorPOF, QString, 5) \
  M(IndicativoColetaEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega, 1) \
  M(KMAsfaltoAteDestino, ::soap::TXSDecimal*, 1) \
  M(KMChaoAteDestino, ::soap::TXSDecimal*, 1) \
  M(Lacres, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(MasterBL, QString, 5) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(NaoAtualizarDadosDoPedido, bool, 1) \
  M(NaoGlobalizarPedido, bool, 1) \
  M(Navio, QString, 5) \
  M(NavioViagem, ::transport::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem2*, 5) \
  M(NecessarioAjudante, bool, 1) \
  M(NecessitaAverbacao, bool, 1) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfNotaFiscal2, 5) \
  M(NumeroAcerto, std::int32_t, 1) \
  M(NumeroAutorizacaoColetaEntrega, QString, 5) \
  M(NumeroBL, QString, 5) \
  M(NumeroBooking, QString, 5) \
  M(NumeroCE, QString, 5) \
  M(NumeroCIOT, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroCombis, ::soap::TXSDecimal*, 1) \
  M(NumeroCombisPagas, ::soap::TXSDecimal*, 1) \
  M(NumeroControlePedido, QString, 5) \
  M(NumeroDIEmbarque, QString, 5) \
  M(NumeroEXP, QString, 5) \
  M(NumeroEntregasFinais, std::int32_t, 1) \
  M(NumeroLacre1, QString, 5) \
  M(NumeroLacre2, QString, 5) \
  M(NumeroLacre3, QString, 5) \
  M(NumeroOSMae, QString, 5) \
  M(NumeroOrdem, QString, 5) \
  M(NumeroOrdemServico, QString, 5) \
  M(NumeroPager, QString, 5) \
  M(NumeroPaletes, std::int32_t, 1) \
  M(NumeroPaletesFracionado, ::soap::TXSDecimal*, 1) \
  M(NumeroPaletesPagos, ::soap::TXSDecimal*, 1) \
  M(NumeroPedidoCliente, QString, 5) \
  M(NumeroPedidoDevolucao, QString, 5) \
  M(NumeroPedidoEmbarcador, QString, 5) \
  M(NumeroPedidoICT, QString, 5) \
  M(NumeroPedidoProvisorio, QString, 5) \
  M(NumeroPedidoTrocaNota, QString, 5) \
  M(NumeroPreCarga, QString, 5) \
  M(NumeroRastreioCorreios, QString, 5) \
  M(NumeroSemiPaletes, ::soap::TXSDecimal*, 1) \
  M(NumeroSemiPaletesPagos, ::soap::TXSDecimal*, 1) \
  M(Observacao, QString, 5) \
  M(ObservacaoCTe, QString, 5) \
  M(ObservacaoInterna, QString, 5) \
  M(ObservacaoLocalEntrega, QString, 5) \
  M(ObservacaoProposta, QString, 5) \
  M(ObservacaoTransportador, QString, 5) \
  M(Onda, QString, 5) \
  M(OperadorCargaCPF, QString, 5) \
  M(OperadorCargaEmail, QString, 5) \
  M(OperadorCargaNome, QString, 5) \
  M(Ordem, QString, 5) \
  M(OrdemColeta, std::int32_t, 1) \
  M(OrdemColetaProgramada, std::int32_t, 1) \
  M(OrdemEntrega, std::int32_t, 1) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(PagamentoMaritimo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo, 5) \
  M(ParametroIdentificacaoCliente, QString, 5) \
  M(PedidoDeDevolucao, bool, 1) \
  M(PedidoDeSVMTerceiro, bool, 1) \
  M(PedidoPallet, bool, 1) \
  M(PedidoTrocaNota, bool, 1) \
  M(PercentualADValorem, ::soap::TXSDecimal*, 1) \
  M(PeriodoEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, 5) \
  M(PermiteQuebraPedidoMultiplosCarregamentos, bool, 1) \
  M(PesoBruto, ::soap::TXSDecimal*, 1) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(PesoTotalPaletes, ::soap::TXSDecimal*, 1) \
  M(PontoPartida, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(PortoChegada, QString, 5) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoSaida, QString, 5) \
  M(PortoViagemDestino, ::transport::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem2*, 5) \
  M(PortoViagemOrigem, ::transport::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem2*, 5) \
  M(PossuiGenset, bool, 1) \
  M(PossuiPendenciaRoteirizacao, bool, 1) \
  M(PrevisaoEntregaTransportador, QString, 5) \
  M(ProcessamentoEspecial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, 5) \
  M(ProdutoPredominante, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto3*, 5) \
  M(ProdutoVolumoso, bool, 1) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, 5) \
  M(PropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial2*, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(ProtocoloCotacao, std::int64_t, 1) \
  M(ProtocoloPedido, std::int32_t, 1) \
  M(ProvedorOS, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(QuantidadeConhecimentosTaxaDocumentacao, std::int32_t, 1) \
  M(QuantidadeContainerBooking, std::int32_t, 1) \
  M(QuantidadeTipoContainerReserva, std::int32_t, 1) \
  M(QuantidadeVolumes, std::int32_t, 1) \
  M(RealizarCobrancaTaxaDocumentacao, bool, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(RefEXPTransferencia, QString, 5) \
  M(RegiaoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao2*, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Reserva, QString, 5) \
  M(RestricaoEntrega, QString, 5) \
  M(Resumo, QString, 5) \
  M(RotaEmbarcador, QString, 5) \
  M(SenhaAgendamentoEntrega, QString, 5) \
  M(SituacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, 1) \
  M(StatusEXP, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP, 5) \
  M(StatusPedidoEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador, 5) \
  M(TaraContainer, std::int32_t, 1) \
  M(Temperatura, QString, 5) \
  M(TemperaturaObservacao, QString, 5) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(TipoCalculoCargaFracionada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada, 5) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, 5) \
  M(TipoContainerReserva, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, 5) \
  M(TipoDocumentoAverbacao, ::transport::Dominio::Enumeradores::TipoDocumentoAverbacao, 5) \
  M(TipoEmbarque, QString, 5) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, 5) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, 1) \
  M(TipoPedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido, 5) \
  M(TipoProbe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe, 5) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, 5) \
  M(TipoRateioProdutos, ::transport::Dominio::Enumeradores::TipoRateioProdutos, 1) \
  M(TipoSeguro, QString, 5) \
  M(TipoServico, QString, 5) \
  M(TipoServicoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga, 5) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, 1) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, 5) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(UsarOutroEnderecoDestino, bool, 1) \
  M(UsarOutroEnderecoOrigem, bool, 1) \
  M(UsuarioCriacaoRemessa, QString, 5) \
  M(UtilizarTipoTomadorInformado, bool, 1) \
  M(ValidarNumeroContainer, bool, 1) \
  M(ValorCusteioSVM, ::soap::TXSDecimal*, 1) \
  M(ValorCustoFrete, ::soap::TXSDecimal*, 1) \
  M(ValorDescarga, ::soap::TXSDecimal*, 1) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, 5) \
  M(ValorFreteCalculado, bool, 1) \
  M(ValorFreteCobradoCliente, ::soap::TXSDecimal*, 1) \
  M(ValorFreteFilialEmissora, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, 5) \
  M(ValorFreteInformativo, ::soap::TXSDecimal*, 1) \
  M(ValorPedagio, ::soap::TXSDecimal*, 1) \
  M(ValorTaxaDocumento, ::soap::TXSDecimal*, 1) \
  M(ValorTaxaFeeder, ::soap::TXSDecimal*, 1) \
  M(ValorTotalPaletes, ::soap::TXSDecimal*, 1) \
  M(ValorTotalPedido, ::soap::TXSDecimal*, 1) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(VeiculoDaNota, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(Vendedor, QString, 5) \
  M(ViaTransporte, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte2*, 5) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5) \
  M(ViagemJaFoiFinalizada, bool, 1) \
  M(ViagemLongoCurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5) \
  M(ZonaTransporte, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, 5)
SOAP_CLASS(CargaIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaIntegracao2)
SOAP_ELEMENT_CLASS(CargaIntegracao, CargaIntegracao2)

#define WebServiceCarga_Pedido7(M) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(CargaRefrigeradaPrecisaEnergia, bool, 1) \
  M(CentroCusto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto2*, 5) \
  M(CodigoBooking, std::int32_t, 1) \
  M(CodigoOrdemServico, std::int32_t, 1) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, 5) \
  M(ContainerADefinir, bool, 1) \
  M(ContemCargaPerigosa, bool, 1) \
  M(ContemCargaRefrigerada, bool, 1) \
  M(CubagemTotal, ::soap::TXSDecimal*, 1) \
  M(DataFinalCarregamento, QString, 5) \
  M(DataInicioCarregamento, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(DescricaoCarrierNavioViagem, QString, 5) \
  M(DescricaoTipoPropostaFeeder, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(Embarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(EmpresaResponsavel, ::transport::Dominio::ObjetosDeValor::Empresa4*, 5) \
  M(ExecaoCap, bool, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(FormaAverbacaoCTE, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, 1) \
  M(NecessitaAverbacao, bool, 1) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfNotaFiscal, 5) \
  M(NumeroBL, QString, 5) \
  M(NumeroBooking, QString, 5) \
  M(NumeroLacre1, QString, 5) \
  M(NumeroLacre2, QString, 5) \
  M(NumeroLacre3, QString, 5) \
  M(NumeroOrdemServico, QString, 5) \
  M(NumeroPedido, QString, 5) \
  M(NumeroPedidoEmbarcador, QString, 5) \
  M(Observacao, QString, 5) \
  M(ObservacaoLocalEntrega, QString, 5) \
  M(ObservacaoProposta, QString, 5) \
  M(Ordem, QString, 5) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(PalletAgrupamento, QString, 5) \
  M(PedidoCancelado, bool, 1) \
  M(PercentualADValorem, ::soap::TXSDecimal*, 1) \
  M(PesoBruto, ::soap::TXSDecimal*, 1) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PossuiCTe, bool, 1) \
  M(PossuiNFS, bool, 1) \
  M(PossuiNFSManual, bool, 1) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfCargaPedidoProduto, 5) \
  M(ProdutosPedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, 5) \
  M(PropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial2*, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(ProvedorOS, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(QuantidadeConhecimentosTaxaDocumentacao, std::int32_t, 1) \
  M(QuantidadeContainerBooking, std::int32_t, 1) \
  M(QuantidadeTipoContainerReserva, std::int32_t, 1) \
  M(QuantidadeVolumes, std::int32_t, 1) \
  M(RealizarCobrancaTaxaDocumentacao, bool, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(TaraContainer, std::int32_t, 1) \
  M(Temperatura, QString, 5) \
  M(TemperaturaObservacao, QString, 5) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, 5) \
  M(TipoContainerReserva, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, 5) \
  M(TipoDocumentoAverbacao, ::transport::Dominio::Enumeradores::TipoDocumentoAverbacao, 1) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, 5) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, 1) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, 1) \
  M(TipoRateio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos, 1) \
  M(TipoServicoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga, 5) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, 1) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, 5) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Empresa4*, 5) \
  M(TransportadoraEmitentePedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(UsarOutroEnderecoDestino, bool, 1) \
  M(UsarOutroEnderecoOrigem, bool, 1) \
  M(ValidarNumeroContainer, bool, 1) \
  M(ValorDescarga, ::soap::TXSDecimal*, 1) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, 5) \
  M(ValorFreteCalculado, bool, 1) \
  M(ValorPedagio, ::soap::TXSDecimal*, 1) \
  M(ValorTaxaDocumento, ::soap::TXSDecimal*, 1) \
  M(ValorTotalPaletes, ::soap::TXSDecimal*, 1) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5) \
  M(ViagemJaFoiFinalizada, bool, 1) \
  M(ViagemLongoCurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(Pedido7, ::soap::TRemotable, WebServiceCarga_Pedido7)
SOAP_ELEMENT_CLASS(Pedido3, Pedido7)

#define WebServiceCarga_Protocolos4(M) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ParametroIdentificacaoCliente, QString, 5) \
  M(RastreamentoPedido, QString, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(protocoloIntegracaoCarga, std::int32_t, 1) \
  M(protocoloIntegracaoPedido, std::int32_t, 1)
SOAP_CLASS(Protocolos4, ::soap::TRemotable, WebServiceCarga_Protocolos4)
SOAP_ELEMENT_CLASS(Protocolos2, Protocolos4)

#define WebServiceCarga_AjusteDatasPedido2(M) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(DataValidade, QString, 5) \
  M(ProtocoloPedido, std::int32_t, 1)
SOAP_CLASS(AjusteDatasPedido2, ::soap::TRemotable, WebServiceCarga_AjusteDatasPedido2)
SOAP_ELEMENT_CLASS(AjusteDatasPedido, AjusteDatasPedido2)

#define WebServiceCarga_Carga4(M) \
  M(CargaDePreCarga, bool, 1) \
  M(DataCriacaoCarga, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(Destino, QString, 5) \
  M(FilialOrigem, QString, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(NumeroCarga, QString, 5) \
  M(Origem, QString, 5) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPedido, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(TipoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(Carga4, ::soap::TRemotable, WebServiceCarga_Carga4)
SOAP_ELEMENT_CLASS(Carga2, Carga4)

#define WebServiceCarga_CargaAgrupadaAguardandoIntegracao2(M) \
  M(CargasFilhas, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaFilhaAguardandoIntegracao, 5) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(CargaAgrupadaAguardandoIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaAgrupadaAguardandoIntegracao2)
SOAP_ELEMENT_CLASS(CargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2)

#define WebServiceCarga_CargaAtualizacaoRolagem2(M) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, 5) \
  M(Lacre1, QString, 5) \
  M(Lacre2, QString, 5) \
  M(Lacre3, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, 5) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(CargaAtualizacaoRolagem2, ::soap::TRemotable, WebServiceCarga_CargaAtualizacaoRolagem2)
SOAP_ELEMENT_CLASS(CargaAtualizacaoRolagem, CargaAtualizacaoRolagem2)

#define WebServiceCarga_CargaCancelamento4(M) \
  M(DataCancelamento, QString, 5) \
  M(MotivoCancelamento, QString, 5) \
  M(MotivoRejeicaoCancelamento, QString, 5) \
  M(SituacaoCancelamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento, 1) \
  M(UsuarioERP, QString, 5) \
  M(UsuarioVuradorerirav, QString, 5)
SOAP_CLASS(CargaCancelamento4, ::soap::TRemotable, WebServiceCarga_CargaCancelamento4)
SOAP_ELEMENT_CLASS(CargaCancelamento2, CargaCancelamento4)

#define WebServiceCarga_CargaDocumentos2(M) \
  M(Conhecimentos, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTe2, 5) \
  M(PesoBruto, ::soap::TXSDecimal*, 1) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(ValorFrete, ::soap::TXSDecimal*, 1) \
  M(ValorFreteAPagar, ::soap::TXSDecimal*, 1) \
  M(ValorFreteEmbarcador, ::soap::TXSDecimal*, 1) \
  M(ValorFreteLiquido, ::soap::TXSDecimal*, 1) \
  M(ValorICMS, ::soap::TXSDecimal*, 1)
SOAP_CLASS(CargaDocumentos2, ::soap::TRemotable, WebServiceCarga_CargaDocumentos2)
SOAP_ELEMENT_CLASS(CargaDocumentos, CargaDocumentos2)

#define WebServiceCarga_CargaFilhaAguardandoIntegracao2(M) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(CargaFilhaAguardandoIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaFilhaAguardandoIntegracao2)
SOAP_ELEMENT_CLASS(CargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2)

#define WebServiceCarga_CargaIntegracaoCompleta2(M) \
  M(DataCriacaoCarga, QString, 5) \
  M(FecharCargaAutomaticamente, bool, 5) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroPreCarga, QString, 5) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPedido, 5)
SOAP_CLASS(CargaIntegracaoCompleta2, ::soap::TRemotable, WebServiceCarga_CargaIntegracaoCompleta2)
SOAP_ELEMENT_CLASS(CargaIntegracaoCompleta, CargaIntegracaoCompleta2)

#define WebServiceCarga_CargaPreCalculoFrete2(M) \
  M(DadosPedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaPreCalculoFreteDadosPedido, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(ProtocoloTipoOperacao, QString, 5)
SOAP_CLASS(CargaPreCalculoFrete2, ::soap::TRemotable, WebServiceCarga_CargaPreCalculoFrete2)
SOAP_ELEMENT_CLASS(CargaPreCalculoFrete, CargaPreCalculoFrete2)

#define WebServiceCarga_CargaPreCalculoFreteDadosPedido2(M) \
  M(PesoCargaPedido, ::soap::TXSDecimal*, 1) \
  M(ProtocoloPedido, std::int32_t, 1)
SOAP_CLASS(CargaPreCalculoFreteDadosPedido2, ::soap::TRemotable, WebServiceCarga_CargaPreCalculoFreteDadosPedido2)
SOAP_ELEMENT_CLASS(CargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2)

#define WebServiceCarga_CargaRotaFrete2(M) \
  M(Polilinha, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(TempoViagemMinutos, std::int32_t, 1) \
  M(TipoUltimoPontoRoteirizacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao, 5)
SOAP_CLASS(CargaRotaFrete2, ::soap::TRemotable, WebServiceCarga_CargaRotaFrete2)
SOAP_ELEMENT_CLASS(CargaRotaFrete, CargaRotaFrete2)

#define WebServiceCarga_CargaSituacao2(M) \
  M(Mensagem, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(SituacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, 1)
SOAP_CLASS(CargaSituacao2, ::soap::TRemotable, WebServiceCarga_CargaSituacao2)
SOAP_ELEMENT_CLASS(CargaSituacao, CargaSituacao2)

#define WebServiceCarga_CodigosIntegracao2(M) \
  M(CodigoIntegracaoFilial, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroPedidoEmbarcador, QString, 5)
SOAP_CLASS(CodigosIntegracao2, ::soap::TRemotable, WebServiceCarga_CodigosIntegracao2)
SOAP_ELEMENT_CLASS(CodigosIntegracao, CodigosIntegracao2)

#define WebServiceCarga_DadosTransporte2(M) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(NumeroCarga, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(Reboque1, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(Reboque2, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(DadosTransporte2, ::soap::TRemotable, WebServiceCarga_DadosTransporte2)
SOAP_ELEMENT_CLASS(DadosTransporte, DadosTransporte2)

#define WebServiceCarga_DadosTransporteMaritimo2(M) \
  M(CodigoContratoFOB, QString, 5) \
  M(CodigoIdentificacaoCarga, QString, 5) \
  M(CodigoNCM, QString, 5) \
  M(CodigoPortoCarregamentoTransbordo, QString, 5) \
  M(CodigoPortoDestinoTransbordo, QString, 5) \
  M(CodigoRota, QString, 5) \
  M(CodigoViagem, QString, 5) \
  M(DataBooking, QString, 5) \
  M(DataDepositoContainer, QString, 5) \
  M(DataETADestino, QString, 5) \
  M(DataETADestinoFinal, QString, 5) \
  M(DataETASegundaOrigem, QString, 5) \
  M(DataETASegundoDestino, QString, 5) \
  M(DataETATransbordo, QString, 5) \
  M(DataETSTransbordo, QString, 5) \
  M(DataRetiradaContainerDestino, QString, 5) \
  M(DescricaoIdentificacaoCarga, QString, 5) \
  M(DescricaoPortoCarregamentoTransbordo, QString, 5) \
  M(DescricaoPortoDestinoTransbordo, QString, 5) \
  M(FretePrepaid, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid, 1) \
  M(Halal, QString, 5) \
  M(Incoterm, QString, 5) \
  M(MensagemTransbordo, QString, 5) \
  M(MetragemCarga, QString, 5) \
  M(NomeNavioTransbordo, QString, 5) \
  M(NumeroBL, QString, 5) \
  M(NumeroViagem, QString, 5) \
  M(NumeroViagemTransbordo, QString, 5) \
  M(SegundaDataDeadLineCarga, QString, 5) \
  M(SegundaDataDeadLineDraf, QString, 5) \
  M(TipoEnvio, QString, 5) \
  M(Transbordo, QString, 5)
SOAP_CLASS(DadosTransporteMaritimo2, ::soap::TRemotable, WebServiceCarga_DadosTransporteMaritimo2)
SOAP_ELEMENT_CLASS(DadosTransporteMaritimo, DadosTransporteMaritimo2)

#define WebServiceCarga_Despachante2(M) \
  M(Codigo, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(Despachante2, ::soap::TRemotable, WebServiceCarga_Despachante2)
SOAP_ELEMENT_CLASS(Despachante, Despachante2)

#define WebServiceCarga_EmbarqueContainer2(M) \
  M(CodigoIntegracaoContainer, QString, 5) \
  M(DataEmbarque, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(EmbarqueContainer2, ::soap::TRemotable, WebServiceCarga_EmbarqueContainer2)
SOAP_ELEMENT_CLASS(EmbarqueContainer, EmbarqueContainer2)

#define WebServiceCarga_Especie2(M) \
  M(Codigo, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(Especie2, ::soap::TRemotable, WebServiceCarga_Especie2)
SOAP_ELEMENT_CLASS(Especie, Especie2)

#define WebServiceCarga_InLand2(M) \
  M(Codigo, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(InLand2, ::soap::TRemotable, WebServiceCarga_InLand2)
SOAP_ELEMENT_CLASS(InLand, InLand2)

#define WebServiceCarga_NavioViagem2(M) \
  M(Codigo, QString, 5) \
  M(DataDeadLCarga, QString, 5) \
  M(DataDeadLine, QString, 5) \
  M(Nome, QString, 5)
SOAP_CLASS(NavioViagem2, ::soap::TRemotable, WebServiceCarga_NavioViagem2)
SOAP_ELEMENT_CLASS(NavioViagem, NavioViagem2)

#define WebServiceCarga_NotaFiscal4(M) \
  M(Chave, QString, 5) \
  M(DataEmissao, ::soap::TXSDateTime*, 1) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Numero, std::int32_t, 1) \
  M(Peso, ::soap::TXSDecimal*, 1) \
  M(PossuiCTe, bool, 1) \
  M(PossuiNFS, bool, 1) \
  M(PossuiNFSManual, bool, 1) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, 5) \
  M(Serie, QString, 5) \
  M(TipoOperacaoNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal, 1) \
  M(Valor, ::soap::TXSDecimal*, 1) \
  M(ValorFrete, ::soap::TXSDecimal*, 1) \
  M(Volumes, std::int32_t, 1)
SOAP_CLASS(NotaFiscal4, ::soap::TRemotable, WebServiceCarga_NotaFiscal4)
SOAP_ELEMENT_CLASS(NotaFiscal, NotaFiscal4)

#define WebServiceCarga_PortoViagem2(M) \
  M(Codigo, QString, 5) \
  M(Descricao, QString, 5) \
  M(Pais, QString, 5) \
  M(SiglaPais, QString, 5)
SOAP_CLASS(PortoViagem2, ::soap::TRemotable, WebServiceCarga_PortoViagem2)
SOAP_ELEMENT_CLASS(PortoViagem, PortoViagem2)

#define WebServiceCarga_PostagemCorreios2(M) \
  M(NumeroEtiqueta, QString, 5) \
  M(NumeroPedidoEmbarcador, QString, 5) \
  M(PLP, QString, 5)
SOAP_CLASS(PostagemCorreios2, ::soap::TRemotable, WebServiceCarga_PostagemCorreios2)
SOAP_ELEMENT_CLASS(PostagemCorreios, PostagemCorreios2)

#define WebServiceCarga_PracaValePedagio2(M) \
  M(CodigoPraca, std::int32_t, 1) \
  M(ConcessionariaCodigo, std::int32_t, 1) \
  M(ConcessionariaNome, QString, 5) \
  M(NomePraca, QString, 5) \
  M(NomeRodovia, QString, 5) \
  M(Valor, ::soap::TXSDecimal*, 1)
SOAP_CLASS(PracaValePedagio2, ::soap::TRemotable, WebServiceCarga_PracaValePedagio2)
SOAP_ELEMENT_CLASS(PracaValePedagio, PracaValePedagio2)

#define WebServiceCarga_ValePedagio2(M) \
  M(CompraComEixosSuspensos, bool, 1) \
  M(NumeroValePedagio, QString, 5) \
  M(Observacao, QString, 5) \
  M(PracasValePedagio, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPracaValePedagio, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(QuantidadeEixos, std::int32_t, 1) \
  M(TipoIntegradora, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao, 1) \
  M(ValorTotalValePedagio, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ValePedagio2, ::soap::TRemotable, WebServiceCarga_ValePedagio2)
SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)

#define WebServiceCarga_ViaTransporte2(M) \
  M(Codigo, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(ViaTransporte2, ::soap::TRemotable, WebServiceCarga_ViaTransporte2)
SOAP_ELEMENT_CLASS(ViaTransporte, ViaTransporte2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

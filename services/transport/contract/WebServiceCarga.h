/*
 * Declares the Carga records through X-macro member lists. Each WebServiceCarga_<Class>(M) macro
 * lists its members as M(name, type, options) entries. SOAP_CLASS expands that list into a class
 * derived from ::soap::TRemotable, and SOAP_ELEMENT_CLASS adds a second class tied to it.
 * WebServiceCarga.cpp hands the same list macro to SOAP_CLASS_IMPL, so adding, removing or
 * reordering a member in one #define changes both declaration and implementation. Records hold
 * other records by pointer and collections by ArrayOf types, which is why the Fwd headers are
 * enough here alongside the enumerator and SerializationArrays headers.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.
// Members in wire order: name, declared type, XML options (soap::opt).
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

// This is the largest member list here. Like every list in this header, its names are in ordinal,
// case-sensitive order: CFOP, CNPJsDestinatariosNaoAutorizados and CTes come before CanalEntrega
// because uppercase letters sort before lowercase. Dates are plain QString, and amounts and
// weights are ::soap::TXSDecimal*. ProtocoloCotacao is std::int64_t, while ProtocoloCarga and
// ProtocoloPedido are std::int32_t. The flags are set per member, not by type. AntecipacaoICMS is
// a bool with only Optional, and ExecaoCab is a bool with Optional | Nillable. The decimal
// pointers carry Optional alone, while record pointers also carry Nillable.
#define WebServiceCarga_CargaIntegracao2(M) \
  M(AcondicionamentoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional4, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional5, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional6, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Adicional7, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(AntecipacaoICMS, bool, soap::opt::Optional) \
  M(Averbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(BlocosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfBlocoCarregamento2, soap::opt::Optional | soap::opt::Nillable) \
  M(CFOP, std::int32_t, soap::opt::Optional) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(CTes, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(CanalEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CanalVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CargaDePreCarga, bool, soap::opt::Optional) \
  M(CargaPaletizada, bool, soap::opt::Optional) \
  M(CargaRefrigeradaPrecisaEnergia, bool, soap::opt::Optional) \
  M(CentroCusto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ChavesCTes, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(ClienteAdicional, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ClienteDonoContainer, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ClientePropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ClusterRota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoAgrupamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoAgrupamentoCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoBooking, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracaoRota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoOrdemServico, std::int32_t, soap::opt::Optional) \
  M(CodigoPedidoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Companhia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CondicaoExpedicao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ContainerADefinir, bool, soap::opt::Optional) \
  M(ContemCargaPerigosa, bool, soap::opt::Optional) \
  M(ContemCargaRefrigerada, bool, soap::opt::Optional) \
  M(CubagemTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(DadosTransporteMaritimo, ::transport::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAgendamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAnulacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCancelamentoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataColeta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCriacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCriacaoRemessa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCriacaoVenda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEstufagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataFinalAcerto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataFinalCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInclusaoBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInclusaoPCP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicialAcerto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicioCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicioViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoChegadaDestinatario, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoInicioViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataSeparacaoMercadoria, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataTerminoCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataUltimaLiberacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataValidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DeliveryTerm, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Deposito, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoCarrierNavioViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoRota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoTipoPropostaFeeder, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Despachante, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Despachante2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DetalheEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DiasItinerario, std::int32_t, soap::opt::Optional) \
  M(DiasRestricaoEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ArrayOfDiaSemana, soap::opt::Optional | soap::opt::Nillable) \
  M(DiasUteisPrazoTransportador, std::int32_t, soap::opt::Optional) \
  M(Distancia, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Distribuicoes, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfDistribuicao, soap::opt::Optional | soap::opt::Nillable) \
  M(Doca, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Doca2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ETA, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ETS, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Embarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Embarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmpresaResponsavel, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel2*, soap::opt::Optional | soap::opt::Nillable) \
  M(EntregaAgendada, bool, soap::opt::Optional) \
  M(Especie, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Especie2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ExecaoCab, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FaixaTemperatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FecharCargaAutomaticamente, bool, soap::opt::Optional) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(FilialVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(FormaAverbacaoCTE, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, soap::opt::Optional | soap::opt::Nillable) \
  M(FreeDeten, std::int32_t, soap::opt::Optional) \
  M(FreteNegociado, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FreteRota, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Fronteira, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FuncionarioGerente, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FuncionarioSupervisor, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FuncionarioVendedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(GrupoFreteMaterial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(HoraPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(HorarioEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IDLoteTrizy, std::int32_t, soap::opt::Optional) \
  M(IDPropostaTrizy, std::int32_t, soap::opt::Optional) \
  M(IMOClasse, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IMOSequencia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IMOUnidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IdAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IdentificacaoAdicional, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ImpressoraNumero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InLand, ::transport::Dominio::ObjetosDeValor::WebService::Carga::InLand2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IndicadorPOF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IndicativoColetaEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega, soap::opt::Optional) \
  M(KMAsfaltoAteDestino, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(KMChaoAteDestino, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Lacres, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(MasterBL, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(NaoAtualizarDadosDoPedido, bool, soap::opt::Optional) \
  M(NaoGlobalizarPedido, bool, soap::opt::Optional) \
  M(Navio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NavioViagem, ::transport::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NecessarioAjudante, bool, soap::opt::Optional) \
  M(NecessitaAverbacao, bool, soap::opt::Optional) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfNotaFiscal2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroAcerto, std::int32_t, soap::opt::Optional) \
  M(NumeroAutorizacaoColetaEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBL, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCIOT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCombis, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(NumeroCombisPagas, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(NumeroControlePedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroDIEmbarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroEXP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroEntregasFinais, std::int32_t, soap::opt::Optional) \
  M(NumeroLacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOSMae, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOrdem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOrdemServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPager, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPaletes, std::int32_t, soap::opt::Optional) \
  M(NumeroPaletesFracionado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(NumeroPaletesPagos, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(NumeroPedidoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoDevolucao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoICT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoProvisorio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoTrocaNota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPreCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroRastreioCorreios, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroSemiPaletes, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(NumeroSemiPaletesPagos, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoInterna, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoLocalEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoProposta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoTransportador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Onda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OperadorCargaCPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OperadorCargaEmail, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OperadorCargaNome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Ordem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OrdemColeta, std::int32_t, soap::opt::Optional) \
  M(OrdemColetaProgramada, std::int32_t, soap::opt::Optional) \
  M(OrdemEntrega, std::int32_t, soap::opt::Optional) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PagamentoMaritimo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo, soap::opt::Optional | soap::opt::Nillable) \
  M(ParametroIdentificacaoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PedidoDeDevolucao, bool, soap::opt::Optional) \
  M(PedidoDeSVMTerceiro, bool, soap::opt::Optional) \
  M(PedidoPallet, bool, soap::opt::Optional) \
  M(PedidoTrocaNota, bool, soap::opt::Optional) \
  M(PercentualADValorem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PeriodoEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PermiteQuebraPedidoMultiplosCarregamentos, bool, soap::opt::Optional) \
  M(PesoBruto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoTotalPaletes, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PontoPartida, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoChegada, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoSaida, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoViagemDestino, ::transport::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoViagemOrigem, ::transport::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PossuiGenset, bool, soap::opt::Optional) \
  M(PossuiPendenciaRoteirizacao, bool, soap::opt::Optional) \
  M(PrevisaoEntregaTransportador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProcessamentoEspecial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutoPredominante, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto3*, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutoVolumoso, bool, soap::opt::Optional) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(PropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(ProtocoloCotacao, std::int64_t, soap::opt::Optional) \
  M(ProtocoloPedido, std::int32_t, soap::opt::Optional) \
  M(ProvedorOS, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeConhecimentosTaxaDocumentacao, std::int32_t, soap::opt::Optional) \
  M(QuantidadeContainerBooking, std::int32_t, soap::opt::Optional) \
  M(QuantidadeTipoContainerReserva, std::int32_t, soap::opt::Optional) \
  M(QuantidadeVolumes, std::int32_t, soap::opt::Optional) \
  M(RealizarCobrancaTaxaDocumentacao, bool, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(RefEXPTransferencia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RegiaoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Reserva, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RestricaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Resumo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RotaEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SenhaAgendamentoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, soap::opt::Optional) \
  M(StatusEXP, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP, soap::opt::Optional | soap::opt::Nillable) \
  M(StatusPedidoEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador, soap::opt::Optional | soap::opt::Nillable) \
  M(TaraContainer, std::int32_t, soap::opt::Optional) \
  M(Temperatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TemperaturaObservacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCalculoCargaFracionada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoContainerReserva, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumentoAverbacao, ::transport::Dominio::Enumeradores::TipoDocumentoAverbacao, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoEmbarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, soap::opt::Optional) \
  M(TipoPedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoProbe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoRateioProdutos, ::transport::Dominio::Enumeradores::TipoRateioProdutos, soap::opt::Optional) \
  M(TipoSeguro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoServicoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, soap::opt::Optional) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(UsarOutroEnderecoDestino, bool, soap::opt::Optional) \
  M(UsarOutroEnderecoOrigem, bool, soap::opt::Optional) \
  M(UsuarioCriacaoRemessa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UtilizarTipoTomadorInformado, bool, soap::opt::Optional) \
  M(ValidarNumeroContainer, bool, soap::opt::Optional) \
  M(ValorCusteioSVM, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorCustoFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorDescarga, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorFreteCalculado, bool, soap::opt::Optional) \
  M(ValorFreteCobradoCliente, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteFilialEmissora, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorFreteInformativo, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorPedagio, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTaxaDocumento, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTaxaFeeder, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalPaletes, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalPedido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(VeiculoDaNota, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Vendedor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ViaTransporte, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ViagemJaFoiFinalizada, bool, soap::opt::Optional) \
  M(ViagemLongoCurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ZonaTransporte, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe2*, soap::opt::Optional | soap::opt::Nillable)
// Every record in this header uses this same two-line pattern. The member class comes first, built
// from the list macro on TRemotable, and then the element class is derived from it by naming the
// member class as the second argument. Where one record here points to another record of this
// namespace, the pointer names the numbered member class, for example DadosTransporteMaritimo2*,
// Despachante2* or PortoViagem2*. soapTypes() returns both classes of each pair, member class
// first.
SOAP_CLASS(CargaIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaIntegracao2)
SOAP_ELEMENT_CLASS(CargaIntegracao, CargaIntegracao2)

#define WebServiceCarga_Pedido7(M) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(CargaRefrigeradaPrecisaEnergia, bool, soap::opt::Optional) \
  M(CentroCusto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoBooking, std::int32_t, soap::opt::Optional) \
  M(CodigoOrdemServico, std::int32_t, soap::opt::Optional) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ContainerADefinir, bool, soap::opt::Optional) \
  M(ContemCargaPerigosa, bool, soap::opt::Optional) \
  M(ContemCargaRefrigerada, bool, soap::opt::Optional) \
  M(CubagemTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(DataFinalCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicioCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoCarrierNavioViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoTipoPropostaFeeder, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Embarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(EmpresaResponsavel, ::transport::Dominio::ObjetosDeValor::Empresa4*, soap::opt::Optional | soap::opt::Nillable) \
  M(ExecaoCap, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FormaAverbacaoCTE, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, soap::opt::Optional) \
  M(NecessitaAverbacao, bool, soap::opt::Optional) \
  M(NotasFiscais, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfNotaFiscal, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBL, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLacre3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOrdemServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoLocalEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoProposta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Ordem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PalletAgrupamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PedidoCancelado, bool, soap::opt::Optional) \
  M(PercentualADValorem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoBruto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PossuiCTe, bool, soap::opt::Optional) \
  M(PossuiNFS, bool, soap::opt::Optional) \
  M(PossuiNFSManual, bool, soap::opt::Optional) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfCargaPedidoProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutosPedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(PropostaComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(ProvedorOS, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeConhecimentosTaxaDocumentacao, std::int32_t, soap::opt::Optional) \
  M(QuantidadeContainerBooking, std::int32_t, soap::opt::Optional) \
  M(QuantidadeTipoContainerReserva, std::int32_t, soap::opt::Optional) \
  M(QuantidadeVolumes, std::int32_t, soap::opt::Optional) \
  M(RealizarCobrancaTaxaDocumentacao, bool, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TaraContainer, std::int32_t, soap::opt::Optional) \
  M(Temperatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TemperaturaObservacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoContainerReserva, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumentoAverbacao, ::transport::Dominio::Enumeradores::TipoDocumentoAverbacao, soap::opt::Optional) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPagamento, ::transport::Dominio::Enumeradores::TipoPagamento, soap::opt::Optional) \
  M(TipoPropostaFeeder, ::transport::Dominio::Enumeradores::TipoPropostaFeeder, soap::opt::Optional) \
  M(TipoRateio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos, soap::opt::Optional) \
  M(TipoServicoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, soap::opt::Optional) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Empresa4*, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadoraEmitentePedido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(UsarOutroEnderecoDestino, bool, soap::opt::Optional) \
  M(UsarOutroEnderecoOrigem, bool, soap::opt::Optional) \
  M(ValidarNumeroContainer, bool, soap::opt::Optional) \
  M(ValorDescarga, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorFreteCalculado, bool, soap::opt::Optional) \
  M(ValorPedagio, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTaxaDocumento, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalPaletes, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ViagemJaFoiFinalizada, bool, soap::opt::Optional) \
  M(ViagemLongoCurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Pedido7, ::soap::TRemotable, WebServiceCarga_Pedido7)
SOAP_ELEMENT_CLASS(Pedido3, Pedido7)

#define WebServiceCarga_Protocolos4(M) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ParametroIdentificacaoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RastreamentoPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(protocoloIntegracaoCarga, std::int32_t, soap::opt::Optional) \
  M(protocoloIntegracaoPedido, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Protocolos4, ::soap::TRemotable, WebServiceCarga_Protocolos4)
SOAP_ELEMENT_CLASS(Protocolos2, Protocolos4)

#define WebServiceCarga_AjusteDatasPedido2(M) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataValidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloPedido, std::int32_t, soap::opt::Optional)
SOAP_CLASS(AjusteDatasPedido2, ::soap::TRemotable, WebServiceCarga_AjusteDatasPedido2)
SOAP_ELEMENT_CLASS(AjusteDatasPedido, AjusteDatasPedido2)

#define WebServiceCarga_Carga4(M) \
  M(CargaDePreCarga, bool, soap::opt::Optional) \
  M(DataCriacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FilialOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Origem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPedido, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(TipoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Carga4, ::soap::TRemotable, WebServiceCarga_Carga4)
SOAP_ELEMENT_CLASS(Carga2, Carga4)

#define WebServiceCarga_CargaAgrupadaAguardandoIntegracao2(M) \
  M(CargasFilhas, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaFilhaAguardandoIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
SOAP_CLASS(CargaAgrupadaAguardandoIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaAgrupadaAguardandoIntegracao2)
SOAP_ELEMENT_CLASS(CargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2)

#define WebServiceCarga_CargaAtualizacaoRolagem2(M) \
  M(Container, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Container2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(TerminalPortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalPortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transbordo, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTransbordo, soap::opt::Optional | soap::opt::Nillable) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CargaAtualizacaoRolagem2, ::soap::TRemotable, WebServiceCarga_CargaAtualizacaoRolagem2)
SOAP_ELEMENT_CLASS(CargaAtualizacaoRolagem, CargaAtualizacaoRolagem2)

#define WebServiceCarga_CargaCancelamento4(M) \
  M(DataCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoRejeicaoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoCancelamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento, soap::opt::Optional) \
  M(UsuarioERP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UsuarioVuradorerirav, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CargaCancelamento4, ::soap::TRemotable, WebServiceCarga_CargaCancelamento4)
SOAP_ELEMENT_CLASS(CargaCancelamento2, CargaCancelamento4)

#define WebServiceCarga_CargaDocumentos2(M) \
  M(Conhecimentos, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTe2, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoBruto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(ValorFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteAPagar, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteEmbarcador, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorICMS, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(CargaDocumentos2, ::soap::TRemotable, WebServiceCarga_CargaDocumentos2)
SOAP_ELEMENT_CLASS(CargaDocumentos, CargaDocumentos2)

#define WebServiceCarga_CargaFilhaAguardandoIntegracao2(M) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
SOAP_CLASS(CargaFilhaAguardandoIntegracao2, ::soap::TRemotable, WebServiceCarga_CargaFilhaAguardandoIntegracao2)
SOAP_ELEMENT_CLASS(CargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2)

#define WebServiceCarga_CargaIntegracaoCompleta2(M) \
  M(DataCriacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FecharCargaAutomaticamente, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPreCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPedido, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CargaIntegracaoCompleta2, ::soap::TRemotable, WebServiceCarga_CargaIntegracaoCompleta2)
SOAP_ELEMENT_CLASS(CargaIntegracaoCompleta, CargaIntegracaoCompleta2)

#define WebServiceCarga_CargaPreCalculoFrete2(M) \
  M(DadosPedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaPreCalculoFreteDadosPedido, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(ProtocoloTipoOperacao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CargaPreCalculoFrete2, ::soap::TRemotable, WebServiceCarga_CargaPreCalculoFrete2)
SOAP_ELEMENT_CLASS(CargaPreCalculoFrete, CargaPreCalculoFrete2)

#define WebServiceCarga_CargaPreCalculoFreteDadosPedido2(M) \
  M(PesoCargaPedido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ProtocoloPedido, std::int32_t, soap::opt::Optional)
SOAP_CLASS(CargaPreCalculoFreteDadosPedido2, ::soap::TRemotable, WebServiceCarga_CargaPreCalculoFreteDadosPedido2)
SOAP_ELEMENT_CLASS(CargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2)

#define WebServiceCarga_CargaRotaFrete2(M) \
  M(Polilinha, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(TempoViagemMinutos, std::int32_t, soap::opt::Optional) \
  M(TipoUltimoPontoRoteirizacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CargaRotaFrete2, ::soap::TRemotable, WebServiceCarga_CargaRotaFrete2)
SOAP_ELEMENT_CLASS(CargaRotaFrete, CargaRotaFrete2)

#define WebServiceCarga_CargaSituacao2(M) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(SituacaoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, soap::opt::Optional)
SOAP_CLASS(CargaSituacao2, ::soap::TRemotable, WebServiceCarga_CargaSituacao2)
SOAP_ELEMENT_CLASS(CargaSituacao, CargaSituacao2)

#define WebServiceCarga_CodigosIntegracao2(M) \
  M(CodigoIntegracaoFilial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CodigosIntegracao2, ::soap::TRemotable, WebServiceCarga_CodigosIntegracao2)
SOAP_ELEMENT_CLASS(CodigosIntegracao, CodigosIntegracao2)

#define WebServiceCarga_DadosTransporte2(M) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(Reboque1, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Reboque2, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DadosTransporte2, ::soap::TRemotable, WebServiceCarga_DadosTransporte2)
SOAP_ELEMENT_CLASS(DadosTransporte, DadosTransporte2)

#define WebServiceCarga_DadosTransporteMaritimo2(M) \
  M(CodigoContratoFOB, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIdentificacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoNCM, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoPortoCarregamentoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoPortoDestinoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoRota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataDepositoContainer, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETADestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETADestinoFinal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETASegundaOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETASegundoDestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETATransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETSTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetiradaContainerDestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoIdentificacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoPortoCarregamentoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoPortoDestinoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FretePrepaid, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid, soap::opt::Optional) \
  M(Halal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Incoterm, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MensagemTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MetragemCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeNavioTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroBL, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroViagemTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SegundaDataDeadLineCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SegundaDataDeadLineDraf, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoEnvio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Transbordo, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DadosTransporteMaritimo2, ::soap::TRemotable, WebServiceCarga_DadosTransporteMaritimo2)
SOAP_ELEMENT_CLASS(DadosTransporteMaritimo, DadosTransporteMaritimo2)

#define WebServiceCarga_Despachante2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Despachante2, ::soap::TRemotable, WebServiceCarga_Despachante2)
SOAP_ELEMENT_CLASS(Despachante, Despachante2)

#define WebServiceCarga_EmbarqueContainer2(M) \
  M(CodigoIntegracaoContainer, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmbarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(EmbarqueContainer2, ::soap::TRemotable, WebServiceCarga_EmbarqueContainer2)
SOAP_ELEMENT_CLASS(EmbarqueContainer, EmbarqueContainer2)

#define WebServiceCarga_Especie2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Especie2, ::soap::TRemotable, WebServiceCarga_Especie2)
SOAP_ELEMENT_CLASS(Especie, Especie2)

#define WebServiceCarga_InLand2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(InLand2, ::soap::TRemotable, WebServiceCarga_InLand2)
SOAP_ELEMENT_CLASS(InLand, InLand2)

#define WebServiceCarga_NavioViagem2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataDeadLCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataDeadLine, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(NavioViagem2, ::soap::TRemotable, WebServiceCarga_NavioViagem2)
SOAP_ELEMENT_CLASS(NavioViagem, NavioViagem2)

#define WebServiceCarga_NotaFiscal4(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Emitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PossuiCTe, bool, soap::opt::Optional) \
  M(PossuiNFS, bool, soap::opt::Optional) \
  M(PossuiNFSManual, bool, soap::opt::Optional) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacaoNotaFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal, soap::opt::Optional) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Volumes, std::int32_t, soap::opt::Optional)
SOAP_CLASS(NotaFiscal4, ::soap::TRemotable, WebServiceCarga_NotaFiscal4)
SOAP_ELEMENT_CLASS(NotaFiscal, NotaFiscal4)

#define WebServiceCarga_PortoViagem2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pais, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SiglaPais, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PortoViagem2, ::soap::TRemotable, WebServiceCarga_PortoViagem2)
SOAP_ELEMENT_CLASS(PortoViagem, PortoViagem2)

#define WebServiceCarga_PostagemCorreios2(M) \
  M(NumeroEtiqueta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PLP, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PostagemCorreios2, ::soap::TRemotable, WebServiceCarga_PostagemCorreios2)
SOAP_ELEMENT_CLASS(PostagemCorreios, PostagemCorreios2)

#define WebServiceCarga_PracaValePedagio2(M) \
  M(CodigoPraca, std::int32_t, soap::opt::Optional) \
  M(ConcessionariaCodigo, std::int32_t, soap::opt::Optional) \
  M(ConcessionariaNome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomePraca, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeRodovia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(PracaValePedagio2, ::soap::TRemotable, WebServiceCarga_PracaValePedagio2)
SOAP_ELEMENT_CLASS(PracaValePedagio, PracaValePedagio2)

#define WebServiceCarga_ValePedagio2(M) \
  M(CompraComEixosSuspensos, bool, soap::opt::Optional) \
  M(NumeroValePedagio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PracasValePedagio, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfPracaValePedagio, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(QuantidadeEixos, std::int32_t, soap::opt::Optional) \
  M(TipoIntegradora, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao, soap::opt::Optional) \
  M(ValorTotalValePedagio, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ValePedagio2, ::soap::TRemotable, WebServiceCarga_ValePedagio2)
SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)

#define WebServiceCarga_ViaTransporte2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ViaTransporte2, ::soap::TRemotable, WebServiceCarga_ViaTransporte2)
SOAP_ELEMENT_CLASS(ViaTransporte, ViaTransporte2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

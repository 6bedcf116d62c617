/*
 * Declares the enumerations of the Enumeradores namespace by one X-macro scheme. An EE_ macro
 * lists the values in order, and SOAP_ENUM declares a type named by its first argument from that
 * list. Records use these types directly as member types, as Documentacao does with TipoIMO and
 * two others. The file ends with the one array of enumeration values, ArrayOfDiaSemana, which
 * holds DiaSemana by value, while the record arrays of the other namespaces hold pointers to
 * member classes.
 */
#pragma once
// Enumerations of the data-contract namespace Dominio.ObjetosDeValor.Embarcador.Enumeradores.
// Each value travels as its name; W() gives the wire name where it is not a C++ identifier.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

#define EE_AcondicionamentoCarga(V, W) V(NaoDefinido) V(Paletizado) V(Estivado) V(Pendurado) \
  V(Granel) V(Outros)
// The type name given here is the one records name as a member type, so renaming it means changing
// every record that holds it, such as Documentacao for TipoIMO.
SOAP_ENUM(AcondicionamentoCarga, EE_AcondicionamentoCarga)

#define EE_ClassificacaoNFe(V, W) V(Todos) V(SemClassificacao) V(Revenda) V(NaoRevenda) \
  V(NFEletronicos) V(GrandesVolumes) V(MateriaPrima) V(Retira) V(VM)
SOAP_ENUM(ClassificacaoNFe, EE_ClassificacaoNFe)

#define EE_DiaSemana(V, W) V(Domingo) V(Segunda) V(Terca) V(Quarta) V(Quinta) V(Sexta) V(Sabado)
SOAP_ENUM(DiaSemana, EE_DiaSemana)

#define EE_DirecaoViagemMultimodal(V, W) V(Todos) V(Norte) V(Sul) V(Leste) V(Oeste)
SOAP_ENUM(DirecaoViagemMultimodal, EE_DirecaoViagemMultimodal)

#define EE_Escolaridade(V, W) V(SemInstrucaoFormal) V(EnsinoFundamental) V(EnsinoMedio) \
  V(EnsinoSuperior) V(PosGraduacao) V(Mestrado) V(Doutorado)
SOAP_ENUM(Escolaridade, EE_Escolaridade)

#define EE_EstadoCivil(V, W) V(Outros) V(Solteiro) V(Casado) V(Divorciado) V(Desquitado) V(Viuvo)
SOAP_ENUM(EstadoCivil, EE_EstadoCivil)

#define EE_FerroviaResponsavel(V, W) V(FerroviaOrigem) V(FerroviaDestino)
SOAP_ENUM(FerroviaResponsavel, EE_FerroviaResponsavel)

#define EE_FretePrepaid(V, W) V(Collect) V(Prepaid) V(PrepaidAbroad)
SOAP_ENUM(FretePrepaid, EE_FretePrepaid)

#define EE_IndicadorIE(V, W) V(ContribuinteICMS) V(ContribuinteIsento) V(NaoContribuinte)
SOAP_ENUM(IndicadorIE, EE_IndicadorIE)

#define EE_IndicativoColetaEntrega(V, W) V(NaoInformado) V(Coleta) V(Entrega)
SOAP_ENUM(IndicativoColetaEntrega, EE_IndicativoColetaEntrega)

#define EE_InformacaoManuseio(V, W) V(Im01) V(Im02) V(Im03) V(Im04) V(Im05) V(Im06) V(Im07) V(Im08) \
  V(Im09) V(Im10) V(Im11) V(Im12) V(Im13) V(Im14) V(Im15) V(Im99)
SOAP_ENUM(InformacaoManuseio, EE_InformacaoManuseio)

#define EE_ModalidadePagamentoFrete(V, W) V(Pago) V(A_Pagar) V(Outros) V(NaoDefinido)
SOAP_ENUM(ModalidadePagamentoFrete, EE_ModalidadePagamentoFrete)

#define EE_ModalPropostaMultimodal(V, W) V(Nenhum) V(PortoPorta) V(PortaPorto) V(PortaPorta) \
  V(PortoPorto)
SOAP_ENUM(ModalPropostaMultimodal, EE_ModalPropostaMultimodal)

#define EE_ModeloNotaFiscal(V, W) V(NFModelo01Avulsa) V(Produtor)
SOAP_ENUM(ModeloNotaFiscal, EE_ModeloNotaFiscal)

#define EE_ModoCompraValePedagioTarget(V, W) V(CartaoTarget) V(PedagioTagViaFacil) \
  V(PedagioTagVeloe) V(PedagioTagMoveMais)
SOAP_ENUM(ModoCompraValePedagioTarget, EE_ModoCompraValePedagioTarget)

#define EE_PagamentoMaritimo(V, W) V(NaoDefinido) V(Collect) V(Prepaid) V(PrepaidAbroad)
SOAP_ENUM(PagamentoMaritimo, EE_PagamentoMaritimo)

#define EE_ParametroRateioFormula(V, W) V(todos) V(peso) V(distancia) V(porNotaFiscal) \
  V(ValorMercadoria) V(porCTe) V(porValorCTe) V(MetroCubico) V(porFracionadaTonelada) \
  V(porFracionadaMetroCubico) V(PesoLiquido) V(Volume)
SOAP_ENUM(ParametroRateioFormula, EE_ParametroRateioFormula)

#define EE_RegimeTributario(V, W) V(NaoInformado) V(SimplesNacional) V(LucroReal) V(LucroPresumido)
SOAP_ENUM(RegimeTributario, EE_RegimeTributario)

#define EE_RetornoSolicitacaoCancelamento(V, W) V(Cancelada) V(EmCancelamento) \
  V(CancelamentoRejeitado) V(AguardandoAprovacao)
SOAP_ENUM(RetornoSolicitacaoCancelamento, EE_RetornoSolicitacaoCancelamento)

#define EE_SituacaoAlteracaoPedido(V, W) V(AguardandoAprovacao) V(AguardandoAprovacaoTransportador) \
  V(Aprovada) V(Reprovada)
SOAP_ENUM(SituacaoAlteracaoPedido, EE_SituacaoAlteracaoPedido)

#define EE_SituacaoCancelamentoCarga(V, W) V(AgConfirmacao) V(EmCancelamento) V(Cancelada) \
  V(RejeicaoCancelamento) V(Anulada) V(Reprovada) V(AgCancelamentoMDFe) \
  V(AgCancelamentoAverbacaoMDFe) V(AgCancelamentoCTe) V(AgCancelamentoAverbacaoCTe) V(AgIntegracao) \
  V(FinalizandoCancelamento) V(AgAprovacaoSolicitacao) V(SolicitacaoReprovada)
SOAP_ENUM(SituacaoCancelamentoCarga, EE_SituacaoCancelamentoCarga)

#define EE_SituacaoCanhoto(V, W) V(Todas) V(Pendente) V(Justificado) V(RecebidoFisicamente) \
  V(Extraviado) V(EntregueMotorista) V(EnviadoCliente) V(RecebidoCliente) V(Cancelado)
SOAP_ENUM(SituacaoCanhoto, EE_SituacaoCanhoto)

#define EE_SituacaoCarga(V, W) V(NaLogistica) V(Nova) V(CalculoFrete) V(AgTransportador) V(AgNFe) \
  V(PendeciaDocumentos) V(AgImpressaoDocumentos) V(ProntoTransporte) V(EmTransporte) \
  V(LiberadoPagamento) V(Encerrada) V(Cancelada) V(AgIntegracao) V(EmTransbordo) V(Anulada) V(Todas) \
  V(PermiteCTeManual)
SOAP_ENUM(SituacaoCarga, EE_SituacaoCarga)

#define EE_SituacaoCTeSefaz(V, W) V(Autorizada) V(Cancelada) V(Denegada) V(Rejeitada) V(Pendente) \
  V(Enviada) V(Inutilizada) V(EmDigitacao) V(EmCancelamento) V(EmInutilizacao) V(Anulado) \
  V(AguardandoAssinatura) V(AguardandoAssinaturaCancelamento) V(AguardandoAssinaturaInutilizacao) \
  V(AguardandoEmissaoEmail) V(AguardandoNFSe) V(ContingenciaFSDA) V(AnuladoGerencialmente)
SOAP_ENUM(SituacaoCTeSefaz, EE_SituacaoCTeSefaz)

#define EE_SituacaoDigitalizacaoCanhoto(V, W) V(Todas) V(PendenteDigitalizacao) V(AgAprovocao) \
  V(Digitalizado) V(DigitalizacaoRejeitada) V(Cancelada)
SOAP_ENUM(SituacaoDigitalizacaoCanhoto, EE_SituacaoDigitalizacaoCanhoto)

#define EE_SituacaoFilial(V, W) V(SemSitaucao) V(RecibidoDeMRDR) V(RequisitoDeCompra) \
  V(PrecoPadraoEstimado) V(ProntoTodosUsuarios) V(IntencaoDescontinuar) V(EmDescontinuacao) \
  V(Descontinuado) V(DesativadoCriadoComErro)
SOAP_ENUM(SituacaoFilial, EE_SituacaoFilial)

#define EE_SituacaoNFeSefaz(V, W) V(Autorizada) V(Cancelada) V(Denegada)
SOAP_ENUM(SituacaoNFeSefaz, EE_SituacaoNFeSefaz)

#define EE_SituacaoRetornoFreteRota(V, W) V(Todos) V(FreteValido) V(TabelaNaoEncontrada) \
  V(NaoEncontrouTipoCarga) V(NaoEncontrouModeloVeicularCarga) V(MaisQueUmaTabelaParaRota)
SOAP_ENUM(SituacaoRetornoFreteRota, EE_SituacaoRetornoFreteRota)

#define EE_SituacaoTrackingDocumentacao(V, W) V(Todos) V(SemRegistros) V(TodosRegistros)
SOAP_ENUM(SituacaoTrackingDocumentacao, EE_SituacaoTrackingDocumentacao)

#define EE_StatusEXP(V, W) V(NaoDefinido) V(AguardandoDistrib) V(PEGerado) V(EXPCancelada) \
  V(PEParcialGerado) V(EXPEXPParcialDistrib) V(Distrib) V(PVGerado)
SOAP_ENUM(StatusEXP, EE_StatusEXP)

#define EE_StatusPedidoEmbarcador(V, W) V(Todos) V(NaoDefinido) V(Aberto) V(BloqueadoPorRegra) \
  V(BloqueadoPorVerba) V(AguardandoSalesForce) V(Liberado) V(Encerrado)
SOAP_ENUM(StatusPedidoEmbarcador, EE_StatusPedidoEmbarcador)

#define EE_TipoArea(V, W) V(Raio) V(Poligono) V(Ponto)
SOAP_ENUM(TipoArea, EE_TipoArea)

#define EE_TipoCalculoCargaFracionada(V, W) V(Nenhum) V(Tonelada) V(MetroCubito)
SOAP_ENUM(TipoCalculoCargaFracionada, EE_TipoCalculoCargaFracionada)

#define EE_TipoCancelamentoCarga(V, W) V(Cancelamento) V(Anulacao)
SOAP_ENUM(TipoCancelamentoCarga, EE_TipoCancelamentoCarga)

#define EE_TipoCanhoto(V, W) V(Todos) V(NFe) V(Avulso) V(CTeSubcontratacao) V(CTe)
SOAP_ENUM(TipoCanhoto, EE_TipoCanhoto)

#define EE_TipoCarroceria(V, W) V(NaoAplicavel) V(Aberta) V(FechadaBau) V(Graneleira) \
  V(PortaContainer) V(Utilitario) V(Sider) V(Todos)
SOAP_ENUM(TipoCarroceria, EE_TipoCarroceria)

#define EE_TipoCobrancaMultimodal(V, W) V(Nenhum) V(BLLongoCurso) V(NotaFiscalServico) \
  V(CTeRodoviario) V(CTeMultimodal) V(CTEAquaviario)
SOAP_ENUM(TipoCobrancaMultimodal, EE_TipoCobrancaMultimodal)

#define EE_TipoComercial(V, W) V(NaoComercial) V(Vendedor) V(Gerente) V(Supervisor) \
  V(GerenteNacional) V(GerenteRede) V(GerenteArea) V(Promotor) V(SupervisorDanone)
SOAP_ENUM(TipoComercial, EE_TipoComercial)

#define EE_TipoComponenteFrete(V, W) V(TODOS) V(ICMS) V(PEDAGIO) V(DESCARGA) V(FRETE) V(ADVALOREM) \
  V(ISS) V(OUTROS) V(ValorKM) V(ValorKMExcedente) V(CLIENTE) V(PISCONFIS) V(INCONSISTENTE)
SOAP_ENUM(TipoComponenteFrete, EE_TipoComponenteFrete)

#define EE_TipoContaBanco(V, W) V(Nenhum) V(Corrente) W(Poupanca, "Poupança") V(Salario)
SOAP_ENUM(TipoContaBanco, EE_TipoContaBanco)

#define EE_TipoEmbarcacao(V, W) V(Nenhum) V(Alvarenga) V(Barcaca) V(BarcacaPropulsada) V(Cargueiro) \
  V(CatamaraMisto) V(CatamaraPassageiros) V(ChataCargueira) V(ChataGraneleira) V(ChataMista) \
  V(ChataTanque) V(Empurrador) V(Estimulacao) V(FerryBoat) V(Flotel) V(Flutuante) V(CabreaGuindaste) \
  V(LanchaMista) V(LanchaPassageiros) V(LanchaPratico) V(ManuseioDeEspias) V(Pesquisa) V(Rebocador) \
  V(Suprimento) V(Transbordador) V(CargaPesada) V(Frigorifico) V(Glp) V(Graneleiro) \
  V(MineroPetroleiro) V(MultiProposito) V(NavioCisterna) V(Passageiros) V(Petroleiro) \
  V(PortaConteiner) V(TanqueQuimico) V(RoRo) V(Draga) V(Outros) V(Balsa) V(Dsv) V(Swath) V(Rov) \
  V(Ahts) V(Ut4000) V(Ut750) V(Rsv) V(TanqueGlp) V(PatrolVessel) V(TanqueGnl) \
  W(LancamentoDeLinhas, "LançamentoDeLinhas") V(BarcoAMotor) V(BalsaMotorizada) V(Mpsv) V(Pesqueiro) \
  V(Psv)
SOAP_ENUM(TipoEmbarcacao, EE_TipoEmbarcacao)

#define EE_TipoEmissaoCTeDocumentos(V, W) V(NaoInformado) V(EmitePorPedidoAgrupado) \
  V(EmitePorNotaFiscalAgrupada) V(EmitePorNotaFiscalIndividual) V(EmitePorPedidoIndividual) \
  V(EmitePorNotaFiscalAgrupadaEntrePedidos)
SOAP_ENUM(TipoEmissaoCTeDocumentos, EE_TipoEmissaoCTeDocumentos)

#define EE_TipoFavorecidoCIOT(V, W) V(Transportador) V(Motorista)
SOAP_ENUM(TipoFavorecidoCIOT, EE_TipoFavorecidoCIOT)

#define EE_TipoFilial(V, W) V(Filial) V(Matriz) V(Agencia)
SOAP_ENUM(TipoFilial, EE_TipoFilial)

#define EE_TipoIMO(V, W) V(Todos) V(ApenasIMO) V(TodosDocumentos)
SOAP_ENUM(TipoIMO, EE_TipoIMO)

#define EE_TipoInclusaoPedagioBaseCalculoICMS(V, W) V(UsarPadrao) V(SempreIncluir) V(NuncaIncluir)
SOAP_ENUM(TipoInclusaoPedagioBaseCalculoICMS, EE_TipoInclusaoPedagioBaseCalculoICMS)

#define EE_TipoIntegracao(V, W) V(NaoInformada) V(NaoPossuiIntegracao) V(Avior) V(FTP) V(Email) \
  V(Avon) V(Natura) V(OpenTech) V(AngelLira) V(SemParar) V(BrasilRisk) V(Buonny) V(NOX) V(Carrefour) \
  V(GoldenService) V(GPA) V(CIOT) V(BuonnyRNTRC) V(Ortec) V(APIGoogle) V(MultiEmbarcadorCIOT) \
  V(Magalog) V(MundialRisk) V(DiariaMotoristaProprio) V(Piracanjuba) V(OnixSat) V(Trafegus) \
  V(Marfrig) V(Minerva) V(Sascar) V(Logiun) V(InteliPost) V(GPAMDFe) V(Target) V(Raster) \
  V(GPAEscrituracaoCTe) V(MultiEmbarcador) V(MagalogMDFe) V(Omnilink) V(Autotrac) \
  V(UnileverFourKites) V(Digibee) V(Sighra) V(Telerisco) V(Krona) V(CargoX) V(BrasilRiskGestao) \
  V(PH) V(Infolog) V(Ravex) V(SmartTracking) V(MagalogEscrituracao) V(Riachuelo) V(Boticario) \
  V(MercadoLivre) V(Repom) V(MixTelematics) V(SaintGobain) V(Toledo) V(A52) V(Intercement) V(Adagio) \
  V(PagBem) V(Trizy) V(ANTT) V(Qbit) V(AX) V(Sefaz) V(Positron) V(Ultragaz) V(GVSAT) V(Kaboo) V(SAD) \
  V(Correios) V(SystemSat) V(Getrak) V(Michelin) V(KuehneNagel) V(Dansales) V(DBTrans) V(Emillenium) \
  V(DTe) V(MicDta) V(VTEX) V(TelhaNorte) V(Vtrack) V(QualP) V(CadastrosMulti) V(Totvs) V(Gadle) \
  V(Cobasi) V(A2) V(Pamcard) V(Onetrust) V(MarfrigOrdemEmbarque) V(InforDoc) V(Sintegra) V(Isis) \
  V(Magalu) V(GSW) V(DPA) V(DPACiot) V(CTASmart) V(Havan) V(Frota162) V(Dexco) V(Spytruck) \
  V(Intercab) V(Link) V(RastreamentoCSX) V(Traffilog) V(Protheus) V(Unilever) V(NSTech) V(Simonetti) \
  V(Marisa) V(Deca)
SOAP_ENUM(TipoIntegracao, EE_TipoIntegracao)

#define EE_TipoModal(V, W) V(Todos) V(Rodoviario) V(Aereo) V(Aquaviario) V(Ferroviario) \
  V(Dutoviario) V(Multimodal)
SOAP_ENUM(TipoModal, EE_TipoModal)

#define EE_TipoModeloVeicularCarga(V, W) V(SemModeloVeicular) V(Todos) V(Geral) V(Reboque) V(Tracao)
SOAP_ENUM(TipoModeloVeicularCarga, EE_TipoModeloVeicularCarga)

#define EE_TipoMotorista(V, W) V(Todos) V(Proprio) V(Terceiro)
SOAP_ENUM(TipoMotorista, EE_TipoMotorista)

#define EE_TipoOperacaoNotaFiscal(V, W) V(Entrada) V(Saida)
SOAP_ENUM(TipoOperacaoNotaFiscal, EE_TipoOperacaoNotaFiscal)

#define EE_TipoOutroDocumento(V, W) V(Declaracao) V(Dutoviario) V(Outros)
SOAP_ENUM(TipoOutroDocumento, EE_TipoOutroDocumento)

#define EE_TipoPagamentoCIOT(V, W) V(SemPgto) V(Cartao) V(Deposito) V(Transferencia)
SOAP_ENUM(TipoPagamentoCIOT, EE_TipoPagamentoCIOT)

#define EE_TipoParentesco(V, W) V(Nenhum) V(Outro) V(Pai) V(Mae) V(Filhos) V(Irmao) V(Avo) V(Neto) \
  V(Tio) V(Sobrinho) V(Bisavo) V(Bisneto) V(Primo) V(Trisavo) V(Trineto) V(TioAvo) V(SobrinhoNeto) \
  V(Esposo)
SOAP_ENUM(TipoParentesco, EE_TipoParentesco)

#define EE_TipoPedido(V, W) V(Entrega) V(Coleta) V(Reentrega)
SOAP_ENUM(TipoPedido, EE_TipoPedido)

#define EE_TipoProbe(V, W) V(NaoDefinido) V(Probe) V(Termografo)
SOAP_ENUM(TipoProbe, EE_TipoProbe)

#define EE_TipoPropostaMultimodal(V, W) V(Nenhum) V(CargaFechada) V(CargaFracionada) V(Feeder) \
  V(VAS) V(TakePayFeeder) V(TAkePayCabotagem) V(NoShowCabotagem) V(FaturamentoContabilidade)
SOAP_ENUM(TipoPropostaMultimodal, EE_TipoPropostaMultimodal)

#define EE_TipoPropriedadeContainer(V, W) V(Nenhum) V(Proprio) V(Soc)
SOAP_ENUM(TipoPropriedadeContainer, EE_TipoPropriedadeContainer)

#define EE_TipoPropriedadeVeiculo(V, W) V(Proprio) V(Terceiros)
SOAP_ENUM(TipoPropriedadeVeiculo, EE_TipoPropriedadeVeiculo)

#define EE_TipoRodado(V, W) V(NaoAplicavel) V(Truck) V(Toco) V(CavaloMecanico) V(VAN) V(Utilitario) \
  V(Outros)
SOAP_ENUM(TipoRodado, EE_TipoRodado)

#define EE_TipoServicoCarga(V, W) V(Normal) V(SubContratada) V(NormalESubContratada) V(Redespacho) \
  V(RedespachoIntermediario) V(SVMProprio) V(SVMTerceiro) V(Feeder) V(NaoInformado)
SOAP_ENUM(TipoServicoCarga, EE_TipoServicoCarga)

#define EE_TipoServicoMultimodal(V, W) V(Nenhum) V(Normal) V(Subcontratacao) \
  V(RedespachoIntermediario) V(VinculadoMultimodalTerceiro) V(VinculadoMultimodalProprio) \
  V(Redespacho)
SOAP_ENUM(TipoServicoMultimodal, EE_TipoServicoMultimodal)

#define EE_TipoTipoSubareaCliente(V, W) V(Portaria) V(Patio) V(Estacionamento) V(Balanca) \
  V(Carregamento) V(Descarregamento)
SOAP_ENUM(TipoTipoSubareaCliente, EE_TipoTipoSubareaCliente)

#define EE_TipoTrackingDocumentacao(V, W) V(Todos) V(Cabotagem) V(Feeder)
SOAP_ENUM(TipoTrackingDocumentacao, EE_TipoTrackingDocumentacao)

#define EE_TipoTrafego(V, W) V(Proprio) V(Mutuo) V(Rodoferroviario) V(Rodoviario)
SOAP_ENUM(TipoTrafego, EE_TipoTrafego)

#define EE_TipoUltimoPontoRoteirizacao(V, W) V(Todos) V(Retornando) V(AteOrigem) \
  V(PontoMaisDistante)
SOAP_ENUM(TipoUltimoPontoRoteirizacao, EE_TipoUltimoPontoRoteirizacao)

#define EE_TipoVeiculo(V, W) V(Tracao) V(Reboque)
SOAP_ENUM(TipoVeiculo, EE_TipoVeiculo)

#define EE_UnidadeDeMedidaCTeAereo(V, W) V(Quilograma) V(QuilogramaBruto) V(Litros) V(TI) \
  V(Unidades)
SOAP_ENUM(UnidadeDeMedidaCTeAereo, EE_UnidadeDeMedidaCTeAereo)

#define EE_UsoMaterial(V, W) V(Revenda) V(ContinuacaoProcessamento) V(Consumo) V(Imobilizado)
SOAP_ENUM(UsoMaterial, EE_UsoMaterial)

#define EE_Vazio(V, W) V(Todos) V(Ida) V(Volta)
SOAP_ENUM(Vazio, EE_Vazio)

// The one array of enumeration items.
SOAP_ARRAY(ArrayOfDiaSemana, DiaSemana)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

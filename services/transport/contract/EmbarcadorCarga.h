#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Carga.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorUsuariosFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/ObjetosDeValorEnumerador.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

#define EmbarcadorCarga_AgrupamentoCarga2(M) \
  M(ProtocoloCargaAgrupadora, std::int32_t, 1) \
  M(ProtocoloCargasAgrupadas, ::transport::SerializationArrays::ArrayOfint, 5)
SOAP_CLASS(AgrupamentoCarga2, ::soap::TRemotable, EmbarcadorCarga_AgrupamentoCarga2)
SOAP_ELEMENT_CLASS(AgrupamentoCarga, AgrupamentoCarga2)

#define EmbarcadorCarga_Anexo2(M) \
  M(Arquivo, QString, 5) \
  M(Extensao, QString, 5) \
  M(Nome, QString, 5)
SOAP_CLASS(Anexo2, ::soap::TRemotable, EmbarcadorCarga_Anexo2)
SOAP_ELEMENT_CLASS(Anexo, Anexo2)

#define EmbarcadorCarga_Averbacao2(M) \
  M(CNPJResponsavel, QString, 5) \
  M(CNPJSeguradora, QString, 5) \
  M(NomeSeguradora, QString, 5) \
  M(NumeroApolice, QString, 5) \
  M(NumeroAverbacao, QString, 5)
SOAP_CLASS(Averbacao2, ::soap::TRemotable, EmbarcadorCarga_Averbacao2)
SOAP_ELEMENT_CLASS(Averbacao, Averbacao2)

#define EmbarcadorCarga_BlocoCarregamento4(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(BlocoCarregamento4, ::soap::TRemotable, EmbarcadorCarga_BlocoCarregamento4)
SOAP_ELEMENT_CLASS(BlocoCarregamento2, BlocoCarregamento4)

#define EmbarcadorCarga_CargaPedidoProduto2(M) \
  M(NumeroLotePedidoProdutoLote, QString, 5) \
  M(PesoTotalEmbalagem, ::soap::TXSDecimal*, 1) \
  M(PesoUnitario, ::soap::TXSDecimal*, 1) \
  M(Produto, QString, 5) \
  M(Quantidade, ::soap::TXSDecimal*, 1) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, 1) \
  M(Valor, ::soap::TXSDecimal*, 1) \
  M(ValorUnitario, ::soap::TXSDecimal*, 1)
SOAP_CLASS(CargaPedidoProduto2, ::soap::TRemotable, EmbarcadorCarga_CargaPedidoProduto2)
SOAP_ELEMENT_CLASS(CargaPedidoProduto, CargaPedidoProduto2)

#define EmbarcadorCarga_Carregamento3(M) \
  M(BlocosPedidosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfBlocosPedidosCarregamento, 5) \
  M(CodigoIntegracaoFilial, QString, 5) \
  M(CodigoIntegracaoTipoCarga, QString, 5) \
  M(CodigoIntegracaoTipoOperacao, QString, 5) \
  M(CodigoModeloVeicular, QString, 5) \
  M(Motorista, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista6*, 5) \
  M(NumeroCarregamento, QString, 5) \
  M(Observacao, QString, 5) \
  M(ProtocoloCarregamento, std::int32_t, 1) \
  M(ProtocoloIntegracaoCarga, std::int32_t, 1) \
  M(ProtocoloPreCarga, QString, 5) \
  M(ProtocolosPedidos, ::transport::SerializationArrays::ArrayOfint, 5) \
  M(Reboque1, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(Carregamento3, ::soap::TRemotable, EmbarcadorCarga_Carregamento3)
SOAP_ELEMENT_CLASS(Carregamento2, Carregamento3)

#define EmbarcadorCarga_CarregamentoPreCarga2(M) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(NumeroPreCarga, QString, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(CarregamentoPreCarga2, ::soap::TRemotable, EmbarcadorCarga_CarregamentoPreCarga2)
SOAP_ELEMENT_CLASS(CarregamentoPreCarga, CarregamentoPreCarga2)

#define EmbarcadorCarga_CentroCusto2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(CentroCusto2, ::soap::TRemotable, EmbarcadorCarga_CentroCusto2)
SOAP_ELEMENT_CLASS(CentroCusto, CentroCusto2)

#define EmbarcadorCarga_Container2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(DencidadeProduto, ::soap::TXSDecimal*, 1) \
  M(Descricao, QString, 5) \
  M(InativarCadastro, bool, 1) \
  M(Lacre1, QString, 5) \
  M(Lacre2, QString, 5) \
  M(Lacre3, QString, 5) \
  M(Numero, QString, 5) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(Tara, std::int32_t, 1) \
  M(TipoContainer, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, 5) \
  M(TipoPropriedade, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer, 1) \
  M(Volume, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Container2, ::soap::TRemotable, EmbarcadorCarga_Container2)
SOAP_ELEMENT_CLASS(Container, Container2)

#define EmbarcadorCarga_Distribuicao2(M) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, 5) \
  M(TransportadorDistribuidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(Distribuicao2, ::soap::TRemotable, EmbarcadorCarga_Distribuicao2)
SOAP_ELEMENT_CLASS(Distribuicao, Distribuicao2)

#define EmbarcadorCarga_DivisaoCapacidadeModeloVeicular2(M) \
  M(Capacidade, ::soap::TXSDecimal*, 1) \
  M(Codigo, std::int32_t, 1) \
  M(Coluna, std::int32_t, 5) \
  M(Descricao, QString, 5) \
  M(Piso, std::int32_t, 5) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida2*, 5)
SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, ::soap::TRemotable, EmbarcadorCarga_DivisaoCapacidadeModeloVeicular2)
SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)

#define EmbarcadorCarga_Doca2(M) \
  M(CodigoIntegracao, QString, 5)
SOAP_CLASS(Doca2, ::soap::TRemotable, EmbarcadorCarga_Doca2)
SOAP_ELEMENT_CLASS(Doca, Doca2)

#define EmbarcadorCarga_EDINotfis2(M) \
  M(DataCriacaoEDI, QString, 5) \
  M(EDI, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(EDINotfis2, ::soap::TRemotable, EmbarcadorCarga_EDINotfis2)
SOAP_ELEMENT_CLASS(EDINotfis, EDINotfis2)

#define EmbarcadorCarga_EmpresaResponsavel2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(EmpresaResponsavel2, ::soap::TRemotable, EmbarcadorCarga_EmpresaResponsavel2)
SOAP_ELEMENT_CLASS(EmpresaResponsavel, EmpresaResponsavel2)

#define EmbarcadorCarga_FaixaTemperatura2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(FaixaTemperatura2, ::soap::TRemotable, EmbarcadorCarga_FaixaTemperatura2)
SOAP_ELEMENT_CLASS(FaixaTemperatura, FaixaTemperatura2)

#define EmbarcadorCarga_FreteNegociado2(M) \
  M(Aprovadores, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfFreteNegociadoAprovador, 5) \
  M(CPFOperador, QString, 5) \
  M(NomeOperador, QString, 5)
SOAP_CLASS(FreteNegociado2, ::soap::TRemotable, EmbarcadorCarga_FreteNegociado2)
SOAP_ELEMENT_CLASS(FreteNegociado, FreteNegociado2)

#define EmbarcadorCarga_FreteNegociadoAprovador2(M) \
  M(CPF, QString, 5) \
  M(Nome, QString, 5)
SOAP_CLASS(FreteNegociadoAprovador2, ::soap::TRemotable, EmbarcadorCarga_FreteNegociadoAprovador2)
SOAP_ELEMENT_CLASS(FreteNegociadoAprovador, FreteNegociadoAprovador2)

#define EmbarcadorCarga_Funcionario2(M) \
  M(CNPJ, QString, 5) \
  M(CPF, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Email, QString, 5) \
  M(Login, QString, 5) \
  M(Nome, QString, 5) \
  M(PerfilAcesso, ::transport::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso2*, 5) \
  M(RG, QString, 5) \
  M(Telefone, QString, 5) \
  M(TipoComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial, 1)
SOAP_CLASS(Funcionario2, ::soap::TRemotable, EmbarcadorCarga_Funcionario2)
SOAP_ELEMENT_CLASS(Funcionario, Funcionario2)

#define EmbarcadorCarga_ModeloVeicular2(M) \
  M(CodigoAgrupamentoCarga, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoInterno, std::int32_t, 1) \
  M(Descricao, QString, 5) \
  M(DivisaoCapacidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfDivisaoCapacidadeModeloVeicular, 5) \
  M(QuantidadeExtraExcedenteTolerado, ::soap::TXSDecimal*, 1) \
  M(TipoModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga, 1)
SOAP_CLASS(ModeloVeicular2, ::soap::TRemotable, EmbarcadorCarga_ModeloVeicular2)
SOAP_ELEMENT_CLASS(ModeloVeicular, ModeloVeicular2)

#define EmbarcadorCarga_Motorista6(M) \
  M(Ativo, bool, 5) \
  M(CPF, QString, 5) \
  M(CategoriaCNH, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoIntegracao, QString, 5) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, 5) \
  M(DataAdmissao, QString, 5) \
  M(DataEmissaoRG, QString, 5) \
  M(DataHabilitacao, QString, 5) \
  M(DataNascimento, QString, 5) \
  M(DataSuspensaoFim, QString, 5) \
  M(DataSuspensaoInicio, QString, 5) \
  M(DataValidadeGR, QString, 5) \
  M(DataVencimentoHabilitacao, QString, 5) \
  M(Email, QString, 5) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(Escolaridade, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade, 5) \
  M(EstadoCivil, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil, 5) \
  M(EstadoRG, QString, 5) \
  M(ListaContatos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotoristaContato, 5) \
  M(ListaDadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::ArrayOfDadosBancarios, 5) \
  M(MotivoBloqueio, QString, 5) \
  M(Nome, QString, 5) \
  M(NumeroCartao, QString, 5) \
  M(NumeroHabilitacao, QString, 5) \
  M(NumeroPISPASEP, QString, 5) \
  M(OrgaoEmissorRG, ::transport::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG, 5) \
  M(RG, QString, 5) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(tipoMotorista, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista, 1)
SOAP_CLASS(Motorista6, ::soap::TRemotable, EmbarcadorCarga_Motorista6)
SOAP_ELEMENT_CLASS(Motorista3, Motorista6)

#define EmbarcadorCarga_MotoristaContato2(M) \
  M(CPF, QString, 5) \
  M(DataNascimento, QString, 5) \
  M(Email, QString, 5) \
  M(Nome, QString, 5) \
  M(Telefone, QString, 5) \
  M(TipoParentesco, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco, 1)
SOAP_CLASS(MotoristaContato2, ::soap::TRemotable, EmbarcadorCarga_MotoristaContato2)
SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)

#define EmbarcadorCarga_Navio2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoEmbarcacao, QString, 5) \
  M(CodigoIMO, QString, 5) \
  M(CodigoIRIN, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(Descricao, QString, 5) \
  M(InativarCadastro, bool, 1) \
  M(TipoEmbarcacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao, 1)
SOAP_CLASS(Navio2, ::soap::TRemotable, EmbarcadorCarga_Navio2)
SOAP_ELEMENT_CLASS(Navio, Navio2)

#define EmbarcadorCarga_Porto2(M) \
  M(AtivarDespachanteComoConsignatario, bool, 1) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoIATA, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(CodigoMercante, QString, 5) \
  M(Descricao, QString, 5) \
  M(DiasAntesDoPodParaEnvioDaDocumentacao, std::int32_t, 5) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(InativarCadastro, bool, 1) \
  M(Localidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(QuantidadeHorasFaturamentoAutomatico, std::int32_t, 1)
SOAP_CLASS(Porto2, ::soap::TRemotable, EmbarcadorCarga_Porto2)
SOAP_ELEMENT_CLASS(Porto, Porto2)

#define EmbarcadorCarga_PropostaComercial2(M) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(Descricao, QString, 5)
SOAP_CLASS(PropostaComercial2, ::soap::TRemotable, EmbarcadorCarga_PropostaComercial2)
SOAP_ELEMENT_CLASS(PropostaComercial, PropostaComercial2)

#define EmbarcadorCarga_Schedule2(M) \
  M(Atualizar, bool, 1) \
  M(DataDeadLine, QString, 5) \
  M(DataPrevisaoChegadaNavio, QString, 5) \
  M(DataPrevisaoSaidaNavio, QString, 5) \
  M(ETAConfirmado, bool, 1) \
  M(ETSConfirmado, bool, 1) \
  M(InativarCadastro, bool, 1) \
  M(PortoAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(TerminalAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5)
SOAP_CLASS(Schedule2, ::soap::TRemotable, EmbarcadorCarga_Schedule2)
SOAP_ELEMENT_CLASS(Schedule, Schedule2)

#define EmbarcadorCarga_TerminalPorto2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(CodigoMercante, QString, 5) \
  M(CodigoObservacaoContribuinte, QString, 5) \
  M(CodigoTerminal, QString, 5) \
  M(Descricao, QString, 5) \
  M(InativarCadastro, bool, 1) \
  M(Porto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(QuantidadeDiasEnvioDocumentacao, std::int32_t, 1) \
  M(Terminal, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5)
SOAP_CLASS(TerminalPorto2, ::soap::TRemotable, EmbarcadorCarga_TerminalPorto2)
SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)

#define EmbarcadorCarga_TipoCargaEmbarcador2(M) \
  M(CNPJsDoTipoCargaNoEmbarcador, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(ClasseONU, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoPSNONU, QString, 5) \
  M(Descricao, QString, 5) \
  M(ObservacaoONU, QString, 5) \
  M(SequenciaONU, QString, 5)
SOAP_CLASS(TipoCargaEmbarcador2, ::soap::TRemotable, EmbarcadorCarga_TipoCargaEmbarcador2)
SOAP_ELEMENT_CLASS(TipoCargaEmbarcador, TipoCargaEmbarcador2)

#define EmbarcadorCarga_TipoContainer2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(Descricao, QString, 5) \
  M(FFE, QString, 5) \
  M(InativarCadastro, bool, 1) \
  M(MetrosCubicos, ::soap::TXSDecimal*, 1) \
  M(PesoLiquido, ::soap::TXSDecimal*, 1) \
  M(PesoMaximo, ::soap::TXSDecimal*, 1) \
  M(TEU, QString, 5) \
  M(Tara, ::soap::TXSDecimal*, 1) \
  M(Valor, ::soap::TXSDecimal*, 1)
SOAP_CLASS(TipoContainer2, ::soap::TRemotable, EmbarcadorCarga_TipoContainer2)
SOAP_ELEMENT_CLASS(TipoContainer, TipoContainer2)

#define EmbarcadorCarga_TipoDetalhe2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(TipoDetalhe2, ::soap::TRemotable, EmbarcadorCarga_TipoDetalhe2)
SOAP_ELEMENT_CLASS(TipoDetalhe, TipoDetalhe2)

#define EmbarcadorCarga_TipoOperacao2(M) \
  M(Atualizar, bool, 1) \
  M(BloquearEmissaoDeEntidadeSemCadastro, bool, 1) \
  M(BloquearEmissaoDosDestinatario, bool, 1) \
  M(CNPJsDaOperacao, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(ModalPropostaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal, 1) \
  M(TipoCobrancaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal, 1) \
  M(TipoPropostaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal, 1) \
  M(TipoServicoMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal, 1)
SOAP_CLASS(TipoOperacao2, ::soap::TRemotable, EmbarcadorCarga_TipoOperacao2)
SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)

#define EmbarcadorCarga_Transbordo2(M) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(Navio, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Navio2*, 5) \
  M(Porto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(Sequencia, std::int32_t, 1) \
  M(Terminal, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(Transbordo2, ::soap::TRemotable, EmbarcadorCarga_Transbordo2)
SOAP_ELEMENT_CLASS(Transbordo, Transbordo2)

#define EmbarcadorCarga_UnidadeDeMedida2(M) \
  M(Codigo, std::int32_t, 1) \
  M(Descricao, QString, 5) \
  M(UnidadeMedida, ::transport::Dominio::Enumeradores::UnidadeMedida2, 1)
SOAP_CLASS(UnidadeDeMedida2, ::soap::TRemotable, EmbarcadorCarga_UnidadeDeMedida2)
SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)

#define EmbarcadorCarga_Viagem2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(DataDeadLine, QString, 5) \
  M(DataPrevisaoChegadaNavio, QString, 5) \
  M(DataPrevisaoSaidaNavio, QString, 5) \
  M(Descricao, QString, 5) \
  M(Direcao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal, 1) \
  M(ETAConfirmado, bool, 1) \
  M(ETSConfirmado, bool, 1) \
  M(InativarCadastro, bool, 1) \
  M(Navio, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Navio2*, 5) \
  M(NumeroViagem, std::int32_t, 1) \
  M(PortoAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(Schedules, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfSchedule, 5) \
  M(TerminalAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, 5)
SOAP_CLASS(Viagem2, ::soap::TRemotable, EmbarcadorCarga_Viagem2)
SOAP_ELEMENT_CLASS(Viagem, Viagem2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

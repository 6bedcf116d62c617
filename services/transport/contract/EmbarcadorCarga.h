/*
 * Defines the record types of the Embarcador Carga namespace. Each record has an X-macro member
 * list, a member class built from it with ::soap::TRemotable as its base argument, and an element
 * class naming it. Records reach each other only through pointers or array types; for example,
 * Viagem2 holds Navio2*, Porto2*, TerminalPorto2* and an ArrayOfSchedule, and TerminalPorto2 holds
 * Porto2*. Forward-declaration headers are therefore enough even when a record is used before its
 * definition, as Carregamento3 uses Motorista6*. Enumerations are held by value and come from
 * headers included whole, and dates are carried as QString text.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Carga.
// Members in wire order: name, declared type, XML options (soap::opt).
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

// The macro is named after the member class with no _MEMBERS suffix. EmbarcadorCarga.cpp passes
// this exact name to SOAP_CLASS_IMPL, so a rename must be made in both files. Nillable is chosen
// per member: value members such as ProtocoloCargaAgrupadora are mostly Optional only, while
// strings, pointers and array types are also Nillable. A few value members are Nillable too, such
// as Piso and Coluna in DivisaoCapacidadeModeloVeicular2 and Ativo in Motorista6.
#define EmbarcadorCarga_AgrupamentoCarga2(M) \
  M(ProtocoloCargaAgrupadora, std::int32_t, soap::opt::Optional) \
  M(ProtocoloCargasAgrupadas, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable)
// Every record below repeats this pair, member class first and then the element class naming it.
// The element name is not always the member name minus its suffix: BlocoCarregamento4 pairs with
// BlocoCarregamento2, and Motorista6 with Motorista3. Members of other records point to the member
// class, as in Carregamento3's Motorista6* and Schedule2's Porto2*.
SOAP_CLASS(AgrupamentoCarga2, ::soap::TRemotable, EmbarcadorCarga_AgrupamentoCarga2)
SOAP_ELEMENT_CLASS(AgrupamentoCarga, AgrupamentoCarga2)

#define EmbarcadorCarga_Anexo2(M) \
  M(Arquivo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Extensao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Anexo2, ::soap::TRemotable, EmbarcadorCarga_Anexo2)
SOAP_ELEMENT_CLASS(Anexo, Anexo2)

#define EmbarcadorCarga_Averbacao2(M) \
  M(CNPJResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJSeguradora, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeSeguradora, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroApolice, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroAverbacao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Averbacao2, ::soap::TRemotable, EmbarcadorCarga_Averbacao2)
SOAP_ELEMENT_CLASS(Averbacao, Averbacao2)

#define EmbarcadorCarga_BlocoCarregamento4(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(BlocoCarregamento4, ::soap::TRemotable, EmbarcadorCarga_BlocoCarregamento4)
SOAP_ELEMENT_CLASS(BlocoCarregamento2, BlocoCarregamento4)

#define EmbarcadorCarga_CargaPedidoProduto2(M) \
  M(NumeroLotePedidoProdutoLote, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoTotalEmbalagem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoUnitario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Produto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Quantidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorUnitario, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(CargaPedidoProduto2, ::soap::TRemotable, EmbarcadorCarga_CargaPedidoProduto2)
SOAP_ELEMENT_CLASS(CargaPedidoProduto, CargaPedidoProduto2)

#define EmbarcadorCarga_Carregamento3(M) \
  M(BlocosPedidosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfBlocosPedidosCarregamento, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoFilial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoTipoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoTipoOperacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoModeloVeicular, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Motorista, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista6*, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarregamento, std::int32_t, soap::opt::Optional) \
  M(ProtocoloIntegracaoCarga, std::int32_t, soap::opt::Optional) \
  M(ProtocoloPreCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocolosPedidos, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable) \
  M(Reboque1, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Carregamento3, ::soap::TRemotable, EmbarcadorCarga_Carregamento3)
SOAP_ELEMENT_CLASS(Carregamento2, Carregamento3)

#define EmbarcadorCarga_CarregamentoPreCarga2(M) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPreCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CarregamentoPreCarga2, ::soap::TRemotable, EmbarcadorCarga_CarregamentoPreCarga2)
SOAP_ELEMENT_CLASS(CarregamentoPreCarga, CarregamentoPreCarga2)

#define EmbarcadorCarga_CentroCusto2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CentroCusto2, ::soap::TRemotable, EmbarcadorCarga_CentroCusto2)
SOAP_ELEMENT_CLASS(CentroCusto, CentroCusto2)

#define EmbarcadorCarga_Container2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(DencidadeProduto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(Lacre1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacre3, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Tara, std::int32_t, soap::opt::Optional) \
  M(TipoContainer, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPropriedade, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer, soap::opt::Optional) \
  M(Volume, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Container2, ::soap::TRemotable, EmbarcadorCarga_Container2)
SOAP_ELEMENT_CLASS(Container, Container2)

#define EmbarcadorCarga_Distribuicao2(M) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadorDistribuidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Distribuicao2, ::soap::TRemotable, EmbarcadorCarga_Distribuicao2)
SOAP_ELEMENT_CLASS(Distribuicao, Distribuicao2)

#define EmbarcadorCarga_DivisaoCapacidadeModeloVeicular2(M) \
  M(Capacidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Coluna, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Piso, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DivisaoCapacidadeModeloVeicular2, ::soap::TRemotable, EmbarcadorCarga_DivisaoCapacidadeModeloVeicular2)
SOAP_ELEMENT_CLASS(DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2)

#define EmbarcadorCarga_Doca2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Doca2, ::soap::TRemotable, EmbarcadorCarga_Doca2)
SOAP_ELEMENT_CLASS(Doca, Doca2)

#define EmbarcadorCarga_EDINotfis2(M) \
  M(DataCriacaoEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
SOAP_CLASS(EDINotfis2, ::soap::TRemotable, EmbarcadorCarga_EDINotfis2)
SOAP_ELEMENT_CLASS(EDINotfis, EDINotfis2)

#define EmbarcadorCarga_EmpresaResponsavel2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(EmpresaResponsavel2, ::soap::TRemotable, EmbarcadorCarga_EmpresaResponsavel2)
SOAP_ELEMENT_CLASS(EmpresaResponsavel, EmpresaResponsavel2)

#define EmbarcadorCarga_FaixaTemperatura2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FaixaTemperatura2, ::soap::TRemotable, EmbarcadorCarga_FaixaTemperatura2)
SOAP_ELEMENT_CLASS(FaixaTemperatura, FaixaTemperatura2)

#define EmbarcadorCarga_FreteNegociado2(M) \
  M(Aprovadores, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfFreteNegociadoAprovador, soap::opt::Optional | soap::opt::Nillable) \
  M(CPFOperador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeOperador, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FreteNegociado2, ::soap::TRemotable, EmbarcadorCarga_FreteNegociado2)
SOAP_ELEMENT_CLASS(FreteNegociado, FreteNegociado2)

#define EmbarcadorCarga_FreteNegociadoAprovador2(M) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FreteNegociadoAprovador2, ::soap::TRemotable, EmbarcadorCarga_FreteNegociadoAprovador2)
SOAP_ELEMENT_CLASS(FreteNegociadoAprovador, FreteNegociadoAprovador2)

#define EmbarcadorCarga_Funcionario2(M) \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Email, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Login, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PerfilAcesso, ::transport::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso2*, soap::opt::Optional | soap::opt::Nillable) \
  M(RG, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoComercial, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial, soap::opt::Optional)
SOAP_CLASS(Funcionario2, ::soap::TRemotable, EmbarcadorCarga_Funcionario2)
SOAP_ELEMENT_CLASS(Funcionario, Funcionario2)

#define EmbarcadorCarga_ModeloVeicular2(M) \
  M(CodigoAgrupamentoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoInterno, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DivisaoCapacidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfDivisaoCapacidadeModeloVeicular, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeExtraExcedenteTolerado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(TipoModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga, soap::opt::Optional)
SOAP_CLASS(ModeloVeicular2, ::soap::TRemotable, EmbarcadorCarga_ModeloVeicular2)
SOAP_ELEMENT_CLASS(ModeloVeicular, ModeloVeicular2)

#define EmbarcadorCarga_Motorista6(M) \
  M(Ativo, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CategoriaCNH, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAdmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoRG, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataHabilitacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataNascimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataSuspensaoFim, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataSuspensaoInicio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataValidadeGR, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimentoHabilitacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Email, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Escolaridade, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade, soap::opt::Optional | soap::opt::Nillable) \
  M(EstadoCivil, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil, soap::opt::Optional | soap::opt::Nillable) \
  M(EstadoRG, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ListaContatos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotoristaContato, soap::opt::Optional | soap::opt::Nillable) \
  M(ListaDadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::ArrayOfDadosBancarios, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoBloqueio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCartao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroHabilitacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPISPASEP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OrgaoEmissorRG, ::transport::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG, soap::opt::Optional | soap::opt::Nillable) \
  M(RG, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(tipoMotorista, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista, soap::opt::Optional)
SOAP_CLASS(Motorista6, ::soap::TRemotable, EmbarcadorCarga_Motorista6)
SOAP_ELEMENT_CLASS(Motorista3, Motorista6)

#define EmbarcadorCarga_MotoristaContato2(M) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataNascimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Email, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoParentesco, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco, soap::opt::Optional)
SOAP_CLASS(MotoristaContato2, ::soap::TRemotable, EmbarcadorCarga_MotoristaContato2)
SOAP_ELEMENT_CLASS(MotoristaContato, MotoristaContato2)

#define EmbarcadorCarga_Navio2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoEmbarcacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIMO, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIRIN, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(TipoEmbarcacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao, soap::opt::Optional)
SOAP_CLASS(Navio2, ::soap::TRemotable, EmbarcadorCarga_Navio2)
SOAP_ELEMENT_CLASS(Navio, Navio2)

#define EmbarcadorCarga_Porto2(M) \
  M(AtivarDespachanteComoConsignatario, bool, soap::opt::Optional) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIATA, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(CodigoMercante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DiasAntesDoPodParaEnvioDaDocumentacao, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(Localidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeHorasFaturamentoAutomatico, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Porto2, ::soap::TRemotable, EmbarcadorCarga_Porto2)
SOAP_ELEMENT_CLASS(Porto, Porto2)

#define EmbarcadorCarga_PropostaComercial2(M) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PropostaComercial2, ::soap::TRemotable, EmbarcadorCarga_PropostaComercial2)
SOAP_ELEMENT_CLASS(PropostaComercial, PropostaComercial2)

#define EmbarcadorCarga_Schedule2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(DataDeadLine, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoChegadaNavio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoSaidaNavio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ETAConfirmado, bool, soap::opt::Optional) \
  M(ETSConfirmado, bool, soap::opt::Optional) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(PortoAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Schedule2, ::soap::TRemotable, EmbarcadorCarga_Schedule2)
SOAP_ELEMENT_CLASS(Schedule, Schedule2)

#define EmbarcadorCarga_TerminalPorto2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(CodigoMercante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoObservacaoContribuinte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoTerminal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(Porto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeDiasEnvioDocumentacao, std::int32_t, soap::opt::Optional) \
  M(Terminal, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TerminalPorto2, ::soap::TRemotable, EmbarcadorCarga_TerminalPorto2)
SOAP_ELEMENT_CLASS(TerminalPorto, TerminalPorto2)

#define EmbarcadorCarga_TipoCargaEmbarcador2(M) \
  M(CNPJsDoTipoCargaNoEmbarcador, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(ClasseONU, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoPSNONU, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoONU, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SequenciaONU, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoCargaEmbarcador2, ::soap::TRemotable, EmbarcadorCarga_TipoCargaEmbarcador2)
SOAP_ELEMENT_CLASS(TipoCargaEmbarcador, TipoCargaEmbarcador2)

#define EmbarcadorCarga_TipoContainer2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FFE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(MetrosCubicos, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoMaximo, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(TEU, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Tara, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(TipoContainer2, ::soap::TRemotable, EmbarcadorCarga_TipoContainer2)
SOAP_ELEMENT_CLASS(TipoContainer, TipoContainer2)

#define EmbarcadorCarga_TipoDetalhe2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoDetalhe2, ::soap::TRemotable, EmbarcadorCarga_TipoDetalhe2)
SOAP_ELEMENT_CLASS(TipoDetalhe, TipoDetalhe2)

#define EmbarcadorCarga_TipoOperacao2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(BloquearEmissaoDeEntidadeSemCadastro, bool, soap::opt::Optional) \
  M(BloquearEmissaoDosDestinatario, bool, soap::opt::Optional) \
  M(CNPJsDaOperacao, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJsDestinatariosNaoAutorizados, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModalPropostaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal, soap::opt::Optional) \
  M(TipoCobrancaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal, soap::opt::Optional) \
  M(TipoPropostaMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal, soap::opt::Optional) \
  M(TipoServicoMultimodal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal, soap::opt::Optional)
SOAP_CLASS(TipoOperacao2, ::soap::TRemotable, EmbarcadorCarga_TipoOperacao2)
SOAP_ELEMENT_CLASS(TipoOperacao, TipoOperacao2)

#define EmbarcadorCarga_Transbordo2(M) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(Navio, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Navio2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Porto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Sequencia, std::int32_t, soap::opt::Optional) \
  M(Terminal, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Transbordo2, ::soap::TRemotable, EmbarcadorCarga_Transbordo2)
SOAP_ELEMENT_CLASS(Transbordo, Transbordo2)

#define EmbarcadorCarga_UnidadeDeMedida2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UnidadeMedida, ::transport::Dominio::Enumeradores::UnidadeMedida2, soap::opt::Optional)
SOAP_CLASS(UnidadeDeMedida2, ::soap::TRemotable, EmbarcadorCarga_UnidadeDeMedida2)
SOAP_ELEMENT_CLASS(UnidadeDeMedida, UnidadeDeMedida2)

#define EmbarcadorCarga_Viagem2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(DataDeadLine, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoChegadaNavio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoSaidaNavio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Direcao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal, soap::opt::Optional) \
  M(ETAConfirmado, bool, soap::opt::Optional) \
  M(ETSConfirmado, bool, soap::opt::Optional) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(Navio, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Navio2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroViagem, std::int32_t, soap::opt::Optional) \
  M(PortoAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Schedules, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfSchedule, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminalAtracacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Viagem2, ::soap::TRemotable, EmbarcadorCarga_Viagem2)
SOAP_ELEMENT_CLASS(Viagem, Viagem2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

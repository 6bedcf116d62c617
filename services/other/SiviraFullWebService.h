#pragma once
// Data contract of the trip and delivery monitoring service (one namespace, the
// service's own). Members stand in the service's declaration order; value members
// are required (no set-flag, always written).
#include <string>

#include "soap/Declare.h"

namespace other::sivirafull {

// http://<host>/sivirafull/Service.asmx; the host is a deployment setting
// ("localhost" until one is set).
const char* ServiceNamespace();
// Sets the host part; false, and the namespace unchanged, for a value that is
// not a plain host name or address with an optional port. Takes effect for
// registrations made afterwards.
bool SetServiceHost(const std::string& host);

class Viagem;
class Entrega;
class NotaFiscal;
class Item;
class ViagemPlanejada;
class EntregaPlanejada;
class RoteiroViagem;
class CoordenadaRoteiro;
class Pessoa;
class Motorista;
class Cliente;
class Transportadora;
class Produto;
class programacao;
class DestinatarioProgramacao;
class Retorno2;
class sgrAdicionarProgramacaoResult;
class sgrEditarProgramacaoResult;
class ReturnDataset;
class sgrCancelaProgramacaoResult2;
class sgrRetornaReservasClienteResult2;
class sgrRetornaReservasCliente;
class Table1;
class StatusVeiculo2;
class Anomalia;
class ItemAnomalia;
class RetornoDevolucao;
class ItemDevolucao;
class NotaEntregue;
class Indicadores;
class ReturnDataset2;

SOAP_ARRAY(ArrayOfEntrega, Entrega*)
SOAP_ARRAY(ArrayOfTable1, Table1*)
SOAP_ARRAY(ArrayOfDestinatarioProgramacao, DestinatarioProgramacao*)
SOAP_ARRAY(ArrayOfAnomalia2, Anomalia*)
SOAP_ARRAY(ArrayOfAnomalia, Anomalia*)
SOAP_ARRAY(ArrayOfItemAnomalia, ItemAnomalia*)
SOAP_ARRAY(ArrayOfCoordenadaRoteiro, CoordenadaRoteiro*)
SOAP_ARRAY(ArrayOfEntregaPlanejada, EntregaPlanejada*)
SOAP_ARRAY(ArrayOfNotaEntregue2, NotaEntregue*)
SOAP_ARRAY(ArrayOfNotaEntregue, NotaEntregue*)
SOAP_ARRAY(ArrayOfIndicadores, Indicadores*)
SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal*)
SOAP_ARRAY(ArrayOfItem, Item*)
SOAP_ARRAY(ArrayOfItemDevolucao, ItemDevolucao*)
SOAP_ARRAY(ArrayOfRetornoDevolucao2, RetornoDevolucao*)
SOAP_ARRAY(ArrayOfRetornoDevolucao, RetornoDevolucao*)

#define RVX_Viagem(M) \
  M(Identificador, QString, 1)                 \
  M(EstimativaInicio, soap::TXSDateTime*, 0)   \
  M(EstimativaFim, soap::TXSDateTime*, 0)      \
  M(IdCliente, int32_t, 4)                     \
  M(IdEmbarcador, int32_t, 4)                  \
  M(IdUnidade, int32_t, 4)                     \
  M(CNPJUnidade, QString, 1)                   \
  M(IdCooperativa, int32_t, 4)                 \
  M(IdTransportadora, int32_t, 4)              \
  M(CodigoOrigem, QString, 1)                  \
  M(Origem, QString, 1)                        \
  M(CodigoDestino, QString, 1)                 \
  M(Destino, QString, 1)                       \
  M(TemperaturaMinima, int32_t, 4)             \
  M(TemperaturaMaxima, int32_t, 4)             \
  M(Produto, QString, 1)                       \
  M(Observacoes, QString, 1)                   \
  M(Motorista, QString, 1)                     \
  M(Placa, QString, 1)                         \
  M(FoneMotorista, QString, 1)                 \
  M(Tipo, QString, 1)                          \
  M(Peso, soap::TXSDecimal*, 4)                \
  M(Valor, soap::TXSDecimal*, 4)               \
  M(Cubagem, soap::TXSDecimal*, 4)             \
  M(ViagemPrioritaria, int32_t, 0)             \
  M(Entregas, ArrayOfEntrega, 1)               \
  M(NumeroOrdemCarregamento, QString, 1)       \
  M(QtdCaixas, int32_t, 0)                     \
  M(PossuiOrdemEspecial, bool, 0)              \
  M(InicioCarregamento, soap::TXSDateTime*, 4) \
  M(FimCarregamento, soap::TXSDateTime*, 4)    \
  M(InicioPreFrio, soap::TXSDateTime*, 4)
SOAP_CLASS(Viagem, soap::TRemotable, RVX_Viagem)

#define RVX_Entrega(M) \
  M(Sequencia, int16_t, 0)                   \
  M(Codigo, QString, 1)                      \
  M(Referencia, QString, 1)                  \
  M(Latitude, soap::TXSDecimal*, 4)          \
  M(Longitude, soap::TXSDecimal*, 4)         \
  M(EstimativaInicio, soap::TXSDateTime*, 0) \
  M(EstimativaFim, soap::TXSDateTime*, 0)    \
  M(Peso, soap::TXSDecimal*, 4)              \
  M(Cubagem, soap::TXSDecimal*, 4)           \
  M(Valor, soap::TXSDecimal*, 4)             \
  M(Endereco, QString, 1)                    \
  M(Bairro, QString, 1)                      \
  M(Cidade, QString, 1)                      \
  M(TipoCliente, QString, 1)                 \
  M(NotasFiscais, ArrayOfNotaFiscal, 1)      \
  M(QtdCaixas, int32_t, 0)                   \
  M(TempoEntrega, int32_t, 4)                \
  M(IniRecebManha, QString, 1)               \
  M(FimRecebManha, QString, 1)               \
  M(IniRecebTarde, QString, 1)               \
  M(FimRecebTarde, QString, 1)
SOAP_CLASS(Entrega, soap::TRemotable, RVX_Entrega)

#define RVX_NotaFiscal(M) \
  M(Sequencia, int16_t, 0)                   \
  M(Numero, QString, 1)                      \
  M(Serie, int32_t, 4)                       \
  M(TipoOperacao, QString, 1)                \
  M(Referencia, QString, 1)                  \
  M(EstimativaInicio, soap::TXSDateTime*, 0) \
  M(EstimativaFim, soap::TXSDateTime*, 0)    \
  M(Peso, soap::TXSDecimal*, 4)              \
  M(PesoLiquido, soap::TXSDecimal*, 4)       \
  M(Cubagem, soap::TXSDecimal*, 4)           \
  M(Valor, soap::TXSDecimal*, 4)             \
  M(Observacoes, QString, 1)                 \
  M(CodigoVendedor, QString, 1)              \
  M(CodigoPromotor, QString, 1)              \
  M(CodigoSupervisor, QString, 1)            \
  M(CodigoGerente, QString, 1)               \
  M(IdVendedor, QString, 1)                  \
  M(NomeVendedor, QString, 1)                \
  M(FoneVendedor, QString, 1)                \
  M(EmailVendedor, QString, 1)               \
  M(NomeSupervisor, QString, 1)              \
  M(FoneSupervisor, QString, 1)              \
  M(EmailSupervisor, QString, 1)             \
  M(IdPromotor, QString, 1)                  \
  M(NomePromotor, QString, 1)                \
  M(FonePromotor, QString, 1)                \
  M(EmailPromotor, QString, 1)               \
  M(IdGerente, QString, 1)                   \
  M(NomeGerente, QString, 1)                 \
  M(FoneGerente, QString, 1)                 \
  M(EmailGerente, QString, 1)                \
  M(Itens, ArrayOfItem, 1)                   \
  M(DivisaoEmpresarial, int32_t, 4)          \
  M(NumeroOrdem, QString, 1)                 \
  M(QtdCaixas, int32_t, 0)                   \
  M(OrdemEspecial, bool, 0)                  \
  M(NumeroPedido, int32_t, 4)
SOAP_CLASS(NotaFiscal, soap::TRemotable, RVX_NotaFiscal)

#define RVX_Item(M) \
  M(Sequencia, uint8_t, 0)                     \
  M(Codigo, QString, 1)                        \
  M(Descricao, QString, 1)                     \
  M(Unidade, QString, 1)                       \
  M(Quantidade, soap::TXSDecimal*, 0)          \
  M(ValorUnitario, soap::TXSDecimal*, 0)       \
  M(PesoUnitario, soap::TXSDecimal*, 0)        \
  M(PesoTotalBruto, soap::TXSDecimal*, 0)      \
  M(PesoTotalLiquido, soap::TXSDecimal*, 0)    \
  M(PesoLiquidoUnitario, soap::TXSDecimal*, 0) \
  M(CubagemUnitaria, soap::TXSDecimal*, 0)     \
  M(Lote, QString, 1)                          \
  M(ValidoAte, soap::TXSDateTime*, 4)          \
  M(FabricadoEm, soap::TXSDateTime*, 4)        \
  M(DiasValidade, int32_t, 0)
SOAP_CLASS(Item, soap::TRemotable, RVX_Item)

#define RVX_ViagemPlanejada(M) \
  M(Id, int32_t, 0)                         \
  M(Identificador, QString, 1)              \
  M(DataCriacao, soap::TXSDateTime*, 0)     \
  M(DataEstimada, soap::TXSDateTime*, 0)    \
  M(CodigoRota, QString, 1)                 \
  M(IdVeiculo, int32_t, 0)                  \
  M(PesoTotal, soap::TXSDecimal*, 0)        \
  M(PesoLiquidoTotal, soap::TXSDecimal*, 0) \
  M(CubagemTotal, soap::TXSDecimal*, 0)     \
  M(ValorTotal, soap::TXSDecimal*, 0)       \
  M(QtdCaixas, int32_t, 0)                  \
  M(QtdEntregas, int32_t, 0)                \
  M(DataConfirmacao, soap::TXSDateTime*, 4) \
  M(Observacoes, QString, 1)                \
  M(IdEmbarcador, int32_t, 4)               \
  M(IdUnidade, int32_t, 4)                  \
  M(IdCooperativa, int32_t, 4)              \
  M(IdTransportadora, int32_t, 4)           \
  M(Status, int32_t, 0)                     \
  M(Placa, QString, 1)                      \
  M(CNPJUnidade, QString, 1)                \
  M(OrdemEmbarque, QString, 1)              \
  M(Doca, QString, 1)                       \
  M(Entregas, ArrayOfEntregaPlanejada, 1)
SOAP_CLASS(ViagemPlanejada, soap::TRemotable, RVX_ViagemPlanejada)

#define RVX_EntregaPlanejada(M) \
  M(Id, int32_t, 0)                          \
  M(DataCriacao, soap::TXSDateTime*, 0)      \
  M(CodigoCliente, QString, 1)               \
  M(IdReferencia, int32_t, 0)                \
  M(PesoTotal, soap::TXSDecimal*, 0)         \
  M(PesoLiquidoTotal, soap::TXSDecimal*, 0)  \
  M(CubagemTotal, soap::TXSDecimal*, 0)      \
  M(ValorTotal, soap::TXSDecimal*, 0)        \
  M(QtdCaixas, int32_t, 0)                   \
  M(Sequencia, int32_t, 0)                   \
  M(Observacoes, QString, 1)                 \
  M(Status, int32_t, 0)                      \
  M(EstimativaInicio, soap::TXSDateTime*, 0) \
  M(EstimativaFim, soap::TXSDateTime*, 0)
SOAP_CLASS(EntregaPlanejada, soap::TRemotable, RVX_EntregaPlanejada)

#define RVX_RoteiroViagem(M) \
  M(Identificador, QString, 1)                \
  M(Placa, QString, 1)                        \
  M(Coordenadas, ArrayOfCoordenadaRoteiro, 1) \
  M(Observacoes, QString, 1)
SOAP_CLASS(RoteiroViagem, soap::TRemotable, RVX_RoteiroViagem)

#define RVX_CoordenadaRoteiro(M) \
  M(Latitude, soap::TXSDecimal*, 0)  \
  M(Longitude, soap::TXSDecimal*, 0) \
  M(Orderm, int32_t, 0)
SOAP_CLASS(CoordenadaRoteiro, soap::TRemotable, RVX_CoordenadaRoteiro)

#define RVX_Pessoa(M) \
  M(Cargo, QString, 1)   \
  M(Celular, QString, 1) \
  M(Codigo, QString, 1)  \
  M(Email, QString, 1)   \
  M(Fone, QString, 1)    \
  M(Nome, QString, 1)
SOAP_CLASS(Pessoa, soap::TRemotable, RVX_Pessoa)

#define RVX_Motorista(M) \
  M(Apelido, QString, 1)                               \
  M(Nome, QString, 1)                                  \
  M(Endereco, QString, 1)                              \
  M(Complemento, QString, 1)                           \
  M(Cep, QString, 1)                                   \
  M(Cidade, QString, 1)                                \
  M(Estado, QString, 1)                                \
  M(RG, QString, 1)                                    \
  M(CPF, QString, 1)                                   \
  M(CNH, QString, 1)                                   \
  M(Categoria, QString, 1)                             \
  M(TelefoneCasa, QString, 1)                          \
  M(Celular, QString, 1)                               \
  M(Email, QString, 1)                                 \
  M(DataAdmissao, soap::TXSDateTime*, 4)               \
  M(DataDemissao, soap::TXSDateTime*, 4)               \
  M(Ativo, bool, 0)                                    \
  M(LicencaMotoristaVencimento, soap::TXSDateTime*, 4) \
  M(DataLicenca, soap::TXSDateTime*, 4)                \
  M(NomePai, QString, 1)                               \
  M(NomeMae, QString, 1)                               \
  M(TempoServico, int32_t, 0)                          \
  M(DataValidadeCNH, soap::TXSDateTime*, 4)            \
  M(TelefoneTrabalho, QString, 1)
SOAP_CLASS(Motorista, soap::TRemotable, RVX_Motorista)

#define RVX_Cliente(M) \
  M(Latitude, soap::TXSDecimal*, 0)  \
  M(Longitude, soap::TXSDecimal*, 0) \
  M(Nome, QString, 1)                \
  M(Cidade, QString, 1)              \
  M(Codigo, QString, 1)              \
  M(Endereco, QString, 1)            \
  M(Email, QString, 1)               \
  M(Telefone, QString, 1)            \
  M(Cep, QString, 1)                 \
  M(Bairro, QString, 1)
SOAP_CLASS(Cliente, soap::TRemotable, RVX_Cliente)

#define RVX_Transportadora(M) \
  M(Nome, QString, 1)         \
  M(NomeFantasia, QString, 1) \
  M(CNPJ, QString, 1)         \
  M(Endereco, QString, 1)     \
  M(Complemento, QString, 1)  \
  M(CEP, QString, 1)          \
  M(Cidade, QString, 1)       \
  M(Estado, QString, 1)       \
  M(Fone, QString, 1)         \
  M(Fax, QString, 1)          \
  M(Celular, QString, 1)      \
  M(Fone2, QString, 1)        \
  M(Email, QString, 1)        \
  M(Skype, QString, 1)        \
  M(Email2, QString, 1)       \
  M(EmailsPanico, QString, 1) \
  M(Observacoes, QString, 1)  \
  M(Website, QString, 1)      \
  M(Unidade, bool, 0)         \
  M(Cooperativa, bool, 0)
SOAP_CLASS(Transportadora, soap::TRemotable, RVX_Transportadora)

#define RVX_Produto(M) \
  M(Codigo, QString, 1)            \
  M(Descricao, QString, 1)         \
  M(Peso, soap::TXSDecimal*, 4)    \
  M(Cubagem, soap::TXSDecimal*, 4) \
  M(Valor, soap::TXSDecimal*, 4)   \
  M(Unidade, QString, 1)           \
  M(Status, int32_t, 0)
SOAP_CLASS(Produto, soap::TRemotable, RVX_Produto)

#define RVX_programacao(M) \
  M(nrProgramacao, QString, 1)                        \
  M(cdProduto, QString, 1)                            \
  M(vlPeso, soap::TXSDecimal*, 4)                     \
  M(cdTipoCarga, QString, 1)                          \
  M(nrCGCCPFLocalCarregamento, QString, 1)            \
  M(dtPrevIniCarreg, soap::TXSDateTime*, 0)           \
  M(dtPrevFimCarreg, soap::TXSDateTime*, 0)           \
  M(dtConfirmacao, soap::TXSDateTime*, 0)             \
  M(destinatarios, ArrayOfDestinatarioProgramacao, 1)
SOAP_CLASS(programacao, soap::TRemotable, RVX_programacao)

#define RVX_DestinatarioProgramacao(M) \
  M(nrCGCCPFLocalDescarga, QString, 1)           \
  M(dsCliDestino, QString, 1)                    \
  M(cdCidDestino, QString, 1)                    \
  M(dtPrevChegada, soap::TXSDateTime*, 0)        \
  M(cdProdutoDestinatario, QString, 1)           \
  M(vlProdutoDestinatario, soap::TXSDecimal*, 4) \
  M(nrControleProgramacao1, QString, 1)          \
  M(Observacao, QString, 1)                      \
  M(flTrocaNota, QString, 1)
SOAP_CLASS(DestinatarioProgramacao, soap::TRemotable, RVX_DestinatarioProgramacao)

#define RVX_Retorno2(M) \
  M(Id, int32_t, 0)            \
  M(Mensagem, QString, 1)      \
  M(Identificador, QString, 1)
SOAP_CLASS(Retorno2, soap::TRemotable, RVX_Retorno2)
SOAP_ELEMENT_CLASS(Retorno, Retorno2)

#define RVX_sgrAdicionarProgramacaoResult(M) \
  M(ReturnID, int32_t, 0)             \
  M(ReturnDescription, QString, 1)    \
  M(ReturnDataset, ::other::sivirafull::ReturnDataset*, 1)
SOAP_CLASS(sgrAdicionarProgramacaoResult, soap::TRemotable, RVX_sgrAdicionarProgramacaoResult)

#define RVX_sgrEditarProgramacaoResult(M) \
  M(ReturnID, int32_t, 0)              \
  M(ReturnDescription, QString, 1)     \
  M(ReturnDataset, ::other::sivirafull::ReturnDataset2*, 1)
SOAP_CLASS(sgrEditarProgramacaoResult, soap::TRemotable, RVX_sgrEditarProgramacaoResult)

#define RVX_ReturnDataset(M) \
  M(schema, soap::XmlDocument, 128)
SOAP_CLASS(ReturnDataset, soap::TRemotable, RVX_ReturnDataset)
// The same data set as a class of its own, held by the edit result.
#define RVX_ReturnDataset2(M) \
  M(schema, soap::XmlDocument, 128)
SOAP_CLASS(ReturnDataset2, soap::TRemotable, RVX_ReturnDataset2)

#define RVX_sgrCancelaProgramacaoResult2(M) \
  M(Codigo, int32_t, 0)   \
  M(Mensagem, QString, 1)
SOAP_CLASS(sgrCancelaProgramacaoResult2, soap::TRemotable, RVX_sgrCancelaProgramacaoResult2)
SOAP_ELEMENT_CLASS(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)

#define RVX_sgrRetornaReservasClienteResult2(M) \
  M(sgrRetornaReservasCliente, ::other::sivirafull::sgrRetornaReservasCliente*, 1)
SOAP_CLASS(sgrRetornaReservasClienteResult2, soap::TRemotable, RVX_sgrRetornaReservasClienteResult2)
SOAP_ELEMENT_CLASS(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2)

#define RVX_sgrRetornaReservasCliente(M) \
  M(Table, ArrayOfTable1, 1)
SOAP_CLASS(sgrRetornaReservasCliente, soap::TRemotable, RVX_sgrRetornaReservasCliente)

#define RVX_Table1(M) \
  M(CDMONIT, QString, 1)                  \
  M(CDPROGRAMACAO, QString, 1)            \
  M(NRPLACA, QString, 1)                  \
  M(CARRETA1, QString, 1)                 \
  M(NRCPFMOT, QString, 1)                 \
  M(DSMOT, QString, 1)                    \
  M(FLSITUACAO, QString, 1)               \
  M(DSFLSITUACAO, QString, 1)             \
  M(CDCIDORIG, QString, 1)                \
  M(DSNOMECIDORIG, QString, 1)            \
  M(CDCIDDEST, QString, 1)                \
  M(DSNOMECIDDEST, QString, 1)            \
  M(NRCONTROLEPROGRAMACAO1, QString, 1)   \
  M(NRCONTROLEPROGRAMACAO2, QString, 1)   \
  M(NRCONTROLEPROGRAMACAO3, QString, 1)   \
  M(NRCONTROLEPROGRAMACAO4, QString, 1)   \
  M(NRCONTROLEPROGRAMACAO6, QString, 1)   \
  M(DTINCL, soap::TXSDateTime*, 0)        \
  M(CARACTERISTICAVEICULO, QString, 1)    \
  M(DSNOMEDESTINATARIO, QString, 1)       \
  M(DTPREVORIG, soap::TXSDateTime*, 0)    \
  M(DTPREVCHEGADA, soap::TXSDateTime*, 0) \
  M(DTULTPOS, soap::TXSDateTime*, 0)      \
  M(PROGRAMADORINCLUSAO, QString, 1)
SOAP_CLASS(Table1, soap::TRemotable, RVX_Table1)

#define RVX_StatusVeiculo2(M) \
  M(Placa, QString, 1)        \
  M(Status, QString, 1)       \
  M(CodigoStatus, int32_t, 0)
SOAP_CLASS(StatusVeiculo2, soap::TRemotable, RVX_StatusVeiculo2)
SOAP_ELEMENT_CLASS(StatusVeiculo, StatusVeiculo2)

#define RVX_Anomalia(M) \
  M(TipoRetorno, int32_t, 0)                 \
  M(SenhaControle, QString, 1)               \
  M(CodigoMotivo, QString, 1)                \
  M(Motivo, QString, 1)                      \
  M(IdSetor, int32_t, 0)                     \
  M(Setor, QString, 1)                       \
  M(IdArea, int32_t, 0)                      \
  M(Area, QString, 1)                        \
  M(Observacao, QString, 1)                  \
  M(IdUsuario, int32_t, 0)                   \
  M(IdOperador, int32_t, 0)                  \
  M(LoginUsuario, QString, 1)                \
  M(Operador, QString, 1)                    \
  M(NumeroViagem, QString, 1)                \
  M(CNPJUnidade, QString, 1)                 \
  M(NumeroNF, QString, 1)                    \
  M(SerieNF, QString, 1)                     \
  M(Placa, QString, 1)                       \
  M(IdViagem, int32_t, 0)                    \
  M(DevolucaoContabil, bool, 0)              \
  M(ItensDevolvidos, ArrayOfItemAnomalia, 1)
SOAP_CLASS(Anomalia, soap::TRemotable, RVX_Anomalia)

#define RVX_ItemAnomalia(M) \
  M(Codigo, QString, 1)                         \
  M(QtdeDevolvida, soap::TXSDecimal*, 4)        \
  M(PesoBrutoDevolvido, soap::TXSDecimal*, 4)   \
  M(PesoLiquidoDevolvido, soap::TXSDecimal*, 4) \
  M(NFDevolucao, QString, 1)                    \
  M(SerieNFDevolucao, QString, 1)               \
  M(CodigoMotivo, QString, 1)                   \
  M(Motivo, QString, 1)                         \
  M(IdSetor, int32_t, 0)                        \
  M(Setor, QString, 1)                          \
  M(IdArea, int32_t, 0)                         \
  M(Area, QString, 1)
SOAP_CLASS(ItemAnomalia, soap::TRemotable, RVX_ItemAnomalia)

#define RVX_RetornoDevolucao(M) \
  M(TipoRetorno, int32_t, 0)                  \
  M(SenhaControle, QString, 1)                \
  M(CodigoMotivo, QString, 1)                 \
  M(Motivo, QString, 1)                       \
  M(NumeroViagem, QString, 1)                 \
  M(CNPJUnidade, QString, 1)                  \
  M(NumeroNF, QString, 1)                     \
  M(Placa, QString, 1)                        \
  M(IdViagem, int32_t, 0)                     \
  M(ItensDevolvidos, ArrayOfItemDevolucao, 1)
SOAP_CLASS(RetornoDevolucao, soap::TRemotable, RVX_RetornoDevolucao)

#define RVX_ItemDevolucao(M) \
  M(Codigo, QString, 1)                         \
  M(QtdeDevolvida, soap::TXSDecimal*, 4)        \
  M(ValorDevolvido, soap::TXSDecimal*, 4)       \
  M(PesoBrutoDevolvido, soap::TXSDecimal*, 4)   \
  M(PesoLiquidoDevolvido, soap::TXSDecimal*, 4) \
  M(CubagemDevolida, soap::TXSDecimal*, 4)      \
  M(NFDevolucao, QString, 1)                    \
  M(SerieNFDevolucao, QString, 1)
SOAP_CLASS(ItemDevolucao, soap::TRemotable, RVX_ItemDevolucao)

#define RVX_NotaEntregue(M) \
  M(Identificador, QString, 1)               \
  M(IdViagem, int32_t, 0)                    \
  M(Placa, QString, 1)                       \
  M(NotaFiscal, QString, 1)                  \
  M(Serie, int32_t, 0)                       \
  M(InicioEntrega, soap::TXSDateTime*, 0)    \
  M(ConclusaoEntrega, soap::TXSDateTime*, 0) \
  M(EntregaManual, bool, 0)                  \
  M(IdOperador, int32_t, 0)                  \
  M(Operador, QString, 1)
SOAP_CLASS(NotaEntregue, soap::TRemotable, RVX_NotaEntregue)

#define RVX_Indicadores(M) \
  M(TripId, int32_t, 0)                         \
  M(EfetividadeNF, soap::TXSDecimal*, 0)        \
  M(Devolucao, soap::TXSDecimal*, 0)            \
  M(Reentrega, soap::TXSDecimal*, 0)            \
  M(ViagensAprovadasFrio, soap::TXSDecimal*, 0) \
  M(Homologacao, soap::TXSDecimal*, 0)          \
  M(Largada, soap::TXSDecimal*, 0)              \
  M(Motivo, QString, 1)
SOAP_CLASS(Indicadores, soap::TRemotable, RVX_Indicadores)

}  // namespace other::sivirafull

/*
 * Declares the service's records as SOAP_CLASS types whose members come from per-class RVX_
 * macros. Each member row gives a name, a C++ type and one flag: Optional, Required, Nillable or
 * ElementRef. SOAP_ARRAY pointer arrays let a record hold lists of another record, and records
 * nest through them: a Viagem holds Entrega stops, each Entrega holds NotaFiscal invoices, and
 * each NotaFiscal holds Item lines. ViagemPlanejada, RoteiroViagem, programacao, Anomalia,
 * RetornoDevolucao and sgrRetornaReservasCliente each hold lists of their own item records.
 * SiviraFullWebService.cpp binds every type here to the one namespace buffer, so ServiceNamespace
 * and SetServiceHost govern the namespace of all of them.
 */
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

// Trip record sent together with its stops: Entregas holds an ArrayOfEntrega, so one Viagem
// carries its whole delivery tree. EstimativaInicio and EstimativaFim are date-time pointers
// flagged Required. InicioCarregamento, FimCarregamento and InicioPreFrio are date-time pointers
// flagged Nillable. ViagemPrioritaria, QtdCaixas and PossuiOrdemEspecial are plain values flagged
// Required, and the Id* members are int32_t values flagged Nillable.
class Viagem;
// One stop of a Viagem, numbered by an int16_t Sequencia. Latitude and Longitude are decimal
// pointers flagged Nillable here, whereas Cliente flags its coordinates Required. NotasFiscais
// carries the stop's invoices. The IniReceb and FimReceb members are QString rather than date-time
// pointers, so no time type checks their content.
class Entrega;
// Invoice record inside an Entrega, with its lines in Itens. Serie is an int32_t flagged Nillable
// here, while NotaEntregue flags its Serie Required and Anomalia carries SerieNF as text. The
// Vendedor, Supervisor, Promotor and Gerente contact members are all optional QString. QtdCaixas
// and OrdemEspecial are the only members flagged Required apart from Sequencia and the two
// estimate dates.
class NotaFiscal;
// Invoice line. Sequencia is uint8_t, so lines can only be numbered 0 to 255 before the value
// wraps. Every decimal member from Quantidade to CubagemUnitaria is flagged Required, unlike the
// Nillable decimals of Viagem, Entrega and NotaFiscal. ValidoAte and FabricadoEm are Nillable
// date-times, and DiasValidade is a Required int32_t.
class Item;
// Planned trip. Id, IdVeiculo, Status, QtdCaixas, QtdEntregas and the four decimal totals are
// flagged Required. IdEmbarcador through IdTransportadora are Nillable int32_t values, as in
// Viagem. Its stops are EntregaPlanejada records held in ArrayOfEntregaPlanejada, not Entrega
// records, so the two trip shapes do not share stop types.
class ViagemPlanejada;
// Planned stop. Its Sequencia is int32_t, whereas Entrega uses int16_t, so a value copied into an
// Entrega must stay within -32768 to 32767. All four decimal totals and both estimate dates are
// flagged Required. It carries no coordinates and no invoice list.
class EntregaPlanejada;
// Route record: Identificador and Placa as text, Observacoes as text, and the route's points in
// Coordenadas.
class RoteiroViagem;
// One route point. Latitude and Longitude are decimal pointers flagged Required, and the point's
// order is the Required int32_t member Orderm.
class CoordenadaRoteiro;
// Contact record made only of optional QString members, with no value member that must be written.
class Pessoa;
// Driver record. It is mostly optional text, and its date members are date-time pointers flagged
// Nillable. Only Ativo (bool) and TempoServico (int32_t) are flagged Required.
class Motorista;
// Customer record. Latitude and Longitude are decimal pointers flagged Required; every other
// member is optional text.
class Cliente;
// Carrier record made of optional text members plus two bools flagged Required, Unidade and
// Cooperativa.
class Transportadora;
// Product record. Peso, Cubagem and Valor are decimal pointers flagged Nillable, and Status is a
// Required int32_t.
class Produto;
// Schedule record whose lower-case class name matches its wire name in the .cpp. dtPrevIniCarreg,
// dtPrevFimCarreg and dtConfirmacao are date-time pointers flagged Required, and vlPeso is
// Nillable. Its recipients go in destinatarios as DestinatarioProgramacao items.
class programacao;
// Recipient of a programacao. dtPrevChegada is a date-time pointer flagged Required, and
// vlProdutoDestinatario is a Nillable decimal. Every other member, flTrocaNota included, is
// optional text.
class DestinatarioProgramacao;
// Reply record bound to the wire name "Retorno". It has a Required int32_t Id plus Mensagem and
// Identificador as text. The Retorno element class is declared from it with SOAP_ELEMENT_CLASS and
// bound to the same name, so one shape serves as both a type and an element.
class Retorno2;
// Result of adding a schedule: a Required ReturnID, a text ReturnDescription and a ReturnDataset
// pointer. The pointer's type is written fully qualified because the member itself is named
// ReturnDataset, and inside the class that name would otherwise refer to the member.
class sgrAdicionarProgramacaoResult;
// Result of editing a schedule. It has the same shape as the add result, but its ReturnDataset
// member points to ReturnDataset2, a separate class with the same single member and wire name.
class sgrEditarProgramacaoResult;
// Data set holder with a single member, schema, of type soap::XmlDocument and flagged ElementRef.
// It is declared early so sgrAdicionarProgramacaoResult can point to it before its definition.
class ReturnDataset;
// Cancel reply with a Required int32_t Codigo and a text Mensagem. It is bound to the wire name
// "sgrCancelaProgramacaoResult", and the element class of that name is declared from it.
class sgrCancelaProgramacaoResult2;
// Wrapper holding one pointer to sgrRetornaReservasCliente. The pointer's type is fully qualified
// because the member shares the class's name. The element class sgrRetornaReservasClienteResult is
// declared from this wrapper, so a reply reaches its rows through wrapper, then reservation list,
// then Table1 items.
class sgrRetornaReservasClienteResult2;
// Reservation list with a single member, Table, an ArrayOfTable1 whose items the .cpp binds under
// the element name "Table1".
class sgrRetornaReservasCliente;
// One reservation row with upper-case column names. DTINCL, DTPREVORIG, DTPREVCHEGADA and DTULTPOS
// are date-time pointers flagged Required; every other column is optional text.
class Table1;
// Vehicle status reply: Placa and Status as text, plus a Required int32_t CodigoStatus. The
// StatusVeiculo element class is declared from it under the same wire name.
class StatusVeiculo2;
// Occurrence record. TipoRetorno, IdSetor, IdArea, IdUsuario, IdOperador and IdViagem are Required
// int32_t values, and DevolucaoContabil is a Required bool. The invoice is identified by NumeroNF
// and SerieNF as text. Returned items go in ItensDevolvidos as ItemAnomalia records.
class Anomalia;
// Item of an Anomalia. The returned quantity and weights are decimal pointers flagged Nillable,
// while IdSetor and IdArea are Required int32_t values, as on the parent record.
class ItemAnomalia;
// Narrower counterpart of Anomalia. It keeps TipoRetorno, the reason members, trip, unit, invoice
// number and plate, and a Required IdViagem. It has no sector, area or user members, and its items
// are ItemDevolucao rather than ItemAnomalia.
class RetornoDevolucao;
// Item of a RetornoDevolucao. Compared with ItemAnomalia it adds ValorDevolvido and
// CubagemDevolida and drops the reason, sector and area members. All five decimals are flagged
// Nillable.
class ItemDevolucao;
// Delivered-invoice report. InicioEntrega and ConclusaoEntrega are date-time pointers flagged
// Required. Serie, IdViagem and IdOperador are Required int32_t values, and EntregaManual is a
// Required bool.
class NotaEntregue;
// Indicator record: a Required int32_t TripId, six decimal pointers that are all flagged Required,
// and a text Motivo.
class Indicadores;
// Declared last here but defined right after ReturnDataset. This declaration lets
// sgrEditarProgramacaoResult point to it before its definition.
class ReturnDataset2;

// Each array holds pointers to a class declared above, which is why the forward declarations must
// come first. Names ending in 2 pair with an unsuffixed array over the same element class, and the
// .cpp binds both members of each pair to the same wire name, so only the C++ type tells them
// apart.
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
  M(Identificador, QString, soap::opt::Optional)                 \
  M(EstimativaInicio, soap::TXSDateTime*, soap::opt::Required)   \
  M(EstimativaFim, soap::TXSDateTime*, soap::opt::Required)      \
  M(IdCliente, int32_t, soap::opt::Nillable)                     \
  M(IdEmbarcador, int32_t, soap::opt::Nillable)                  \
  M(IdUnidade, int32_t, soap::opt::Nillable)                     \
  M(CNPJUnidade, QString, soap::opt::Optional)                   \
  M(IdCooperativa, int32_t, soap::opt::Nillable)                 \
  M(IdTransportadora, int32_t, soap::opt::Nillable)              \
  M(CodigoOrigem, QString, soap::opt::Optional)                  \
  M(Origem, QString, soap::opt::Optional)                        \
  M(CodigoDestino, QString, soap::opt::Optional)                 \
  M(Destino, QString, soap::opt::Optional)                       \
  M(TemperaturaMinima, int32_t, soap::opt::Nillable)             \
  M(TemperaturaMaxima, int32_t, soap::opt::Nillable)             \
  M(Produto, QString, soap::opt::Optional)                       \
  M(Observacoes, QString, soap::opt::Optional)                   \
  M(Motorista, QString, soap::opt::Optional)                     \
  M(Placa, QString, soap::opt::Optional)                         \
  M(FoneMotorista, QString, soap::opt::Optional)                 \
  M(Tipo, QString, soap::opt::Optional)                          \
  M(Peso, soap::TXSDecimal*, soap::opt::Nillable)                \
  M(Valor, soap::TXSDecimal*, soap::opt::Nillable)               \
  M(Cubagem, soap::TXSDecimal*, soap::opt::Nillable)             \
  M(ViagemPrioritaria, int32_t, soap::opt::Required)             \
  M(Entregas, ArrayOfEntrega, soap::opt::Optional)               \
  M(NumeroOrdemCarregamento, QString, soap::opt::Optional)       \
  M(QtdCaixas, int32_t, soap::opt::Required)                     \
  M(PossuiOrdemEspecial, bool, soap::opt::Required)              \
  M(InicioCarregamento, soap::TXSDateTime*, soap::opt::Nillable) \
  M(FimCarregamento, soap::TXSDateTime*, soap::opt::Nillable)    \
  M(InicioPreFrio, soap::TXSDateTime*, soap::opt::Nillable)
SOAP_CLASS(Viagem, soap::TRemotable, RVX_Viagem)

#define RVX_Entrega(M) \
  M(Sequencia, int16_t, soap::opt::Required)                   \
  M(Codigo, QString, soap::opt::Optional)                      \
  M(Referencia, QString, soap::opt::Optional)                  \
  M(Latitude, soap::TXSDecimal*, soap::opt::Nillable)          \
  M(Longitude, soap::TXSDecimal*, soap::opt::Nillable)         \
  M(EstimativaInicio, soap::TXSDateTime*, soap::opt::Required) \
  M(EstimativaFim, soap::TXSDateTime*, soap::opt::Required)    \
  M(Peso, soap::TXSDecimal*, soap::opt::Nillable)              \
  M(Cubagem, soap::TXSDecimal*, soap::opt::Nillable)           \
  M(Valor, soap::TXSDecimal*, soap::opt::Nillable)             \
  M(Endereco, QString, soap::opt::Optional)                    \
  M(Bairro, QString, soap::opt::Optional)                      \
  M(Cidade, QString, soap::opt::Optional)                      \
  M(TipoCliente, QString, soap::opt::Optional)                 \
  M(NotasFiscais, ArrayOfNotaFiscal, soap::opt::Optional)      \
  M(QtdCaixas, int32_t, soap::opt::Required)                   \
  M(TempoEntrega, int32_t, soap::opt::Nillable)                \
  M(IniRecebManha, QString, soap::opt::Optional)               \
  M(FimRecebManha, QString, soap::opt::Optional)               \
  M(IniRecebTarde, QString, soap::opt::Optional)               \
  M(FimRecebTarde, QString, soap::opt::Optional)
SOAP_CLASS(Entrega, soap::TRemotable, RVX_Entrega)

#define RVX_NotaFiscal(M) \
  M(Sequencia, int16_t, soap::opt::Required)                   \
  M(Numero, QString, soap::opt::Optional)                      \
  M(Serie, int32_t, soap::opt::Nillable)                       \
  M(TipoOperacao, QString, soap::opt::Optional)                \
  M(Referencia, QString, soap::opt::Optional)                  \
  M(EstimativaInicio, soap::TXSDateTime*, soap::opt::Required) \
  M(EstimativaFim, soap::TXSDateTime*, soap::opt::Required)    \
  M(Peso, soap::TXSDecimal*, soap::opt::Nillable)              \
  M(PesoLiquido, soap::TXSDecimal*, soap::opt::Nillable)       \
  M(Cubagem, soap::TXSDecimal*, soap::opt::Nillable)           \
  M(Valor, soap::TXSDecimal*, soap::opt::Nillable)             \
  M(Observacoes, QString, soap::opt::Optional)                 \
  M(CodigoVendedor, QString, soap::opt::Optional)              \
  M(CodigoPromotor, QString, soap::opt::Optional)              \
  M(CodigoSupervisor, QString, soap::opt::Optional)            \
  M(CodigoGerente, QString, soap::opt::Optional)               \
  M(IdVendedor, QString, soap::opt::Optional)                  \
  M(NomeVendedor, QString, soap::opt::Optional)                \
  M(FoneVendedor, QString, soap::opt::Optional)                \
  M(EmailVendedor, QString, soap::opt::Optional)               \
  M(NomeSupervisor, QString, soap::opt::Optional)              \
  M(FoneSupervisor, QString, soap::opt::Optional)              \
  M(EmailSupervisor, QString, soap::opt::Optional)             \
  M(IdPromotor, QString, soap::opt::Optional)                  \
  M(NomePromotor, QString, soap::opt::Optional)                \
  M(FonePromotor, QString, soap::opt::Optional)                \
  M(EmailPromotor, QString, soap::opt::Optional)               \
  M(IdGerente, QString, soap::opt::Optional)                   \
  M(NomeGerente, QString, soap::opt::Optional)                 \
  M(FoneGerente, QString, soap::opt::Optional)                 \
  M(EmailGerente, QString, soap::opt::Optional)                \
  M(Itens, ArrayOfItem, soap::opt::Optional)                   \
  M(DivisaoEmpresarial, int32_t, soap::opt::Nillable)          \
  M(NumeroOrdem, QString, soap::opt::Optional)                 \
  M(QtdCaixas, int32_t, soap::opt::Required)                   \
  M(OrdemEspecial, bool, soap::opt::Required)                  \
  M(NumeroPedido, int32_t, soap::opt::Nillable)
SOAP_CLASS(NotaFiscal, soap::TRemotable, RVX_NotaFiscal)

#define RVX_Item(M) \
  M(Sequencia, uint8_t, soap::opt::Required)                     \
  M(Codigo, QString, soap::opt::Optional)                        \
  M(Descricao, QString, soap::opt::Optional)                     \
  M(Unidade, QString, soap::opt::Optional)                       \
  M(Quantidade, soap::TXSDecimal*, soap::opt::Required)          \
  M(ValorUnitario, soap::TXSDecimal*, soap::opt::Required)       \
  M(PesoUnitario, soap::TXSDecimal*, soap::opt::Required)        \
  M(PesoTotalBruto, soap::TXSDecimal*, soap::opt::Required)      \
  M(PesoTotalLiquido, soap::TXSDecimal*, soap::opt::Required)    \
  M(PesoLiquidoUnitario, soap::TXSDecimal*, soap::opt::Required) \
  M(CubagemUnitaria, soap::TXSDecimal*, soap::opt::Required)     \
  M(Lote, QString, soap::opt::Optional)                          \
  M(ValidoAte, soap::TXSDateTime*, soap::opt::Nillable)          \
  M(FabricadoEm, soap::TXSDateTime*, soap::opt::Nillable)        \
  M(DiasValidade, int32_t, soap::opt::Required)
SOAP_CLASS(Item, soap::TRemotable, RVX_Item)

#define RVX_ViagemPlanejada(M) \
  M(Id, int32_t, soap::opt::Required)                         \
  M(Identificador, QString, soap::opt::Optional)              \
  M(DataCriacao, soap::TXSDateTime*, soap::opt::Required)     \
  M(DataEstimada, soap::TXSDateTime*, soap::opt::Required)    \
  M(CodigoRota, QString, soap::opt::Optional)                 \
  M(IdVeiculo, int32_t, soap::opt::Required)                  \
  M(PesoTotal, soap::TXSDecimal*, soap::opt::Required)        \
  M(PesoLiquidoTotal, soap::TXSDecimal*, soap::opt::Required) \
  M(CubagemTotal, soap::TXSDecimal*, soap::opt::Required)     \
  M(ValorTotal, soap::TXSDecimal*, soap::opt::Required)       \
  M(QtdCaixas, int32_t, soap::opt::Required)                  \
  M(QtdEntregas, int32_t, soap::opt::Required)                \
  M(DataConfirmacao, soap::TXSDateTime*, soap::opt::Nillable) \
  M(Observacoes, QString, soap::opt::Optional)                \
  M(IdEmbarcador, int32_t, soap::opt::Nillable)               \
  M(IdUnidade, int32_t, soap::opt::Nillable)                  \
  M(IdCooperativa, int32_t, soap::opt::Nillable)              \
  M(IdTransportadora, int32_t, soap::opt::Nillable)           \
  M(Status, int32_t, soap::opt::Required)                     \
  M(Placa, QString, soap::opt::Optional)                      \
  M(CNPJUnidade, QString, soap::opt::Optional)                \
  M(OrdemEmbarque, QString, soap::opt::Optional)              \
  M(Doca, QString, soap::opt::Optional)                       \
  M(Entregas, ArrayOfEntregaPlanejada, soap::opt::Optional)
SOAP_CLASS(ViagemPlanejada, soap::TRemotable, RVX_ViagemPlanejada)

#define RVX_EntregaPlanejada(M) \
  M(Id, int32_t, soap::opt::Required)                          \
  M(DataCriacao, soap::TXSDateTime*, soap::opt::Required)      \
  M(CodigoCliente, QString, soap::opt::Optional)               \
  M(IdReferencia, int32_t, soap::opt::Required)                \
  M(PesoTotal, soap::TXSDecimal*, soap::opt::Required)         \
  M(PesoLiquidoTotal, soap::TXSDecimal*, soap::opt::Required)  \
  M(CubagemTotal, soap::TXSDecimal*, soap::opt::Required)      \
  M(ValorTotal, soap::TXSDecimal*, soap::opt::Required)        \
  M(QtdCaixas, int32_t, soap::opt::Required)                   \
  M(Sequencia, int32_t, soap::opt::Required)                   \
  M(Observacoes, QString, soap::opt::Optional)                 \
  M(Status, int32_t, soap::opt::Required)                      \
  M(EstimativaInicio, soap::TXSDateTime*, soap::opt::Required) \
  M(EstimativaFim, soap::TXSDateTime*, soap::opt::Required)
SOAP_CLASS(EntregaPlanejada, soap::TRemotable, RVX_EntregaPlanejada)

#define RVX_RoteiroViagem(M) \
  M(Identificador, QString, soap::opt::Optional)                \
  M(Placa, QString, soap::opt::Optional)                        \
  M(Coordenadas, ArrayOfCoordenadaRoteiro, soap::opt::Optional) \
  M(Observacoes, QString, soap::opt::Optional)
SOAP_CLASS(RoteiroViagem, soap::TRemotable, RVX_RoteiroViagem)

#define RVX_CoordenadaRoteiro(M) \
  M(Latitude, soap::TXSDecimal*, soap::opt::Required)  \
  M(Longitude, soap::TXSDecimal*, soap::opt::Required) \
  M(Orderm, int32_t, soap::opt::Required)
SOAP_CLASS(CoordenadaRoteiro, soap::TRemotable, RVX_CoordenadaRoteiro)

#define RVX_Pessoa(M) \
  M(Cargo, QString, soap::opt::Optional)   \
  M(Celular, QString, soap::opt::Optional) \
  M(Codigo, QString, soap::opt::Optional)  \
  M(Email, QString, soap::opt::Optional)   \
  M(Fone, QString, soap::opt::Optional)    \
  M(Nome, QString, soap::opt::Optional)
SOAP_CLASS(Pessoa, soap::TRemotable, RVX_Pessoa)

#define RVX_Motorista(M) \
  M(Apelido, QString, soap::opt::Optional)                               \
  M(Nome, QString, soap::opt::Optional)                                  \
  M(Endereco, QString, soap::opt::Optional)                              \
  M(Complemento, QString, soap::opt::Optional)                           \
  M(Cep, QString, soap::opt::Optional)                                   \
  M(Cidade, QString, soap::opt::Optional)                                \
  M(Estado, QString, soap::opt::Optional)                                \
  M(RG, QString, soap::opt::Optional)                                    \
  M(CPF, QString, soap::opt::Optional)                                   \
  M(CNH, QString, soap::opt::Optional)                                   \
  M(Categoria, QString, soap::opt::Optional)                             \
  M(TelefoneCasa, QString, soap::opt::Optional)                          \
  M(Celular, QString, soap::opt::Optional)                               \
  M(Email, QString, soap::opt::Optional)                                 \
  M(DataAdmissao, soap::TXSDateTime*, soap::opt::Nillable)               \
  M(DataDemissao, soap::TXSDateTime*, soap::opt::Nillable)               \
  M(Ativo, bool, soap::opt::Required)                                    \
  M(LicencaMotoristaVencimento, soap::TXSDateTime*, soap::opt::Nillable) \
  M(DataLicenca, soap::TXSDateTime*, soap::opt::Nillable)                \
  M(NomePai, QString, soap::opt::Optional)                               \
  M(NomeMae, QString, soap::opt::Optional)                               \
  M(TempoServico, int32_t, soap::opt::Required)                          \
  M(DataValidadeCNH, soap::TXSDateTime*, soap::opt::Nillable)            \
  M(TelefoneTrabalho, QString, soap::opt::Optional)
SOAP_CLASS(Motorista, soap::TRemotable, RVX_Motorista)

#define RVX_Cliente(M) \
  M(Latitude, soap::TXSDecimal*, soap::opt::Required)  \
  M(Longitude, soap::TXSDecimal*, soap::opt::Required) \
  M(Nome, QString, soap::opt::Optional)                \
  M(Cidade, QString, soap::opt::Optional)              \
  M(Codigo, QString, soap::opt::Optional)              \
  M(Endereco, QString, soap::opt::Optional)            \
  M(Email, QString, soap::opt::Optional)               \
  M(Telefone, QString, soap::opt::Optional)            \
  M(Cep, QString, soap::opt::Optional)                 \
  M(Bairro, QString, soap::opt::Optional)
SOAP_CLASS(Cliente, soap::TRemotable, RVX_Cliente)

#define RVX_Transportadora(M) \
  M(Nome, QString, soap::opt::Optional)         \
  M(NomeFantasia, QString, soap::opt::Optional) \
  M(CNPJ, QString, soap::opt::Optional)         \
  M(Endereco, QString, soap::opt::Optional)     \
  M(Complemento, QString, soap::opt::Optional)  \
  M(CEP, QString, soap::opt::Optional)          \
  M(Cidade, QString, soap::opt::Optional)       \
  M(Estado, QString, soap::opt::Optional)       \
  M(Fone, QString, soap::opt::Optional)         \
  M(Fax, QString, soap::opt::Optional)          \
  M(Celular, QString, soap::opt::Optional)      \
  M(Fone2, QString, soap::opt::Optional)        \
  M(Email, QString, soap::opt::Optional)        \
  M(Skype, QString, soap::opt::Optional)        \
  M(Email2, QString, soap::opt::Optional)       \
  M(EmailsPanico, QString, soap::opt::Optional) \
  M(Observacoes, QString, soap::opt::Optional)  \
  M(Website, QString, soap::opt::Optional)      \
  M(Unidade, bool, soap::opt::Required)         \
  M(Cooperativa, bool, soap::opt::Required)
SOAP_CLASS(Transportadora, soap::TRemotable, RVX_Transportadora)

#define RVX_Produto(M) \
  M(Codigo, QString, soap::opt::Optional)            \
  M(Descricao, QString, soap::opt::Optional)         \
  M(Peso, soap::TXSDecimal*, soap::opt::Nillable)    \
  M(Cubagem, soap::TXSDecimal*, soap::opt::Nillable) \
  M(Valor, soap::TXSDecimal*, soap::opt::Nillable)   \
  M(Unidade, QString, soap::opt::Optional)           \
  M(Status, int32_t, soap::opt::Required)
SOAP_CLASS(Produto, soap::TRemotable, RVX_Produto)

#define RVX_programacao(M) \
  M(nrProgramacao, QString, soap::opt::Optional)                        \
  M(cdProduto, QString, soap::opt::Optional)                            \
  M(vlPeso, soap::TXSDecimal*, soap::opt::Nillable)                     \
  M(cdTipoCarga, QString, soap::opt::Optional)                          \
  M(nrCGCCPFLocalCarregamento, QString, soap::opt::Optional)            \
  M(dtPrevIniCarreg, soap::TXSDateTime*, soap::opt::Required)           \
  M(dtPrevFimCarreg, soap::TXSDateTime*, soap::opt::Required)           \
  M(dtConfirmacao, soap::TXSDateTime*, soap::opt::Required)             \
  M(destinatarios, ArrayOfDestinatarioProgramacao, soap::opt::Optional)
SOAP_CLASS(programacao, soap::TRemotable, RVX_programacao)

#define RVX_DestinatarioProgramacao(M) \
  M(nrCGCCPFLocalDescarga, QString, soap::opt::Optional)           \
  M(dsCliDestino, QString, soap::opt::Optional)                    \
  M(cdCidDestino, QString, soap::opt::Optional)                    \
  M(dtPrevChegada, soap::TXSDateTime*, soap::opt::Required)        \
  M(cdProdutoDestinatario, QString, soap::opt::Optional)           \
  M(vlProdutoDestinatario, soap::TXSDecimal*, soap::opt::Nillable) \
  M(nrControleProgramacao1, QString, soap::opt::Optional)          \
  M(Observacao, QString, soap::opt::Optional)                      \
  M(flTrocaNota, QString, soap::opt::Optional)
SOAP_CLASS(DestinatarioProgramacao, soap::TRemotable, RVX_DestinatarioProgramacao)

#define RVX_Retorno2(M) \
  M(Id, int32_t, soap::opt::Required)            \
  M(Mensagem, QString, soap::opt::Optional)      \
  M(Identificador, QString, soap::opt::Optional)
SOAP_CLASS(Retorno2, soap::TRemotable, RVX_Retorno2)
SOAP_ELEMENT_CLASS(Retorno, Retorno2)

#define RVX_sgrAdicionarProgramacaoResult(M) \
  M(ReturnID, int32_t, soap::opt::Required)             \
  M(ReturnDescription, QString, soap::opt::Optional)    \
  M(ReturnDataset, ::other::sivirafull::ReturnDataset*, soap::opt::Optional)
SOAP_CLASS(sgrAdicionarProgramacaoResult, soap::TRemotable, RVX_sgrAdicionarProgramacaoResult)

#define RVX_sgrEditarProgramacaoResult(M) \
  M(ReturnID, int32_t, soap::opt::Required)              \
  M(ReturnDescription, QString, soap::opt::Optional)     \
  M(ReturnDataset, ::other::sivirafull::ReturnDataset2*, soap::opt::Optional)
SOAP_CLASS(sgrEditarProgramacaoResult, soap::TRemotable, RVX_sgrEditarProgramacaoResult)

#define RVX_ReturnDataset(M) \
  M(schema, soap::XmlDocument, soap::opt::ElementRef)
SOAP_CLASS(ReturnDataset, soap::TRemotable, RVX_ReturnDataset)
// The same data set as a class of its own, held by the edit result.
#define RVX_ReturnDataset2(M) \
  M(schema, soap::XmlDocument, soap::opt::ElementRef)
SOAP_CLASS(ReturnDataset2, soap::TRemotable, RVX_ReturnDataset2)

#define RVX_sgrCancelaProgramacaoResult2(M) \
  M(Codigo, int32_t, soap::opt::Required)   \
  M(Mensagem, QString, soap::opt::Optional)
SOAP_CLASS(sgrCancelaProgramacaoResult2, soap::TRemotable, RVX_sgrCancelaProgramacaoResult2)
SOAP_ELEMENT_CLASS(sgrCancelaProgramacaoResult, sgrCancelaProgramacaoResult2)

#define RVX_sgrRetornaReservasClienteResult2(M) \
  M(sgrRetornaReservasCliente, ::other::sivirafull::sgrRetornaReservasCliente*, soap::opt::Optional)
SOAP_CLASS(sgrRetornaReservasClienteResult2, soap::TRemotable, RVX_sgrRetornaReservasClienteResult2)
SOAP_ELEMENT_CLASS(sgrRetornaReservasClienteResult, sgrRetornaReservasClienteResult2)

#define RVX_sgrRetornaReservasCliente(M) \
  M(Table, ArrayOfTable1, soap::opt::Optional)
SOAP_CLASS(sgrRetornaReservasCliente, soap::TRemotable, RVX_sgrRetornaReservasCliente)

#define RVX_Table1(M) \
  M(CDMONIT, QString, soap::opt::Optional)                  \
  M(CDPROGRAMACAO, QString, soap::opt::Optional)            \
  M(NRPLACA, QString, soap::opt::Optional)                  \
  M(CARRETA1, QString, soap::opt::Optional)                 \
  M(NRCPFMOT, QString, soap::opt::Optional)                 \
  M(DSMOT, QString, soap::opt::Optional)                    \
  M(FLSITUACAO, QString, soap::opt::Optional)               \
  M(DSFLSITUACAO, QString, soap::opt::Optional)             \
  M(CDCIDORIG, QString, soap::opt::Optional)                \
  M(DSNOMECIDORIG, QString, soap::opt::Optional)            \
  M(CDCIDDEST, QString, soap::opt::Optional)                \
  M(DSNOMECIDDEST, QString, soap::opt::Optional)            \
  M(NRCONTROLEPROGRAMACAO1, QString, soap::opt::Optional)   \
  M(NRCONTROLEPROGRAMACAO2, QString, soap::opt::Optional)   \
  M(NRCONTROLEPROGRAMACAO3, QString, soap::opt::Optional)   \
  M(NRCONTROLEPROGRAMACAO4, QString, soap::opt::Optional)   \
  M(NRCONTROLEPROGRAMACAO6, QString, soap::opt::Optional)   \
  M(DTINCL, soap::TXSDateTime*, soap::opt::Required)        \
  M(CARACTERISTICAVEICULO, QString, soap::opt::Optional)    \
  M(DSNOMEDESTINATARIO, QString, soap::opt::Optional)       \
  M(DTPREVORIG, soap::TXSDateTime*, soap::opt::Required)    \
  M(DTPREVCHEGADA, soap::TXSDateTime*, soap::opt::Required) \
  M(DTULTPOS, soap::TXSDateTime*, soap::opt::Required)      \
  M(PROGRAMADORINCLUSAO, QString, soap::opt::Optional)
SOAP_CLASS(Table1, soap::TRemotable, RVX_Table1)

#define RVX_StatusVeiculo2(M) \
  M(Placa, QString, soap::opt::Optional)        \
  M(Status, QString, soap::opt::Optional)       \
  M(CodigoStatus, int32_t, soap::opt::Required)
SOAP_CLASS(StatusVeiculo2, soap::TRemotable, RVX_StatusVeiculo2)
SOAP_ELEMENT_CLASS(StatusVeiculo, StatusVeiculo2)

#define RVX_Anomalia(M) \
  M(TipoRetorno, int32_t, soap::opt::Required)                 \
  M(SenhaControle, QString, soap::opt::Optional)               \
  M(CodigoMotivo, QString, soap::opt::Optional)                \
  M(Motivo, QString, soap::opt::Optional)                      \
  M(IdSetor, int32_t, soap::opt::Required)                     \
  M(Setor, QString, soap::opt::Optional)                       \
  M(IdArea, int32_t, soap::opt::Required)                      \
  M(Area, QString, soap::opt::Optional)                        \
  M(Observacao, QString, soap::opt::Optional)                  \
  M(IdUsuario, int32_t, soap::opt::Required)                   \
  M(IdOperador, int32_t, soap::opt::Required)                  \
  M(LoginUsuario, QString, soap::opt::Optional)                \
  M(Operador, QString, soap::opt::Optional)                    \
  M(NumeroViagem, QString, soap::opt::Optional)                \
  M(CNPJUnidade, QString, soap::opt::Optional)                 \
  M(NumeroNF, QString, soap::opt::Optional)                    \
  M(SerieNF, QString, soap::opt::Optional)                     \
  M(Placa, QString, soap::opt::Optional)                       \
  M(IdViagem, int32_t, soap::opt::Required)                    \
  M(DevolucaoContabil, bool, soap::opt::Required)              \
  M(ItensDevolvidos, ArrayOfItemAnomalia, soap::opt::Optional)
SOAP_CLASS(Anomalia, soap::TRemotable, RVX_Anomalia)

#define RVX_ItemAnomalia(M) \
  M(Codigo, QString, soap::opt::Optional)                         \
  M(QtdeDevolvida, soap::TXSDecimal*, soap::opt::Nillable)        \
  M(PesoBrutoDevolvido, soap::TXSDecimal*, soap::opt::Nillable)   \
  M(PesoLiquidoDevolvido, soap::TXSDecimal*, soap::opt::Nillable) \
  M(NFDevolucao, QString, soap::opt::Optional)                    \
  M(SerieNFDevolucao, QString, soap::opt::Optional)               \
  M(CodigoMotivo, QString, soap::opt::Optional)                   \
  M(Motivo, QString, soap::opt::Optional)                         \
  M(IdSetor, int32_t, soap::opt::Required)                        \
  M(Setor, QString, soap::opt::Optional)                          \
  M(IdArea, int32_t, soap::opt::Required)                         \
  M(Area, QString, soap::opt::Optional)
SOAP_CLASS(ItemAnomalia, soap::TRemotable, RVX_ItemAnomalia)

#define RVX_RetornoDevolucao(M) \
  M(TipoRetorno, int32_t, soap::opt::Required)                  \
  M(SenhaControle, QString, soap::opt::Optional)                \
  M(CodigoMotivo, QString, soap::opt::Optional)                 \
  M(Motivo, QString, soap::opt::Optional)                       \
  M(NumeroViagem, QString, soap::opt::Optional)                 \
  M(CNPJUnidade, QString, soap::opt::Optional)                  \
  M(NumeroNF, QString, soap::opt::Optional)                     \
  M(Placa, QString, soap::opt::Optional)                        \
  M(IdViagem, int32_t, soap::opt::Required)                     \
  M(ItensDevolvidos, ArrayOfItemDevolucao, soap::opt::Optional)
SOAP_CLASS(RetornoDevolucao, soap::TRemotable, RVX_RetornoDevolucao)

#define RVX_ItemDevolucao(M) \
  M(Codigo, QString, soap::opt::Optional)                         \
  M(QtdeDevolvida, soap::TXSDecimal*, soap::opt::Nillable)        \
  M(ValorDevolvido, soap::TXSDecimal*, soap::opt::Nillable)       \
  M(PesoBrutoDevolvido, soap::TXSDecimal*, soap::opt::Nillable)   \
  M(PesoLiquidoDevolvido, soap::TXSDecimal*, soap::opt::Nillable) \
  M(CubagemDevolida, soap::TXSDecimal*, soap::opt::Nillable)      \
  M(NFDevolucao, QString, soap::opt::Optional)                    \
  M(SerieNFDevolucao, QString, soap::opt::Optional)
SOAP_CLASS(ItemDevolucao, soap::TRemotable, RVX_ItemDevolucao)

#define RVX_NotaEntregue(M) \
  M(Identificador, QString, soap::opt::Optional)               \
  M(IdViagem, int32_t, soap::opt::Required)                    \
  M(Placa, QString, soap::opt::Optional)                       \
  M(NotaFiscal, QString, soap::opt::Optional)                  \
  M(Serie, int32_t, soap::opt::Required)                       \
  M(InicioEntrega, soap::TXSDateTime*, soap::opt::Required)    \
  M(ConclusaoEntrega, soap::TXSDateTime*, soap::opt::Required) \
  M(EntregaManual, bool, soap::opt::Required)                  \
  M(IdOperador, int32_t, soap::opt::Required)                  \
  M(Operador, QString, soap::opt::Optional)
SOAP_CLASS(NotaEntregue, soap::TRemotable, RVX_NotaEntregue)

#define RVX_Indicadores(M) \
  M(TripId, int32_t, soap::opt::Required)                         \
  M(EfetividadeNF, soap::TXSDecimal*, soap::opt::Required)        \
  M(Devolucao, soap::TXSDecimal*, soap::opt::Required)            \
  M(Reentrega, soap::TXSDecimal*, soap::opt::Required)            \
  M(ViagensAprovadasFrio, soap::TXSDecimal*, soap::opt::Required) \
  M(Homologacao, soap::TXSDecimal*, soap::opt::Required)          \
  M(Largada, soap::TXSDecimal*, soap::opt::Required)              \
  M(Motivo, QString, soap::opt::Optional)
SOAP_CLASS(Indicadores, soap::TRemotable, RVX_Indicadores)

}  // namespace other::sivirafull

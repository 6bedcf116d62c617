/*
 * Declares the value sets that data-contract members in other headers hold as field types, for
 * example TipoCTE and TipoAmbiente in the CTe3 record. Each enumeration is a list macro taking V
 * and W, followed by SOAP_ENUM with that list. The matching .cpp passes the same list macro to
 * SOAP_ENUM_IMPL together with the XML namespace and the wire type name. So this header and that
 * file must name the same macro for every type.
 */
#pragma once
// Enumerations of the data-contract namespace Dominio.Enumeradores.
// Each value travels as its name; W() gives the wire name where it is not a C++ identifier.
#include "soap/Declare.h"

namespace transport::Dominio::Enumeradores {

#define DE_FormaAverbacaoCTE(V, W) V(Definitiva) V(Provisoria)
// Declares FormaAverbacaoCTE from the list just above, and each later pair repeats this shape. A
// type added here gets its wire name from a SOAP_ENUM_IMPL line in DominioEnumeradores.cpp that
// names the same list macro.
SOAP_ENUM(FormaAverbacaoCTE, DE_FormaAverbacaoCTE)

#define DE_OpcaoSimNao(V, W) V(Nao) V(Sim) V(Todos)
SOAP_ENUM(OpcaoSimNao, DE_OpcaoSimNao)

#define DE_StatusAverbacaoCTe(V, W) V(Pendente) V(Sucesso) V(Cancelado) V(Enviado) V(AgEmissao) \
  V(AgCancelamento) V(Rejeicao) V(Todos)
SOAP_ENUM(StatusAverbacaoCTe, DE_StatusAverbacaoCTe)

#define DE_StatusMDFe(V, W) V(Todos) V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) \
  V(EmEncerramento) V(Encerrado) V(EmCancelamento) V(Cancelado) V(Rejeicao) V(EmitidoContingencia) \
  V(AguardandoCompraValePedagio) V(EventoInclusaoMotoristaEnviado)
SOAP_ENUM(StatusMDFe, DE_StatusMDFe)

#define DE_TipoAmbiente(V, W) V(Nenhum) V(Producao) V(Homologacao)
SOAP_ENUM(TipoAmbiente, DE_TipoAmbiente)

#define DE_TipoAverbacaoCTe(V, W) V(Autorizacao) V(Cancelamento)
SOAP_ENUM(TipoAverbacaoCTe, DE_TipoAverbacaoCTe)

#define DE_TipoCTE(V, W) V(Todos) V(Normal) V(Complemento) V(Anulacao) V(Substituto)
SOAP_ENUM(TipoCTE, DE_TipoCTE)

#define DE_TipoDocumentoAnulacao(V, W) V(NFe) V(CTe) V(CTouNF)
SOAP_ENUM(TipoDocumentoAnulacao, DE_TipoDocumentoAnulacao)

#define DE_TipoDocumentoAverbacao(V, W) V(Conhecimento) V(OrdemServico)
SOAP_ENUM(TipoDocumentoAverbacao, DE_TipoDocumentoAverbacao)

#define DE_TipoDocumentoCTe(V, W) V(NFe) V(NF) V(Outros)
SOAP_ENUM(TipoDocumentoCTe, DE_TipoDocumentoCTe)

#define DE_TipoImpressao(V, W) V(Retrato) V(Paisagem)
SOAP_ENUM(TipoImpressao, DE_TipoImpressao)

#define DE_TipoPagamento(V, W) V(Pago) V(A_Pagar) V(Outros)
SOAP_ENUM(TipoPagamento, DE_TipoPagamento)

#define DE_TipoPessoa(V, W) V(Fisica) V(Juridica)
SOAP_ENUM(TipoPessoa, DE_TipoPessoa)

#define DE_TipoPropostaFeeder(V, W) V(Mercosul) V(Alianca) V(HSBR) V(Outros)
SOAP_ENUM(TipoPropostaFeeder, DE_TipoPropostaFeeder)

#define DE_TipoProprietarioVeiculo(V, W) V(TACAgregado) V(TACIndependente) V(Outros)
SOAP_ENUM(TipoProprietarioVeiculo, DE_TipoProprietarioVeiculo)

#define DE_TipoRateioProdutos(V, W) V(Nenhum) V(Peso) V(Valor)
SOAP_ENUM(TipoRateioProdutos, DE_TipoRateioProdutos)

#define DE_TipoSeguro(V, W) V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) V(Emitente_CTE) \
  V(Tomador_Servico)
SOAP_ENUM(TipoSeguro, DE_TipoSeguro)

#define DE_TipoServico(V, W) V(Normal) V(SubContratacao) V(Redespacho) V(RedIntermediario) \
  V(ServVinculadoMultimodal) V(TransporteDePessoas) V(TransporteDeValores) V(ExcessoDeBagagem)
SOAP_ENUM(TipoServico, DE_TipoServico)

#define DE_TipoTomador(V, W) V(NaoInformado) V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) \
  V(Intermediario) V(Outros)
SOAP_ENUM(TipoTomador, DE_TipoTomador)

#define DE_UnidadeMedida2(V, W) V(M3) V(KG) V(TON) V(UN) V(LT) V(MMBTU) V(M3_ST)
SOAP_ENUM(UnidadeMedida2, DE_UnidadeMedida2)

}  // namespace transport::Dominio::Enumeradores

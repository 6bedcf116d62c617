/*
 * Declares the seven enumerations that the WSCTe unit registers in Embarcador.Enumeradores. Each
 * one is a value-list macro followed by a SOAP_ENUM call with the type and the name of that macro.
 * EmbarcadorEnumeradoresCTe.cpp names the same macros in SOAP_ENUM_IMPL, so renaming or removing a
 * list here means changing that file too. Only soap/Declare.h is needed, because the lists use
 * bare value names.
 */
#pragma once
// The WSCTe unit's own enumerations of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

#define EmbarcadorEnumeradoresCTe_TipoDocumentoRetorno(V, W) V(Nenhum) V(PDF) V(XML) V(Todos)
// The list is passed by macro name, not expanded, so that SOAP_ENUM can expand it with its own V
// and W.
SOAP_ENUM(TipoDocumentoRetorno, EmbarcadorEnumeradoresCTe_TipoDocumentoRetorno)

#define EmbarcadorEnumeradoresCTe_SituacaoFatura(V, W) V(EmAntamento) V(Fechado) V(Cancelado) V(Liquidado) V(EmFechamento) V(EmCancelamento) V(SemRegraAprovacao) V(AguardandoAprovacao) V(AprovacaoRejeitada)
SOAP_ENUM(SituacaoFatura, EmbarcadorEnumeradoresCTe_SituacaoFatura)

#define EmbarcadorEnumeradoresCTe_StatusTitulo(V, W) V(Todos) V(EmAberto) V(Atrazada) V(Quitada) V(Cancelado) V(EmNegociacao) V(Bloqueado)
SOAP_ENUM(StatusTitulo, EmbarcadorEnumeradoresCTe_StatusTitulo)

#define EmbarcadorEnumeradoresCTe_SituacaoDocumento(V, W) V(NaoLocalizado) V(Aprovado) V(Rejeitado) V(Inconsistente)
SOAP_ENUM(SituacaoDocumento, EmbarcadorEnumeradoresCTe_SituacaoDocumento)

#define EmbarcadorEnumeradoresCTe_SeguradoraAverbacao(V, W) V(NaoDefinido) V(ATM) V(Bradesco) V(PortoSeguro) V(ELT) V(Senig)
SOAP_ENUM(SeguradoraAverbacao, EmbarcadorEnumeradoresCTe_SeguradoraAverbacao)

#define EmbarcadorEnumeradoresCTe_SituacaoAverbacaoFechamento(V, W) V(Todas) V(EmAberto) V(EmFechamento) V(Finalizada)
SOAP_ENUM(SituacaoAverbacaoFechamento, EmbarcadorEnumeradoresCTe_SituacaoAverbacaoFechamento)

#define EmbarcadorEnumeradoresCTe_ResponsavelSeguro(V, W) V(Transportador) V(Embarcador)
SOAP_ENUM(ResponsavelSeguro, EmbarcadorEnumeradoresCTe_ResponsavelSeguro)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

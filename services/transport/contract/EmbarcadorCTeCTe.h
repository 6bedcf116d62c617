/*
 * Declares four record types of the Embarcador CTe namespace: TokenCte2, DadosAverbacao2,
 * ApoliceSeguro2 and Seguradora2. Each is a member class built from an X-macro member list, plus
 * an element class that wraps it. DadosAverbacao2 points to ApoliceSeguro2 and to CTe3, and
 * ApoliceSeguro2 points to Seguradora2 and to Pessoas records. Some of these records are used as
 * pointer types before they are defined here, or are never defined here; the included
 * forward-declaration headers make that compile. Enumeration headers are included whole because
 * enum members such as Forma and Status are held by value.
 */
#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.Embarcador.CTe.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorCTeCTeFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/DominioEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

// The member list is an X-macro: the caller passes a macro M, and the list expands M once per
// entry with name, type and soap::opt flags. One list therefore feeds whatever SOAP_CLASS
// generates from it. The flags are combined with bitwise OR, so a member can carry both. Here the
// single entry, Token, may be left out (Optional) or sent as nil (Nillable).
#define EmbarcadorCTeCTe_TokenCte2_MEMBERS(M) \
  M(Token, QString, soap::opt::Optional | soap::opt::Nillable)
// SOAP_CLASS takes the class name, ::soap::TRemotable as its base argument, and the name of the
// member-list macro rather than its expansion. SOAP_ELEMENT_CLASS then names TokenCte as the
// element class of TokenCte2, and the records below repeat this pattern. Nillable is set per
// member, not per type: Percentual and Adicional are both TXSDecimal*, yet only Percentual is
// Nillable.
SOAP_CLASS(TokenCte2, ::soap::TRemotable, EmbarcadorCTeCTe_TokenCte2_MEMBERS)
SOAP_ELEMENT_CLASS(TokenCte, TokenCte2)

#define EmbarcadorCTeCTe_DadosAverbacao2_MEMBERS(M) \
  M(Adicional, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ApoliceSeguroAverbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Averbacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTe3*, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveNFe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(CodigoRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetorno, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(Desconto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Forma, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, soap::opt::Optional) \
  M(IOF, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(MensagemRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOS, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NummeroBooking, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Percentual, ::soap::TXSDecimal*, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SeguradoraAverbacao, ::transport::Dominio::Enumeradores::IntegradoraAverbacao, soap::opt::Optional) \
  M(SituacaoFechamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento, soap::opt::Optional) \
  M(Status, ::transport::Dominio::Enumeradores::StatusAverbacaoCTe, soap::opt::Optional) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoAverbacaoCTe, soap::opt::Optional) \
  M(tentativasIntegracao, std::int32_t, soap::opt::Optional)
SOAP_CLASS(DadosAverbacao2, ::soap::TRemotable, EmbarcadorCTeCTe_DadosAverbacao2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosAverbacao, DadosAverbacao2)

#define EmbarcadorCTeCTe_ApoliceSeguro2_MEMBERS(M) \
  M(DataUltimoAlerta, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(FimVigencia, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(GrupoPessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(InicioVigencia, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(NumeroApolice, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroAverbacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Responsavel, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro, soap::opt::Optional) \
  M(Seguradora, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora2*, soap::opt::Optional | soap::opt::Nillable) \
  M(SeguradoraAverbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao, soap::opt::Optional) \
  M(ValorLimiteApolice, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ApoliceSeguro2, ::soap::TRemotable, EmbarcadorCTeCTe_ApoliceSeguro2_MEMBERS)
SOAP_ELEMENT_CLASS(ApoliceSeguro, ApoliceSeguro2)

#define EmbarcadorCTeCTe_Seguradora2_MEMBERS(M) \
  M(ClienteSeguradora, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Seguradora2, ::soap::TRemotable, EmbarcadorCTeCTe_Seguradora2_MEMBERS)
SOAP_ELEMENT_CLASS(Seguradora, Seguradora2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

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

#define EmbarcadorCTeCTe_TokenCte2_MEMBERS(M) \
  M(Token, QString, 5)
SOAP_CLASS(TokenCte2, ::soap::TRemotable, EmbarcadorCTeCTe_TokenCte2_MEMBERS)
SOAP_ELEMENT_CLASS(TokenCte, TokenCte2)

#define EmbarcadorCTeCTe_DadosAverbacao2_MEMBERS(M) \
  M(Adicional, ::soap::TXSDecimal*, 1) \
  M(ApoliceSeguroAverbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro2*, 5) \
  M(Averbacao, QString, 5) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTe3*, 5) \
  M(ChaveCTe, QString, 5) \
  M(ChaveNFe, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(CodigoRetorno, QString, 5) \
  M(DataRetorno, ::soap::TXSDateTime*, 5) \
  M(Desconto, ::soap::TXSDecimal*, 1) \
  M(Forma, ::transport::Dominio::Enumeradores::FormaAverbacaoCTE, 1) \
  M(IOF, ::soap::TXSDecimal*, 1) \
  M(MensagemRetorno, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroOS, QString, 5) \
  M(NummeroBooking, QString, 5) \
  M(Percentual, ::soap::TXSDecimal*, 5) \
  M(Protocolo, QString, 5) \
  M(SeguradoraAverbacao, ::transport::Dominio::Enumeradores::IntegradoraAverbacao, 1) \
  M(SituacaoFechamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento, 1) \
  M(Status, ::transport::Dominio::Enumeradores::StatusAverbacaoCTe, 1) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoAverbacaoCTe, 1) \
  M(tentativasIntegracao, std::int32_t, 1)
SOAP_CLASS(DadosAverbacao2, ::soap::TRemotable, EmbarcadorCTeCTe_DadosAverbacao2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosAverbacao, DadosAverbacao2)

#define EmbarcadorCTeCTe_ApoliceSeguro2_MEMBERS(M) \
  M(DataUltimoAlerta, ::soap::TXSDateTime*, 5) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(FimVigencia, ::soap::TXSDateTime*, 1) \
  M(GrupoPessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, 5) \
  M(InicioVigencia, ::soap::TXSDateTime*, 1) \
  M(NumeroApolice, QString, 5) \
  M(NumeroAverbacao, QString, 5) \
  M(Observacao, QString, 5) \
  M(Pessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Responsavel, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro, 1) \
  M(Seguradora, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora2*, 5) \
  M(SeguradoraAverbacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao, 1) \
  M(ValorLimiteApolice, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ApoliceSeguro2, ::soap::TRemotable, EmbarcadorCTeCTe_ApoliceSeguro2_MEMBERS)
SOAP_ELEMENT_CLASS(ApoliceSeguro, ApoliceSeguro2)

#define EmbarcadorCTeCTe_Seguradora2_MEMBERS(M) \
  M(ClienteSeguradora, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Nome, QString, 5) \
  M(Observacao, QString, 5)
SOAP_CLASS(Seguradora2, ::soap::TRemotable, EmbarcadorCTeCTe_Seguradora2_MEMBERS)
SOAP_ELEMENT_CLASS(Seguradora, Seguradora2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

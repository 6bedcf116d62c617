/*
 * Declares the four records that only the WSNFe unit uses, each as a member class on
 * soap::TRemotable plus an element class built from it. Each record's member list is an X-macro
 * expanded here by SOAP_CLASS and again by SOAP_CLASS_IMPL in EmbarcadorNFeNFe.cpp, so one edit to
 * a list changes declaration and registration together. Enumerations are held by value and so come
 * from full headers. Records from other namespaces appear only as pointers, so their forward
 * headers are enough.
 */
#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.Embarcador.NFe.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorNFeNFeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradoresNFe.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

// Each entry is member name, declared type and options. The strings and the Averbacao2 pointer are
// Optional and Nillable, while the enum carries only Optional.
#define EmbarcadorNFeNFe_TokenNF2_MEMBERS(M) \
  M(AverbacaoNF, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoNotaFiscalIntegrada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada, soap::opt::Optional) \
  M(Token, QString, soap::opt::Optional | soap::opt::Nillable)
// The list macro's name is also what EmbarcadorNFeNFe.cpp passes to SOAP_CLASS_IMPL, so renaming
// it here breaks that registration.
SOAP_CLASS(TokenNF2, ::soap::TRemotable, EmbarcadorNFeNFe_TokenNF2_MEMBERS)
SOAP_ELEMENT_CLASS(TokenNF, TokenNF2)

#define EmbarcadorNFeNFe_NotaFiscalChave2_MEMBERS(M) \
  M(ChaveNFe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe, soap::opt::Optional) \
  M(TipoNotaFiscalIntegrada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada, soap::opt::Optional)
SOAP_CLASS(NotaFiscalChave2, ::soap::TRemotable, EmbarcadorNFeNFe_NotaFiscalChave2_MEMBERS)
SOAP_ELEMENT_CLASS(NotaFiscalChave, NotaFiscalChave2)

#define EmbarcadorNFeNFe_CanhotoNotaFiscal2_MEMBERS(M) \
  M(Arquivo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Extensao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CanhotoNotaFiscal2, ::soap::TRemotable, EmbarcadorNFeNFe_CanhotoNotaFiscal2_MEMBERS)
SOAP_ELEMENT_CLASS(CanhotoNotaFiscal, CanhotoNotaFiscal2)

#define EmbarcadorNFeNFe_CanhotoAvulso2_MEMBERS(M) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(PDF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto, soap::opt::Optional)
SOAP_CLASS(CanhotoAvulso2, ::soap::TRemotable, EmbarcadorNFeNFe_CanhotoAvulso2_MEMBERS)
SOAP_ELEMENT_CLASS(CanhotoAvulso, CanhotoAvulso2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe

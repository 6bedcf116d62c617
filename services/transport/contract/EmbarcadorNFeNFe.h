#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.Embarcador.NFe.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorNFeNFeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradoresNFe.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

#define EmbarcadorNFeNFe_TokenNF2_MEMBERS(M) \
  M(AverbacaoNF, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao2*, 5) \
  M(TipoNotaFiscalIntegrada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada, 1) \
  M(Token, QString, 5)
SOAP_CLASS(TokenNF2, ::soap::TRemotable, EmbarcadorNFeNFe_TokenNF2_MEMBERS)
SOAP_ELEMENT_CLASS(TokenNF, TokenNF2)

#define EmbarcadorNFeNFe_NotaFiscalChave2_MEMBERS(M) \
  M(ChaveNFe, QString, 5) \
  M(NumeroFatura, QString, 5) \
  M(Status, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe, 1) \
  M(TipoNotaFiscalIntegrada, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada, 1)
SOAP_CLASS(NotaFiscalChave2, ::soap::TRemotable, EmbarcadorNFeNFe_NotaFiscalChave2_MEMBERS)
SOAP_ELEMENT_CLASS(NotaFiscalChave, NotaFiscalChave2)

#define EmbarcadorNFeNFe_CanhotoNotaFiscal2_MEMBERS(M) \
  M(Arquivo, QString, 5) \
  M(Extensao, QString, 5)
SOAP_CLASS(CanhotoNotaFiscal2, ::soap::TRemotable, EmbarcadorNFeNFe_CanhotoNotaFiscal2_MEMBERS)
SOAP_ELEMENT_CLASS(CanhotoNotaFiscal, CanhotoNotaFiscal2)

#define EmbarcadorNFeNFe_CanhotoAvulso2_MEMBERS(M) \
  M(DataEmissao, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Numero, std::int32_t, 1) \
  M(PDF, QString, 5) \
  M(SituacaoCanhoto, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto, 1)
SOAP_CLASS(CanhotoAvulso2, ::soap::TRemotable, EmbarcadorNFeNFe_CanhotoAvulso2_MEMBERS)
SOAP_ELEMENT_CLASS(CanhotoAvulso, CanhotoAvulso2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe

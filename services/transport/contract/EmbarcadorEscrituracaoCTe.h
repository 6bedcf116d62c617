#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.Embarcador.Escrituracao.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorEscrituracaoCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {

#define EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS(M) \
  M(MensagemRetorno, QString, 5) \
  M(ProcessadoSucesso, bool, 1) \
  M(ProtolocoIntegracao, std::int32_t, 1)
SOAP_CLASS(RetornoIntegracaoPagamento2, ::soap::TRemotable, EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoIntegracaoPagamento, RetornoIntegracaoPagamento2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao

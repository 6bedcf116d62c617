/*
 * Declares one WSCTe record of Escrituracao in two parts. The first is the member class
 * RetornoIntegracaoPagamento2, built on soap::TRemotable from a member-list macro. The second is
 * the element class RetornoIntegracaoPagamento, layered on it. EmbarcadorEscrituracaoCTe.cpp
 * registers both under the one wire name in kNs.
 */
#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.Embarcador.Escrituracao.
#include "soap/Declare.h"
#include "services/transport/contract/EmbarcadorEscrituracaoCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {

// Only the QString member is Nillable. The bool and int32 members are Optional only.
#define EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS(M) \
  M(MensagemRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProcessadoSucesso, bool, soap::opt::Optional) \
  M(ProtolocoIntegracao, std::int32_t, soap::opt::Optional)
// The SOAP_CLASS_IMPL in the .cpp passes this same member-list macro.
SOAP_CLASS(RetornoIntegracaoPagamento2, ::soap::TRemotable, EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoIntegracaoPagamento, RetornoIntegracaoPagamento2)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao

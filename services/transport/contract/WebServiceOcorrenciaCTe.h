#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.WebService.Ocorrencia.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceOcorrenciaCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia {

#define WebServiceOcorrenciaCTe_Ocorrencia2_MEMBERS(M) \
  M(CPFResponsavel, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(NomeResponsavel, QString, 5) \
  M(NumeroCargaEmbarcador, QString, 5) \
  M(NumeroOcorrencia, std::int32_t, 1) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Ocorrencia::ArrayOfPedido, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(Ocorrencia2, ::soap::TRemotable, WebServiceOcorrenciaCTe_Ocorrencia2_MEMBERS)
SOAP_ELEMENT_CLASS(Ocorrencia, Ocorrencia2)

#define WebServiceOcorrenciaCTe_Pedido2_MEMBERS(M) \
  M(NumeroEmbarcador, QString, 5) \
  M(Protocolo, std::int32_t, 1)
SOAP_CLASS(Pedido2, ::soap::TRemotable, WebServiceOcorrenciaCTe_Pedido2_MEMBERS)
SOAP_ELEMENT_CLASS(Pedido, Pedido2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia

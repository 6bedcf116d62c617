/*
 * Declares the Ocorrencia and Pedido records and their element classes; an Ocorrencia carries its
 * orders as an ArrayOfPedido.
 */
#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.WebService.Ocorrencia.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceOcorrenciaCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia {

// Pedidos uses ArrayOfPedido before Pedido2 is defined below, which works because the Fwd header
// declares Pedido2 and the array first. Protocolo and ProtocoloCarga are separate int32 members,
// both only Optional.
#define WebServiceOcorrenciaCTe_Ocorrencia2_MEMBERS(M) \
  M(CPFResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCargaEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroOcorrencia, std::int32_t, soap::opt::Optional) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Ocorrencia::ArrayOfPedido, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
// Pedido2 has just NumeroEmbarcador and Protocolo, and its pointers are the items of Ocorrencia2's
// Pedidos.
SOAP_CLASS(Ocorrencia2, ::soap::TRemotable, WebServiceOcorrenciaCTe_Ocorrencia2_MEMBERS)
SOAP_ELEMENT_CLASS(Ocorrencia, Ocorrencia2)

#define WebServiceOcorrenciaCTe_Pedido2_MEMBERS(M) \
  M(NumeroEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Pedido2, ::soap::TRemotable, WebServiceOcorrenciaCTe_Pedido2_MEMBERS)
SOAP_ELEMENT_CLASS(Pedido, Pedido2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia

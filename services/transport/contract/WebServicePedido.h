/*
 * Declares the four records of the Pedido namespace, each as a member class plus an element class,
 * and soapTypes, which lists their type information for registration. The SOAP macros come from
 * soap/Declare.h through WebServicePedidoFwd.h, not from a direct include. Party members point to
 * Pessoa2 records declared by EmbarcadorPessoasFwd.h. Enumeration members are held by value, which
 * is why EmbarcadorEnumeradores.h is included whole.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Pedido.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/WebServicePedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Pedido {

// Destinatario, Recebedor and Remetente all point to Pessoa2 records. Dates and ETA are plain
// strings, while PesoBrutoTotal is a TXSDecimal pointer that is Optional but, unlike the strings,
// not Nillable. ProtocoloIntegracaoPedido has the same name and type as the member of
// RetornoAlteracaoPedido2, which answers an alteration.
#define WebServicePedido_AlteracaoPedido2(M) \
  M(Companhia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ETA, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Navio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Ordem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PesoBrutoTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PortoChegada, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoSaida, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloIntegracaoPedido, std::int32_t, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Reserva, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Resumo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Temperatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoEmbarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Vendedor, QString, soap::opt::Optional | soap::opt::Nillable)
// Filiais2 and RetornoAlteracaoPedido2 both have a member named Situacao, but of different
// enumerations: SituacaoFilial and SituacaoAlteracaoPedido. RetornoAlteracaoPedido2 pointers are
// the items of ArrayOfRetornoAlteracaoPedido, which ZOZWebService.h uses as the Itens of a page.
SOAP_CLASS(AlteracaoPedido2, ::soap::TRemotable, WebServicePedido_AlteracaoPedido2)
SOAP_ELEMENT_CLASS(AlteracaoPedido, AlteracaoPedido2)

#define WebServicePedido_Filiais2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NCM, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial, soap::opt::Optional) \
  M(UsoMaterial, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial, soap::opt::Optional)
SOAP_CLASS(Filiais2, ::soap::TRemotable, WebServicePedido_Filiais2)
SOAP_ELEMENT_CLASS(Filiais, Filiais2)

#define WebServicePedido_Organizacao2(M) \
  M(Canal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoHierarquia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Hierarquia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nivel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Setor, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Organizacao2, ::soap::TRemotable, WebServicePedido_Organizacao2)
SOAP_ELEMENT_CLASS(Organizacao, Organizacao2)

#define WebServicePedido_RetornoAlteracaoPedido2(M) \
  M(MotivoRejeicao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloIntegracaoPedido, std::int32_t, soap::opt::Optional) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido, soap::opt::Optional)
SOAP_CLASS(RetornoAlteracaoPedido2, ::soap::TRemotable, WebServicePedido_RetornoAlteracaoPedido2)
SOAP_ELEMENT_CLASS(RetornoAlteracaoPedido, RetornoAlteracaoPedido2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Pedido

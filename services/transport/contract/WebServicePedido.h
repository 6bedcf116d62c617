#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Pedido.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/WebServicePedidoFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Pedido {

#define WebServicePedido_AlteracaoPedido2(M) \
  M(Companhia, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(ETA, QString, 5) \
  M(Navio, QString, 5) \
  M(Ordem, QString, 5) \
  M(PesoBrutoTotal, ::soap::TXSDecimal*, 1) \
  M(PortoChegada, QString, 5) \
  M(PortoSaida, QString, 5) \
  M(ProtocoloIntegracaoPedido, std::int32_t, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Reserva, QString, 5) \
  M(Resumo, QString, 5) \
  M(Temperatura, QString, 5) \
  M(TipoEmbarque, QString, 5) \
  M(Vendedor, QString, 5)
SOAP_CLASS(AlteracaoPedido2, ::soap::TRemotable, WebServicePedido_AlteracaoPedido2)
SOAP_ELEMENT_CLASS(AlteracaoPedido, AlteracaoPedido2)

#define WebServicePedido_Filiais2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(NCM, QString, 5) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial, 1) \
  M(UsoMaterial, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial, 1)
SOAP_CLASS(Filiais2, ::soap::TRemotable, WebServicePedido_Filiais2)
SOAP_ELEMENT_CLASS(Filiais, Filiais2)

#define WebServicePedido_Organizacao2(M) \
  M(Canal, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(DescricaoHierarquia, QString, 5) \
  M(Hierarquia, QString, 5) \
  M(Nivel, QString, 5) \
  M(Setor, QString, 5)
SOAP_CLASS(Organizacao2, ::soap::TRemotable, WebServicePedido_Organizacao2)
SOAP_ELEMENT_CLASS(Organizacao, Organizacao2)

#define WebServicePedido_RetornoAlteracaoPedido2(M) \
  M(MotivoRejeicao, QString, 5) \
  M(ProtocoloIntegracaoPedido, std::int32_t, 1) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido, 1)
SOAP_CLASS(RetornoAlteracaoPedido2, ::soap::TRemotable, WebServicePedido_RetornoAlteracaoPedido2)
SOAP_ELEMENT_CLASS(RetornoAlteracaoPedido, RetornoAlteracaoPedido2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Pedido

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Rest.Unilever.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/RestUnileverFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever {

#define RestUnilever_Pedido5(M) \
  M(ProtocoloPedido, QString, 5) \
  M(Stage, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever::ArrayOfStage, 5) \
  M(TipoPercurso, ::transport::Dominio::ObjetosDeValor::WebService::TipoPercurso2*, 5)
SOAP_CLASS(Pedido5, ::soap::TRemotable, RestUnilever_Pedido5)
SOAP_ELEMENT_CLASS(Pedido, Pedido5)

#define RestUnilever_Stage2(M) \
  M(Agrupamento, QString, 5) \
  M(CanalEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega2*, 5) \
  M(CanalVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda2*, 5) \
  M(Distancia, ::soap::TXSDecimal*, 1) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Cliente2*, 5) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, 5) \
  M(NaoPossuiValePedagio, bool, 1) \
  M(NumeroStage, QString, 5) \
  M(NumeroVeiculo, std::int32_t, 1) \
  M(OrdemEntrega, std::int32_t, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Cliente2*, 5) \
  M(RelevanciaCusto, bool, 1) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, 1) \
  M(TipoPercurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio, 1)
SOAP_CLASS(Stage2, ::soap::TRemotable, RestUnilever_Stage2)
SOAP_ELEMENT_CLASS(Stage, Stage2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever

/*
 * Declares the two records of this namespace, Pedido5 and Stage2. Each is generated by SOAP_CLASS
 * from an X-macro member list and paired with an element class (Pedido, Stage) by
 * SOAP_ELEMENT_CLASS. A Pedido5 carries its stages as an ArrayOfStage, whose items are Stage2
 * pointers, declared in RestUnileverFwd.h. Stage2's TipoPercurso is the enum Vazio, while
 * Pedido5's TipoPercurso is a TipoPercurso2 pointer. soapTypes() hands out the namespace's types
 * as one span.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Rest.Unilever.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/RestUnileverFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever {

// SOAP_CLASS below expands each M entry, and an entry's position fixes its element order on the
// wire, so inserting or reordering entries changes the XML. The array member is held by value and
// the nested record by pointer, and every entry here may be absent or sent as nil.
#define RestUnilever_Pedido5(M) \
  M(ProtocoloPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Stage, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever::ArrayOfStage, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPercurso, ::transport::Dominio::ObjetosDeValor::WebService::TipoPercurso2*, soap::opt::Optional | soap::opt::Nillable)
// The member list must be defined above this line, because its macro name is expanded here with
// soap::TRemotable as the base argument. Pedido is the element-class counterpart of Pedido5.
SOAP_CLASS(Pedido5, ::soap::TRemotable, RestUnilever_Pedido5)
SOAP_ELEMENT_CLASS(Pedido, Pedido5)

#define RestUnilever_Stage2(M) \
  M(Agrupamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CanalEntrega, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CanalVenda, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Distancia, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Cliente2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NaoPossuiValePedagio, bool, soap::opt::Optional) \
  M(NumeroStage, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroVeiculo, std::int32_t, soap::opt::Optional) \
  M(OrdemEntrega, std::int32_t, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Cliente2*, soap::opt::Optional | soap::opt::Nillable) \
  M(RelevanciaCusto, bool, soap::opt::Optional) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, soap::opt::Optional) \
  M(TipoPercurso, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio, soap::opt::Optional)
SOAP_CLASS(Stage2, ::soap::TRemotable, RestUnilever_Stage2)
SOAP_ELEMENT_CLASS(Stage, Stage2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever

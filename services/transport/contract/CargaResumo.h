#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.Resumo.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/CargaResumoFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo {

#define CargaResumo_Carga3(M) \
  M(NumeroCarga, QString, 5) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfPedido3, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(Situacao, QString, 5)
SOAP_CLASS(Carga3, ::soap::TRemotable, CargaResumo_Carga3)
SOAP_ELEMENT_CLASS(Carga, Carga3)

#define CargaResumo_Documento2(M) \
  M(ChaveCTe, QString, 5) \
  M(CodigoMensagem, QString, 5) \
  M(Mensagem, QString, 5) \
  M(Status, QString, 5)
SOAP_CLASS(Documento2, ::soap::TRemotable, CargaResumo_Documento2)
SOAP_ELEMENT_CLASS(Documento, Documento2)

#define CargaResumo_Pedido6(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfDocumento, 5) \
  M(NFSe, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfDocumento, 5) \
  M(NumeroPedidoEmbarcador, QString, 5) \
  M(Protocolo, std::int32_t, 1)
SOAP_CLASS(Pedido6, ::soap::TRemotable, CargaResumo_Pedido6)
SOAP_ELEMENT_CLASS(Pedido2, Pedido6)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo

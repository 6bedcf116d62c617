#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.Resumo.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/CargaResumoFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo {

#define CargaResumo_Carga3(M) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfPedido3, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(Situacao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Carga3, ::soap::TRemotable, CargaResumo_Carga3)
SOAP_ELEMENT_CLASS(Carga, Carga3)

#define CargaResumo_Documento2(M) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoMensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Documento2, ::soap::TRemotable, CargaResumo_Documento2)
SOAP_ELEMENT_CLASS(Documento, Documento2)

#define CargaResumo_Pedido6(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfDocumento, soap::opt::Optional | soap::opt::Nillable) \
  M(NFSe, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::ArrayOfDocumento, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedidoEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Pedido6, ::soap::TRemotable, CargaResumo_Pedido6)
SOAP_ELEMENT_CLASS(Pedido2, Pedido6)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo

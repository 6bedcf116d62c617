/*
 * Declares the records of Carga.Agrupamento. SOAP_CLASS expands each X-macro member list into a
 * class on ::soap::TRemotable, and SOAP_ELEMENT_CLASS adds an element class on top of that member
 * class. Only the Fwd headers of Frota, NFe and Pessoas are included, so records of those
 * namespaces appear as pointers, and their arrays, declared there by SOAP_ARRAY, appear by value.
 * Agrupador2 nests the other two records through ArrayOfPedidoAgrupamento and ArrayOfRoteirizacao,
 * whose items are PedidoAgrupamento2* and Roteirizacao2*. The matching .cpp passes the same list
 * macros to the IMPL macros, which give each class its wire name and namespace.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/CargaAgrupamentoFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

// Every member here is a string, pointer or array and carries Nillable as well as Optional, while
// the int32 and bool members of the records below carry only Optional. Dates such as
// DataPrevisaoInicioViagem are declared as QString, not as a date type.
#define CargaAgrupamento_Agrupador2(M) \
  M(CodigoAgrupador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoInicioViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::ArrayOfPedidoAgrupamento, soap::opt::Optional | soap::opt::Nillable) \
  M(Roteirizacao, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::ArrayOfRoteirizacao, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoViagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportadora, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
// The list macro must stay defined after this line, because the .cpp passes its name to
// SOAP_CLASS_IMPL, and an #undef here would break that expansion. Reordering the M entries changes
// the wire order.
SOAP_CLASS(Agrupador2, ::soap::TRemotable, CargaAgrupamento_Agrupador2)
SOAP_ELEMENT_CLASS(Agrupador, Agrupador2)

#define CargaAgrupamento_PedidoAgrupamento2(M) \
  M(DataCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IDIntegracao, std::int32_t, soap::opt::Optional) \
  M(NotasFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfNotaFiscal2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PedidoDeEncaixe, bool, soap::opt::Optional) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Reentrega, bool, soap::opt::Optional)
SOAP_CLASS(PedidoAgrupamento2, ::soap::TRemotable, CargaAgrupamento_PedidoAgrupamento2)
SOAP_ELEMENT_CLASS(PedidoAgrupamento, PedidoAgrupamento2)

#define CargaAgrupamento_Roteirizacao2(M) \
  M(DataInicioDescarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoChegada, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IdEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(JanelaDeRecebimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Sequencia, std::int32_t, soap::opt::Optional) \
  M(TempoDescarregamentoMinutos, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Roteirizacao2, ::soap::TRemotable, CargaAgrupamento_Roteirizacao2)
SOAP_ELEMENT_CLASS(Roteirizacao, Roteirizacao2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento

/*
 * Declares the records of Carregamento.EncaixeRetira: SOAP_CLASS expands each X-macro member list
 * on ::soap::TRemotable, and SOAP_ELEMENT_CLASS adds an element class. Carregamento4 holds its
 * orders as ArrayOfPedido4 of Pedido8*, and each Pedido8 holds its products as ArrayOfProduto2 of
 * Produto4*. Types of Filial, Carga, Frota and Pessoas come only from their Fwd headers and are
 * held by pointer.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/CarregamentoEncaixeRetiraFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFilialFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {

// Seven of the nine members point into four other namespaces. All nine are Optional and Nillable,
// so each may be absent or nil on the wire.
#define CarregamentoEncaixeRetira_Carregamento4(M) \
  M(DataHoraEncaixe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Motorista, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista6*, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::ArrayOfPedido4, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCarga, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
// Carregamento wraps this member class as its element class. In the records that follow,
// CodigoIntegracao is std::int32_t in Pedido8 but QString in Produto4, and Peso and Quantidade are
// ::soap::TXSDecimal pointers marked Optional but not Nillable.
SOAP_CLASS(Carregamento4, ::soap::TRemotable, CarregamentoEncaixeRetira_Carregamento4)
SOAP_ELEMENT_CLASS(Carregamento, Carregamento4)

#define CarregamentoEncaixeRetira_Pedido8(M) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(IdLote, std::int32_t, soap::opt::Optional) \
  M(IdProposta, std::int32_t, soap::opt::Optional) \
  M(Produtos, ::transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::ArrayOfProduto2, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Pedido8, ::soap::TRemotable, CarregamentoEncaixeRetira_Pedido8)
SOAP_ELEMENT_CLASS(Pedido4, Pedido8)

#define CarregamentoEncaixeRetira_Produto4(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Quantidade, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Produto4, ::soap::TRemotable, CarregamentoEncaixeRetira_Produto4)
SOAP_ELEMENT_CLASS(Produto2, Produto4)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira

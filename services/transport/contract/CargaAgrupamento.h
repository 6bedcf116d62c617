#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/CargaAgrupamentoFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {

#define CargaAgrupamento_Agrupador2(M) \
  M(CodigoAgrupador, QString, 5) \
  M(DataPrevisaoInicioViagem, QString, 5) \
  M(Pedidos, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::ArrayOfPedidoAgrupamento, 5) \
  M(Roteirizacao, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::ArrayOfRoteirizacao, 5) \
  M(TipoViagem, QString, 5) \
  M(Transportadora, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(Agrupador2, ::soap::TRemotable, CargaAgrupamento_Agrupador2)
SOAP_ELEMENT_CLASS(Agrupador, Agrupador2)

#define CargaAgrupamento_PedidoAgrupamento2(M) \
  M(DataCarregamento, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(IDIntegracao, std::int32_t, 1) \
  M(NotasFiscal, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfNotaFiscal2, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroPedido, QString, 5) \
  M(PedidoDeEncaixe, bool, 1) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Reentrega, bool, 1)
SOAP_CLASS(PedidoAgrupamento2, ::soap::TRemotable, CargaAgrupamento_PedidoAgrupamento2)
SOAP_ELEMENT_CLASS(PedidoAgrupamento, PedidoAgrupamento2)

#define CargaAgrupamento_Roteirizacao2(M) \
  M(DataInicioDescarregamento, QString, 5) \
  M(DataPrevisaoChegada, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(IdEntrega, QString, 5) \
  M(JanelaDeRecebimento, QString, 5) \
  M(Sequencia, std::int32_t, 1) \
  M(TempoDescarregamentoMinutos, std::int32_t, 1)
SOAP_CLASS(Roteirizacao2, ::soap::TRemotable, CargaAgrupamento_Roteirizacao2)
SOAP_ELEMENT_CLASS(Roteirizacao, Roteirizacao2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento

// Wire names of the Dominio.ObjetosDeValor.Embarcador.Pedido records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorPedido.h"

#include "services/transport/contract/CargaMontagemCarga.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorProdutos.h"
#include "services/transport/contract/WebServicePedido.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido {

// Each record is registered as member class then element class under one wire name in kNs. The C++
// suffix is not part of that name, so Produto3 and Produto both register as "Produto". The second
// argument is the member list macro from EmbarcadorPedido.h, expanded here a second time. The five
// array impls that follow give their item element name last, and each matches one of these record
// names, for example ArrayOfProduto items are "Produto".
SOAP_CLASS_IMPL(Produto3, EmbarcadorPedido_Produto3, kNs, "Produto")
SOAP_ELEMENT_CLASS_IMPL(Produto, kNs, "Produto")
SOAP_CLASS_IMPL(BlocosPedidosCarregamento2, EmbarcadorPedido_BlocosPedidosCarregamento2, kNs, "BlocosPedidosCarregamento")
SOAP_ELEMENT_CLASS_IMPL(BlocosPedidosCarregamento, kNs, "BlocosPedidosCarregamento")
SOAP_CLASS_IMPL(CanalEntrega2, EmbarcadorPedido_CanalEntrega2, kNs, "CanalEntrega")
SOAP_ELEMENT_CLASS_IMPL(CanalEntrega, kNs, "CanalEntrega")
SOAP_CLASS_IMPL(CanalVenda2, EmbarcadorPedido_CanalVenda2, kNs, "CanalVenda")
SOAP_ELEMENT_CLASS_IMPL(CanalVenda, kNs, "CanalVenda")
SOAP_CLASS_IMPL(Deposito2, EmbarcadorPedido_Deposito2, kNs, "Deposito")
SOAP_ELEMENT_CLASS_IMPL(Deposito, kNs, "Deposito")
SOAP_CLASS_IMPL(FinalidadeProduto2, EmbarcadorPedido_FinalidadeProduto2, kNs, "FinalidadeProduto")
SOAP_ELEMENT_CLASS_IMPL(FinalidadeProduto, kNs, "FinalidadeProduto")
SOAP_CLASS_IMPL(LinhaSeparacao2, EmbarcadorPedido_LinhaSeparacao2, kNs, "LinhaSeparacao")
SOAP_ELEMENT_CLASS_IMPL(LinhaSeparacao, kNs, "LinhaSeparacao")
SOAP_CLASS_IMPL(MarcaProduto2, EmbarcadorPedido_MarcaProduto2, kNs, "MarcaProduto")
SOAP_ELEMENT_CLASS_IMPL(MarcaProduto, kNs, "MarcaProduto")
SOAP_CLASS_IMPL(ProdutoDivisaoCapacidade2, EmbarcadorPedido_ProdutoDivisaoCapacidade2, kNs, "ProdutoDivisaoCapacidade")
SOAP_ELEMENT_CLASS_IMPL(ProdutoDivisaoCapacidade, kNs, "ProdutoDivisaoCapacidade")
SOAP_CLASS_IMPL(RateioFreteProduto2, EmbarcadorPedido_RateioFreteProduto2, kNs, "RateioFreteProduto")
SOAP_ELEMENT_CLASS_IMPL(RateioFreteProduto, kNs, "RateioFreteProduto")
SOAP_CLASS_IMPL(RateioFreteProdutoComponentes2, EmbarcadorPedido_RateioFreteProdutoComponentes2, kNs, "RateioFreteProdutoComponentes")
SOAP_ELEMENT_CLASS_IMPL(RateioFreteProdutoComponentes, kNs, "RateioFreteProdutoComponentes")
SOAP_CLASS_IMPL(TipoEmbalagem2, EmbarcadorPedido_TipoEmbalagem2, kNs, "TipoEmbalagem")
SOAP_ELEMENT_CLASS_IMPL(TipoEmbalagem, kNs, "TipoEmbalagem")

SOAP_ARRAY_IMPL(ArrayOfBlocosPedidosCarregamento, kNs, "ArrayOfBlocosPedidosCarregamento", "BlocosPedidosCarregamento")
SOAP_ARRAY_IMPL(ArrayOfProduto, kNs, "ArrayOfProduto", "Produto")
SOAP_ARRAY_IMPL(ArrayOfProdutoDivisaoCapacidade, kNs, "ArrayOfProdutoDivisaoCapacidade", "ProdutoDivisaoCapacidade")
SOAP_ARRAY_IMPL(ArrayOfRateioFreteProduto, kNs, "ArrayOfRateioFreteProduto", "RateioFreteProduto")
SOAP_ARRAY_IMPL(ArrayOfRateioFreteProdutoComponentes, kNs, "ArrayOfRateioFreteProdutoComponentes", "RateioFreteProdutoComponentes")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // A function-local static array is built once on the first call and lives until exit, so the
  // span returned below never dangles. It holds 29 entries: 12 records times two classes, in the
  // same order as the impls above, then the 5 arrays. A type added above is not returned here
  // unless it is also listed.
  static const ::soap::TypeInfo* const all[] = {
      &Produto3::soapType, &Produto::soapType,
      &BlocosPedidosCarregamento2::soapType, &BlocosPedidosCarregamento::soapType,
      &CanalEntrega2::soapType, &CanalEntrega::soapType,
      &CanalVenda2::soapType, &CanalVenda::soapType,
      &Deposito2::soapType, &Deposito::soapType,
      &FinalidadeProduto2::soapType, &FinalidadeProduto::soapType,
      &LinhaSeparacao2::soapType, &LinhaSeparacao::soapType,
      &MarcaProduto2::soapType, &MarcaProduto::soapType,
      &ProdutoDivisaoCapacidade2::soapType, &ProdutoDivisaoCapacidade::soapType,
      &RateioFreteProduto2::soapType, &RateioFreteProduto::soapType,
      &RateioFreteProdutoComponentes2::soapType, &RateioFreteProdutoComponentes::soapType,
      &TipoEmbalagem2::soapType, &TipoEmbalagem::soapType,
      &ArrayOfBlocosPedidosCarregamento::soapType,
      &ArrayOfProduto::soapType,
      &ArrayOfProdutoDivisaoCapacidade::soapType,
      &ArrayOfRateioFreteProduto::soapType,
      &ArrayOfRateioFreteProdutoComponentes::soapType,
  };
  // The array converts to a span of its full length, 29, so callers get the count directly with no
  // terminator entry.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido

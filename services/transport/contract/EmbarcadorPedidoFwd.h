#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Pedido:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido {

class Produto3;  // Produto, members
class Produto;  // Produto, element class
class BlocosPedidosCarregamento2;  // BlocosPedidosCarregamento, members
class BlocosPedidosCarregamento;  // BlocosPedidosCarregamento, element class
class CanalEntrega2;  // CanalEntrega, members
class CanalEntrega;  // CanalEntrega, element class
class CanalVenda2;  // CanalVenda, members
class CanalVenda;  // CanalVenda, element class
class Deposito2;  // Deposito, members
class Deposito;  // Deposito, element class
class FinalidadeProduto2;  // FinalidadeProduto, members
class FinalidadeProduto;  // FinalidadeProduto, element class
class LinhaSeparacao2;  // LinhaSeparacao, members
class LinhaSeparacao;  // LinhaSeparacao, element class
class MarcaProduto2;  // MarcaProduto, members
class MarcaProduto;  // MarcaProduto, element class
class ProdutoDivisaoCapacidade2;  // ProdutoDivisaoCapacidade, members
class ProdutoDivisaoCapacidade;  // ProdutoDivisaoCapacidade, element class
class RateioFreteProduto2;  // RateioFreteProduto, members
class RateioFreteProduto;  // RateioFreteProduto, element class
class RateioFreteProdutoComponentes2;  // RateioFreteProdutoComponentes, members
class RateioFreteProdutoComponentes;  // RateioFreteProdutoComponentes, element class
class TipoEmbalagem2;  // TipoEmbalagem, members
class TipoEmbalagem;  // TipoEmbalagem, element class

SOAP_ARRAY(ArrayOfBlocosPedidosCarregamento, BlocosPedidosCarregamento2*)  // ArrayOfBlocosPedidosCarregamento, items "BlocosPedidosCarregamento"
SOAP_ARRAY(ArrayOfProduto, Produto3*)  // ArrayOfProduto, items "Produto"
SOAP_ARRAY(ArrayOfProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2*)  // ArrayOfProdutoDivisaoCapacidade, items "ProdutoDivisaoCapacidade"
SOAP_ARRAY(ArrayOfRateioFreteProduto, RateioFreteProduto2*)  // ArrayOfRateioFreteProduto, items "RateioFreteProduto"
SOAP_ARRAY(ArrayOfRateioFreteProdutoComponentes, RateioFreteProdutoComponentes2*)  // ArrayOfRateioFreteProdutoComponentes, items "RateioFreteProdutoComponentes"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido

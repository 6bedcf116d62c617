#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Pedido.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/CargaMontagemCargaFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFilialFwd.h"
#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorProdutosFwd.h"
#include "services/transport/contract/WebServicePedidoFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido {

#define EmbarcadorPedido_Produto3(M) \
  M(Altura, ::soap::TXSDecimal*, 1) \
  M(AlturaCM, ::soap::TXSDecimal*, 1) \
  M(Atualizar, bool, 1) \
  M(CSTICMS, QString, 5) \
  M(Camada, ::soap::TXSDecimal*, 1) \
  M(Canal, QString, 5) \
  M(CanalDistribuicao, QString, 5) \
  M(ClasseLogistica, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumentacao, QString, 5) \
  M(CodigoEAN, QString, 5) \
  M(CodigoGrupoProduto, QString, 5) \
  M(CodigoNCM, QString, 5) \
  M(CodigoNFCI, QString, 5) \
  M(CodigoOrganizacao, QString, 5) \
  M(CodigoProduto, QString, 5) \
  M(CodigocEAN, QString, 5) \
  M(Comprimento, ::soap::TXSDecimal*, 1) \
  M(ComprimentoCM, ::soap::TXSDecimal*, 1) \
  M(DescricaoGrupoProduto, QString, 5) \
  M(DescricaoProduto, QString, 5) \
  M(EnderecoProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto2*, 5) \
  M(Filiais, ::transport::Dominio::ObjetosDeValor::WebService::Pedido::ArrayOfFiliais, 5) \
  M(FinalidadeProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto2*, 5) \
  M(IdDemanda, QString, 5) \
  M(Imuno, std::int32_t, 5) \
  M(InativarCadastro, bool, 1) \
  M(Largura, ::soap::TXSDecimal*, 1) \
  M(LarguraCM, ::soap::TXSDecimal*, 1) \
  M(Lastro, ::soap::TXSDecimal*, 1) \
  M(LinhaSeparacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao2*, 5) \
  M(MarcaProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto2*, 5) \
  M(MetroCubito, ::soap::TXSDecimal*, 1) \
  M(Observacao, QString, 5) \
  M(ObservacaoCarga, QString, 5) \
  M(Organizacao, ::transport::Dominio::ObjetosDeValor::WebService::Pedido::ArrayOfOrganizacao, 5) \
  M(OrigemMercadoria, QString, 5) \
  M(PalletFechado, bool, 1) \
  M(PesoLiquidoUnitario, ::soap::TXSDecimal*, 1) \
  M(PesoTotalEmbalagem, ::soap::TXSDecimal*, 1) \
  M(PesoUnitario, ::soap::TXSDecimal*, 1) \
  M(ProdutoDivisoesCapacidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProdutoDivisaoCapacidade, 5) \
  M(ProdutoLotes, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfLote, 5) \
  M(QtdPalet, ::soap::TXSDecimal*, 1) \
  M(Quantidade, ::soap::TXSDecimal*, 1) \
  M(QuantidadeCaixa, std::int32_t, 1) \
  M(QuantidadeCaixaPorPallet, std::int32_t, 1) \
  M(QuantidadeCaixasVazias, std::int32_t, 1) \
  M(QuantidadeCaixasVaziasPlanejadas, std::int32_t, 1) \
  M(QuantidadeEmbalagem, ::soap::TXSDecimal*, 1) \
  M(QuantidadePallet, ::soap::TXSDecimal*, 1) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, 1) \
  M(QuantidadePorCaixa, std::int32_t, 1) \
  M(Setor, QString, 5) \
  M(SetorLogistica, QString, 5) \
  M(SiglaModalidade, QString, 5) \
  M(SiglaUnidade, QString, 5) \
  M(TemperaturaTransporte, QString, 5) \
  M(TipoEmbalagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem2*, 5) \
  M(UnidadeMedida, QString, 5) \
  M(ValorDesconto, ::soap::TXSDecimal*, 1) \
  M(ValorTotal, ::soap::TXSDecimal*, 1) \
  M(ValorUnitario, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Produto3, ::soap::TRemotable, EmbarcadorPedido_Produto3)
SOAP_ELEMENT_CLASS(Produto, Produto3)

#define EmbarcadorPedido_BlocosPedidosCarregamento2(M) \
  M(BlocosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::ArrayOfBlocoCarregamento, 5) \
  M(ProtocoloPedido, std::int32_t, 1)
SOAP_CLASS(BlocosPedidosCarregamento2, ::soap::TRemotable, EmbarcadorPedido_BlocosPedidosCarregamento2)
SOAP_ELEMENT_CLASS(BlocosPedidosCarregamento, BlocosPedidosCarregamento2)

#define EmbarcadorPedido_CanalEntrega2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5)
SOAP_CLASS(CanalEntrega2, ::soap::TRemotable, EmbarcadorPedido_CanalEntrega2)
SOAP_ELEMENT_CLASS(CanalEntrega, CanalEntrega2)

#define EmbarcadorPedido_CanalVenda2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5)
SOAP_CLASS(CanalVenda2, ::soap::TRemotable, EmbarcadorPedido_CanalVenda2)
SOAP_ELEMENT_CLASS(CanalVenda, CanalVenda2)

#define EmbarcadorPedido_Deposito2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(Deposito2, ::soap::TRemotable, EmbarcadorPedido_Deposito2)
SOAP_ELEMENT_CLASS(Deposito, Deposito2)

#define EmbarcadorPedido_FinalidadeProduto2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(PlanoContaCredito, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta2*, 5) \
  M(PlanoContaDebito, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta2*, 5)
SOAP_CLASS(FinalidadeProduto2, ::soap::TRemotable, EmbarcadorPedido_FinalidadeProduto2)
SOAP_ELEMENT_CLASS(FinalidadeProduto, FinalidadeProduto2)

#define EmbarcadorPedido_LinhaSeparacao2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, 5) \
  M(NivelPrioridade, std::int32_t, 1) \
  M(Roteiriza, bool, 1)
SOAP_CLASS(LinhaSeparacao2, ::soap::TRemotable, EmbarcadorPedido_LinhaSeparacao2)
SOAP_ELEMENT_CLASS(LinhaSeparacao, LinhaSeparacao2)

#define EmbarcadorPedido_MarcaProduto2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(MarcaProduto2, ::soap::TRemotable, EmbarcadorPedido_MarcaProduto2)
SOAP_ELEMENT_CLASS(MarcaProduto, MarcaProduto2)

#define EmbarcadorPedido_ProdutoDivisaoCapacidade2(M) \
  M(Capacidade, ::soap::TXSDecimal*, 1) \
  M(Coluna, std::int32_t, 5) \
  M(Descricao, QString, 5) \
  M(Piso, std::int32_t, 5) \
  M(Quantidade, ::soap::TXSDecimal*, 1) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, 1) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida2*, 5)
SOAP_CLASS(ProdutoDivisaoCapacidade2, ::soap::TRemotable, EmbarcadorPedido_ProdutoDivisaoCapacidade2)
SOAP_ELEMENT_CLASS(ProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)

#define EmbarcadorPedido_RateioFreteProduto2(M) \
  M(ChaveNFe, QString, 5) \
  M(CodigoProduto, QString, 5) \
  M(DescricaoProduto, QString, 5) \
  M(ListaRateioComponentes, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfRateioFreteProdutoComponentes, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroPedido, QString, 5) \
  M(ValorRateado, ::soap::TXSDecimal*, 1) \
  M(ValorRateadoFreteLiquido, ::soap::TXSDecimal*, 1) \
  M(ValorRateadoICMS, ::soap::TXSDecimal*, 1) \
  M(ValorRateadoValePedagio, ::soap::TXSDecimal*, 1)
SOAP_CLASS(RateioFreteProduto2, ::soap::TRemotable, EmbarcadorPedido_RateioFreteProduto2)
SOAP_ELEMENT_CLASS(RateioFreteProduto, RateioFreteProduto2)

#define EmbarcadorPedido_RateioFreteProdutoComponentes2(M) \
  M(CodigoIntegracaoComponente, QString, 5) \
  M(DescricaoComponente, QString, 5) \
  M(ValorRateadoComponete, ::soap::TXSDecimal*, 1)
SOAP_CLASS(RateioFreteProdutoComponentes2, ::soap::TRemotable, EmbarcadorPedido_RateioFreteProdutoComponentes2)
SOAP_ELEMENT_CLASS(RateioFreteProdutoComponentes, RateioFreteProdutoComponentes2)

#define EmbarcadorPedido_TipoEmbalagem2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(TipoEmbalagem2, ::soap::TRemotable, EmbarcadorPedido_TipoEmbalagem2)
SOAP_ELEMENT_CLASS(TipoEmbalagem, TipoEmbalagem2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido

/*
 * Declares the twelve records of Dominio.ObjetosDeValor.Embarcador.Pedido. Each has an X-macro
 * member list, a member class on soap::TRemotable and an element class built from that member
 * class. EmbarcadorPedido.cpp expands each list again through SOAP_CLASS_IMPL, registers both
 * classes under one wire name, and then lists all of them with the array types in soapTypes().
 * Records from other namespaces are used only by pointer or through their array types, so forward
 * headers of those namespaces suffice here. WebService::Pedido, which supplies ArrayOfFiliais and
 * ArrayOfOrganizacao, is a different namespace from this Embarcador::Pedido.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Pedido.
// Members in wire order: name, declared type, XML options (soap::opt).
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

// Entries follow ordinal, case-sensitive name order. "CSTICMS" precedes "Camada" because 'S' sorts
// before 'a', and "CodigocEAN" follows "CodigoProduto" because 'c' sorts after 'P'. List order is
// wire order, so moving an entry changes the XML. Options do not follow the C++ type: decimal
// pointers such as Altura carry only Optional, while the plain int Imuno carries Optional and
// Nillable. Nested records are pointers (EnderecoProduto2*, FinalidadeProduto2*), while
// collections such as Filiais or ProdutoLotes are array types held by value.
#define EmbarcadorPedido_Produto3(M) \
  M(Altura, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AlturaCM, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(CSTICMS, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Camada, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Canal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CanalDistribuicao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ClasseLogistica, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumentacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoEAN, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoGrupoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoNCM, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoNFCI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoOrganizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigocEAN, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Comprimento, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ComprimentoCM, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(DescricaoGrupoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EnderecoProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Filiais, ::transport::Dominio::ObjetosDeValor::WebService::Pedido::ArrayOfFiliais, soap::opt::Optional | soap::opt::Nillable) \
  M(FinalidadeProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IdDemanda, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Imuno, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCadastro, bool, soap::opt::Optional) \
  M(Largura, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(LarguraCM, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Lastro, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(LinhaSeparacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(MarcaProduto, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(MetroCubito, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Organizacao, ::transport::Dominio::ObjetosDeValor::WebService::Pedido::ArrayOfOrganizacao, soap::opt::Optional | soap::opt::Nillable) \
  M(OrigemMercadoria, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PalletFechado, bool, soap::opt::Optional) \
  M(PesoLiquidoUnitario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoTotalEmbalagem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoUnitario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ProdutoDivisoesCapacidade, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfProdutoDivisaoCapacidade, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutoLotes, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfLote, soap::opt::Optional | soap::opt::Nillable) \
  M(QtdPalet, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Quantidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadeCaixa, std::int32_t, soap::opt::Optional) \
  M(QuantidadeCaixaPorPallet, std::int32_t, soap::opt::Optional) \
  M(QuantidadeCaixasVazias, std::int32_t, soap::opt::Optional) \
  M(QuantidadeCaixasVaziasPlanejadas, std::int32_t, soap::opt::Optional) \
  M(QuantidadeEmbalagem, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadePallet, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadePorCaixa, std::int32_t, soap::opt::Optional) \
  M(Setor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SetorLogistica, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SiglaModalidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SiglaUnidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TemperaturaTransporte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoEmbalagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem2*, soap::opt::Optional | soap::opt::Nillable) \
  M(UnidadeMedida, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorDesconto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorUnitario, ::soap::TXSDecimal*, soap::opt::Optional)
// The same list macro name is passed to SOAP_CLASS_IMPL in EmbarcadorPedido.cpp, which sees it
// through this header. Most of the smaller records below share a CodigoIntegracao and Descricao
// pair. CanalEntrega2, CanalVenda2 and LinhaSeparacao2 also point to a Filial4, and
// ProdutoDivisaoCapacidade2 makes Coluna and Piso nillable ints. RateioFreteProduto2 nests its
// components through ArrayOfRateioFreteProdutoComponentes, whose item record is declared after it.
SOAP_CLASS(Produto3, ::soap::TRemotable, EmbarcadorPedido_Produto3)
SOAP_ELEMENT_CLASS(Produto, Produto3)

#define EmbarcadorPedido_BlocosPedidosCarregamento2(M) \
  M(BlocosCarregamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::ArrayOfBlocoCarregamento, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloPedido, std::int32_t, soap::opt::Optional)
SOAP_CLASS(BlocosPedidosCarregamento2, ::soap::TRemotable, EmbarcadorPedido_BlocosPedidosCarregamento2)
SOAP_ELEMENT_CLASS(BlocosPedidosCarregamento, BlocosPedidosCarregamento2)

#define EmbarcadorPedido_CanalEntrega2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CanalEntrega2, ::soap::TRemotable, EmbarcadorPedido_CanalEntrega2)
SOAP_ELEMENT_CLASS(CanalEntrega, CanalEntrega2)

#define EmbarcadorPedido_CanalVenda2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CanalVenda2, ::soap::TRemotable, EmbarcadorPedido_CanalVenda2)
SOAP_ELEMENT_CLASS(CanalVenda, CanalVenda2)

#define EmbarcadorPedido_Deposito2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Deposito2, ::soap::TRemotable, EmbarcadorPedido_Deposito2)
SOAP_ELEMENT_CLASS(Deposito, Deposito2)

#define EmbarcadorPedido_FinalidadeProduto2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PlanoContaCredito, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PlanoContaDebito, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FinalidadeProduto2, ::soap::TRemotable, EmbarcadorPedido_FinalidadeProduto2)
SOAP_ELEMENT_CLASS(FinalidadeProduto, FinalidadeProduto2)

#define EmbarcadorPedido_LinhaSeparacao2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Embarcador::Filial::Filial4*, soap::opt::Optional | soap::opt::Nillable) \
  M(NivelPrioridade, std::int32_t, soap::opt::Optional) \
  M(Roteiriza, bool, soap::opt::Optional)
SOAP_CLASS(LinhaSeparacao2, ::soap::TRemotable, EmbarcadorPedido_LinhaSeparacao2)
SOAP_ELEMENT_CLASS(LinhaSeparacao, LinhaSeparacao2)

#define EmbarcadorPedido_MarcaProduto2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(MarcaProduto2, ::soap::TRemotable, EmbarcadorPedido_MarcaProduto2)
SOAP_ELEMENT_CLASS(MarcaProduto, MarcaProduto2)

#define EmbarcadorPedido_ProdutoDivisaoCapacidade2(M) \
  M(Capacidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Coluna, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Piso, std::int32_t, soap::opt::Optional | soap::opt::Nillable) \
  M(Quantidade, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(QuantidadePlanejada, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(UnidadeDeMedida, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ProdutoDivisaoCapacidade2, ::soap::TRemotable, EmbarcadorPedido_ProdutoDivisaoCapacidade2)
SOAP_ELEMENT_CLASS(ProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade2)

#define EmbarcadorPedido_RateioFreteProduto2(M) \
  M(ChaveNFe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ListaRateioComponentes, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfRateioFreteProdutoComponentes, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroPedido, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorRateado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorRateadoFreteLiquido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorRateadoICMS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorRateadoValePedagio, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(RateioFreteProduto2, ::soap::TRemotable, EmbarcadorPedido_RateioFreteProduto2)
SOAP_ELEMENT_CLASS(RateioFreteProduto, RateioFreteProduto2)

#define EmbarcadorPedido_RateioFreteProdutoComponentes2(M) \
  M(CodigoIntegracaoComponente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoComponente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorRateadoComponete, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(RateioFreteProdutoComponentes2, ::soap::TRemotable, EmbarcadorPedido_RateioFreteProdutoComponentes2)
SOAP_ELEMENT_CLASS(RateioFreteProdutoComponentes, RateioFreteProdutoComponentes2)

#define EmbarcadorPedido_TipoEmbalagem2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoEmbalagem2, ::soap::TRemotable, EmbarcadorPedido_TipoEmbalagem2)
SOAP_ELEMENT_CLASS(TipoEmbalagem, TipoEmbalagem2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido

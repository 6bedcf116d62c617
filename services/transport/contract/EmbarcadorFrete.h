#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Frete.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorICMSFwd.h"
#include "services/transport/contract/EmbarcadorISSFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete {

#define EmbarcadorFrete_Componente2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(TipoComponenteFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete, 1)
SOAP_CLASS(Componente2, ::soap::TRemotable, EmbarcadorFrete_Componente2)
SOAP_ELEMENT_CLASS(Componente, Componente2)

#define EmbarcadorFrete_ComponenteAdicional2(M) \
  M(Componente, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::Componente2*, 5) \
  M(DescontarValorTotalAReceber, bool, 1) \
  M(IncluirBaseCalculoICMS, bool, 1) \
  M(ValorComponente, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ComponenteAdicional2, ::soap::TRemotable, EmbarcadorFrete_ComponenteAdicional2)
SOAP_ELEMENT_CLASS(ComponenteAdicional, ComponenteAdicional2)

#define EmbarcadorFrete_FreteRota2(M) \
  M(Codigo, QString, 5) \
  M(DescricaoDestinos, QString, 5) \
  M(Destino, QString, 5) \
  M(ModeloVeicularCarga, QString, 5) \
  M(Origem, QString, 5) \
  M(Tabela, QString, 5) \
  M(TipoCarga, QString, 5) \
  M(ValorFrete, ::soap::TXSDecimal*, 1) \
  M(ValorFreteAPagar, ::soap::TXSDecimal*, 1) \
  M(ValorFreteLeilao, ::soap::TXSDecimal*, 1) \
  M(ValorFreteOperador, ::soap::TXSDecimal*, 1) \
  M(ValorFreteTabelaFrete, ::soap::TXSDecimal*, 1) \
  M(ValorPedagio, ::soap::TXSDecimal*, 1) \
  M(rotaSemFrete, QVariant, 5) \
  M(situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota, 1) \
  M(tabelas, QVariant, 5)
SOAP_CLASS(FreteRota2, ::soap::TRemotable, EmbarcadorFrete_FreteRota2)
SOAP_ELEMENT_CLASS(FreteRota, FreteRota2)

#define EmbarcadorFrete_FreteValor2(M) \
  M(ComponentesAdicionais, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::ArrayOfComponenteAdicional, 5) \
  M(FreteFilialEmissora, ::soap::TXSDecimal*, 1) \
  M(FreteProprio, ::soap::TXSDecimal*, 1) \
  M(ICMS, ::transport::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS2*, 5) \
  M(ISS, ::transport::Dominio::ObjetosDeValor::Embarcador::ISS::ISS2*, 5) \
  M(ValorAReceberSemImpostoIncluso, ::soap::TXSDecimal*, 1) \
  M(ValorPrestacaoServico, ::soap::TXSDecimal*, 1) \
  M(ValorTotalAReceber, ::soap::TXSDecimal*, 1)
SOAP_CLASS(FreteValor2, ::soap::TRemotable, EmbarcadorFrete_FreteValor2)
SOAP_ELEMENT_CLASS(FreteValor, FreteValor2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete

/*
 * Declares the four Frete records, Componente, ComponenteAdicional, FreteRota and FreteValor. Each
 * is a member-list macro, a SOAP_CLASS member class on soap::TRemotable, and a SOAP_ELEMENT_CLASS
 * element class over it. soapTypes() lists them all for registration. Record references to ICMS2,
 * ISS2 and Componente2 are pointers, so forward declarations are enough here. The enumeration
 * members are held by value and need the full EmbarcadorEnumeradores.h.
 * ArrayOfComponenteAdicional, held by value in FreteValor2, is declared by SOAP_ARRAY in
 * EmbarcadorFreteFwd.h. Its items are ComponenteAdicional2 pointers.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Frete.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorICMSFwd.h"
#include "services/transport/contract/EmbarcadorISSFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete {

// Members are listed in wire order, and the same pattern holds throughout the file. QString,
// QVariant, array and record-pointer members are Optional|Nillable. Decimal members are
// soap::TXSDecimal pointers marked Optional only, and enumeration and bool members are Optional
// only.
#define EmbarcadorFrete_Componente2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoComponenteFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete, soap::opt::Optional)
// ComponenteAdicional2 below refers to this member class through a pointer, not to the Componente
// element class.
SOAP_CLASS(Componente2, ::soap::TRemotable, EmbarcadorFrete_Componente2)
SOAP_ELEMENT_CLASS(Componente, Componente2)

#define EmbarcadorFrete_ComponenteAdicional2(M) \
  M(Componente, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::Componente2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DescontarValorTotalAReceber, bool, soap::opt::Optional) \
  M(IncluirBaseCalculoICMS, bool, soap::opt::Optional) \
  M(ValorComponente, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ComponenteAdicional2, ::soap::TRemotable, EmbarcadorFrete_ComponenteAdicional2)
SOAP_ELEMENT_CLASS(ComponenteAdicional, ComponenteAdicional2)

#define EmbarcadorFrete_FreteRota2(M) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoDestinos, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicularCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Origem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Tabela, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteAPagar, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteLeilao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteOperador, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFreteTabelaFrete, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorPedagio, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(rotaSemFrete, QVariant, soap::opt::Optional | soap::opt::Nillable) \
  M(situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota, soap::opt::Optional) \
  M(tabelas, QVariant, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FreteRota2, ::soap::TRemotable, EmbarcadorFrete_FreteRota2)
SOAP_ELEMENT_CLASS(FreteRota, FreteRota2)

#define EmbarcadorFrete_FreteValor2(M) \
  M(ComponentesAdicionais, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::ArrayOfComponenteAdicional, soap::opt::Optional | soap::opt::Nillable) \
  M(FreteFilialEmissora, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(FreteProprio, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ICMS, ::transport::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ISS, ::transport::Dominio::ObjetosDeValor::Embarcador::ISS::ISS2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorAReceberSemImpostoIncluso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorPrestacaoServico, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalAReceber, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(FreteValor2, ::soap::TRemotable, EmbarcadorFrete_FreteValor2)
SOAP_ELEMENT_CLASS(FreteValor, FreteValor2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorConfiguracaoContabilFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {

#define EmbarcadorConfiguracaoContabil_CentroResultado4(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(CentroResultado4, ::soap::TRemotable, EmbarcadorConfiguracaoContabil_CentroResultado4)
SOAP_ELEMENT_CLASS(CentroResultado2, CentroResultado4)

#define EmbarcadorConfiguracaoContabil_ContaContabil2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ContaContabil2, ::soap::TRemotable, EmbarcadorConfiguracaoContabil_ContaContabil2)
SOAP_ELEMENT_CLASS(ContaContabil, ContaContabil2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Filial.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorFilialFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial {

#define EmbarcadorFilial_Filial4(M) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoAtividade, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoFilial, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial, soap::opt::Optional)
SOAP_CLASS(Filial4, ::soap::TRemotable, EmbarcadorFilial_Filial4)
SOAP_ELEMENT_CLASS(Filial2, Filial4)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial

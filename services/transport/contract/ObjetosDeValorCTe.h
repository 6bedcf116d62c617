#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.CTe.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/ObjetosDeValorCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::CTe {

#define ObjetosDeValorCTe_Observacao4(M) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Identificador, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Observacao4, ::soap::TRemotable, ObjetosDeValorCTe_Observacao4)
SOAP_ELEMENT_CLASS(Observacao, Observacao4)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::CTe

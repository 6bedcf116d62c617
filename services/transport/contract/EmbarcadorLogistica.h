#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Logistica.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorLogisticaFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica {

#define EmbarcadorLogistica_Fronteira2(M) \
  M(CodigoFronteiraEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FronteiraOutroLado, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Localidade, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Fronteira2, ::soap::TRemotable, EmbarcadorLogistica_Fronteira2)
SOAP_ELEMENT_CLASS(Fronteira, Fronteira2)

#define EmbarcadorLogistica_SubareaCliente2(M) \
  M(Area, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoCliente, double, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoSubarea, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente, soap::opt::Optional)
SOAP_CLASS(SubareaCliente2, ::soap::TRemotable, EmbarcadorLogistica_SubareaCliente2)
SOAP_ELEMENT_CLASS(SubareaCliente, SubareaCliente2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica

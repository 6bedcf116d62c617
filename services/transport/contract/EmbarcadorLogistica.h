#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Logistica.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorLogisticaFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica {

#define EmbarcadorLogistica_Fronteira2(M) \
  M(CodigoFronteiraEmbarcador, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(FronteiraOutroLado, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira2*, 5) \
  M(Localidade, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5)
SOAP_CLASS(Fronteira2, ::soap::TRemotable, EmbarcadorLogistica_Fronteira2)
SOAP_ELEMENT_CLASS(Fronteira, Fronteira2)

#define EmbarcadorLogistica_SubareaCliente2(M) \
  M(Area, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoCliente, double, 1) \
  M(Descricao, QString, 5) \
  M(TipoSubarea, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente, 1)
SOAP_CLASS(SubareaCliente2, ::soap::TRemotable, EmbarcadorLogistica_SubareaCliente2)
SOAP_ELEMENT_CLASS(SubareaCliente, SubareaCliente2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Usuarios.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorUsuariosFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios {

#define EmbarcadorUsuarios_PerfilAcesso2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(HorarioFinalAcesso, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(HorarioInicioAcesso, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(Situacao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PerfilAcesso2, ::soap::TRemotable, EmbarcadorUsuarios_PerfilAcesso2)
SOAP_ELEMENT_CLASS(PerfilAcesso, PerfilAcesso2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios

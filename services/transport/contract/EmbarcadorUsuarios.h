#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Usuarios.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorUsuariosFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios {

#define EmbarcadorUsuarios_PerfilAcesso2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(HorarioFinalAcesso, QString, 5) \
  M(HorarioInicioAcesso, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(Situacao, QString, 5)
SOAP_CLASS(PerfilAcesso2, ::soap::TRemotable, EmbarcadorUsuarios_PerfilAcesso2)
SOAP_ELEMENT_CLASS(PerfilAcesso, PerfilAcesso2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios

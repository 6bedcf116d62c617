// Wire names of the Dominio.ObjetosDeValor.Embarcador.Usuarios records (each
// record with its element class), and the list of every type of the namespace.

#include "services/transport/contract/EmbarcadorUsuarios.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios {

SOAP_CLASS_IMPL(PerfilAcesso2, EmbarcadorUsuarios_PerfilAcesso2, kNs, "PerfilAcesso")
SOAP_ELEMENT_CLASS_IMPL(PerfilAcesso, kNs, "PerfilAcesso")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &PerfilAcesso2::soapType, &PerfilAcesso::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Usuarios:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios {

class PerfilAcesso2;  // PerfilAcesso, members
class PerfilAcesso;  // PerfilAcesso, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios

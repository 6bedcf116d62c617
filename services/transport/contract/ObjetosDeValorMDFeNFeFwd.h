#pragma once
// Forward declarations of the WSNFe unit's own types of Dominio.ObjetosDeValor.MDFe, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

class ValePedagio2;
class ValePedagio;

}  // namespace transport::Dominio::ObjetosDeValor::MDFe

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

class BlocoCarregamento3;  // BlocoCarregamento, members
class BlocoCarregamento;  // BlocoCarregamento, element class

SOAP_ARRAY(ArrayOfBlocoCarregamento, BlocoCarregamento3*)  // ArrayOfBlocoCarregamento, items "BlocoCarregamento"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga

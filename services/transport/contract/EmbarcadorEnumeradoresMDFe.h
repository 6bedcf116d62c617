#pragma once
// The WSMDFe unit's own enumerations of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

#define EmbarcadorEnumeradoresMDFe_TipoModalMDFe(V, W) V(Todos) V(Rodoviario) V(Aquaviario)
SOAP_ENUM(TipoModalMDFe, EmbarcadorEnumeradoresMDFe_TipoModalMDFe)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

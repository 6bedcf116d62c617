#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Frete:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete {

class Componente2;  // Componente, members
class Componente;  // Componente, element class
class ComponenteAdicional2;  // ComponenteAdicional, members
class ComponenteAdicional;  // ComponenteAdicional, element class
class FreteRota2;  // FreteRota, members
class FreteRota;  // FreteRota, element class
class FreteValor2;  // FreteValor, members
class FreteValor;  // FreteValor, element class

SOAP_ARRAY(ArrayOfComponenteAdicional, ComponenteAdicional2*)  // ArrayOfComponenteAdicional, items "ComponenteAdicional"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete

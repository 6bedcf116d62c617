#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {

class CentroResultado4;  // CentroResultado, members
class CentroResultado2;  // CentroResultado, element class
class ContaContabil2;  // ContaContabil, members
class ContaContabil;  // ContaContabil, element class

SOAP_ARRAY(ArrayOfContaContabil, ContaContabil2*)  // ArrayOfContaContabil, items "ContaContabil"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil

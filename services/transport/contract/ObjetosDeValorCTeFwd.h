#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.CTe:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::CTe {

class Observacao4;  // Observacao, members
class Observacao;  // Observacao, element class

SOAP_ARRAY(ArrayOfObservacao2, Observacao4*)  // ArrayOfObservacao, items "Observacao"

}  // namespace transport::Dominio::ObjetosDeValor::CTe

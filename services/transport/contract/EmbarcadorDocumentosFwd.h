#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Documentos:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos {

class Documentacao2;  // Documentacao, members
class Documentacao;  // Documentacao, element class
class Protocolos3;  // Protocolos, members
class Protocolos;  // Protocolos, element class

SOAP_ARRAY(ArrayOfDocumentacao, Documentacao2*)  // ArrayOfDocumentacao, items "Documentacao"
SOAP_ARRAY(ArrayOfProtocolos, Protocolos3*)  // ArrayOfProtocolos, items "Protocolos"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos

#pragma once
// Forward declarations of the WSMDFe unit's own types of Dominio.ObjetosDeValor.WebService.MDFe, and its arrays.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::MDFe {

class MDFe2;
class MDFe;
class MDFeManual2;
class MDFeManual;
class MDFeAquaviario2;
class MDFeAquaviario;
class ProtocoloMDFeManual2;
class ProtocoloMDFeManual;

SOAP_ARRAY(ArrayOfMDFe, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::MDFe2*)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::MDFe

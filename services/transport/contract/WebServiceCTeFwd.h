#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.CTe:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

class CTe4;  // CTe, members
class CTe;  // CTe, element class
class CTeAnterior2;  // CTeAnterior, members
class CTeAnterior;  // CTeAnterior, element class
class CTeAnteriorNota2;  // CTeAnteriorNota, members
class CTeAnteriorNota;  // CTeAnteriorNota, element class
class DocumentosCTe2;  // DocumentosCTe, members
class DocumentosCTe;  // DocumentosCTe, element class

SOAP_ARRAY(ArrayOfCTe2, CTe4*)  // ArrayOfCTe, items "CTe"
SOAP_ARRAY(ArrayOfCTeAnterior, CTeAnterior2*)  // ArrayOfCTeAnterior, items "CTeAnterior"
SOAP_ARRAY(ArrayOfCTeAnteriorNota, CTeAnteriorNota2*)  // ArrayOfCTeAnteriorNota, items "CTeAnteriorNota"
SOAP_ARRAY(ArrayOfDocumentosCTe, DocumentosCTe2*)  // ArrayOfDocumentosCTe, items "DocumentosCTe"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

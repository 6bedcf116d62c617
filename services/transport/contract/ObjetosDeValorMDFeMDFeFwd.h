#pragma once
// Forward declarations of the WSMDFe unit's own types of Dominio.ObjetosDeValor.MDFe, and its arrays.
#include "soap/Declare.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

class CIOT2;
class CIOT;

SOAP_ARRAY(ArrayOfCIOT, ::transport::Dominio::ObjetosDeValor::MDFe::CIOT2*)
SOAP_ARRAY(ArrayOfValePedagio, ::transport::Dominio::ObjetosDeValor::MDFe::ValePedagio2*)

}  // namespace transport::Dominio::ObjetosDeValor::MDFe

// Wire names of the Dominio.ObjetosDeValor.MDFe records and arrays that only the
// WSMDFe unit registers (each record with its element class).

#include "services/transport/contract/ObjetosDeValorMDFeMDFe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

SOAP_ARRAY_IMPL(ArrayOfCIOT, kNs, "ArrayOfCIOT", "CIOT")
SOAP_ARRAY_IMPL(ArrayOfValePedagio, kNs, "ArrayOfValePedagio", "ValePedagio")
SOAP_CLASS_IMPL(CIOT2, ObjetosDeValorMDFeMDFe_CIOT2_MEMBERS, kNs, "CIOT")
SOAP_ELEMENT_CLASS_IMPL(CIOT, kNs, "CIOT")

}  // namespace transport::Dominio::ObjetosDeValor::MDFe

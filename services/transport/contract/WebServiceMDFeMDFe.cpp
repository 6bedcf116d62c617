// Wire names of the Dominio.ObjetosDeValor.WebService.MDFe records and arrays
// that only the WSMDFe unit registers (each record with its element class).

#include "services/transport/contract/WebServiceMDFeMDFe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/ObjetosDeValorMDFeMDFe.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"

namespace transport::Dominio::ObjetosDeValor::WebService::MDFe {

// Each record is registered twice under one XML name: the member class (suffix 2) with the
// member-list macro from WebServiceMDFeMDFe.h, and the element class with no member list. That
// macro name must match the header's, or the two stop describing the same members. ArrayOfMDFe
// names its items "MDFe", the same name MDFe2 carries, and kNs comes from
// DataContractNamespaces.h.
SOAP_ARRAY_IMPL(ArrayOfMDFe, kNs, "ArrayOfMDFe", "MDFe")
SOAP_CLASS_IMPL(MDFe2, WebServiceMDFeMDFe_MDFe2_MEMBERS, kNs, "MDFe")
SOAP_ELEMENT_CLASS_IMPL(MDFe, kNs, "MDFe")
SOAP_CLASS_IMPL(MDFeManual2, WebServiceMDFeMDFe_MDFeManual2_MEMBERS, kNs, "MDFeManual")
SOAP_ELEMENT_CLASS_IMPL(MDFeManual, kNs, "MDFeManual")
SOAP_CLASS_IMPL(MDFeAquaviario2, WebServiceMDFeMDFe_MDFeAquaviario2_MEMBERS, kNs, "MDFeAquaviario")
SOAP_ELEMENT_CLASS_IMPL(MDFeAquaviario, kNs, "MDFeAquaviario")
SOAP_CLASS_IMPL(ProtocoloMDFeManual2, WebServiceMDFeMDFe_ProtocoloMDFeManual2_MEMBERS, kNs, "ProtocoloMDFeManual")
SOAP_ELEMENT_CLASS_IMPL(ProtocoloMDFeManual, kNs, "ProtocoloMDFeManual")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::MDFe

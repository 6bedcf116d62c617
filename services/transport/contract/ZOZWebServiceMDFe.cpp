// Wire names of the ZOZ.WebService records that only the WSMDFe unit registers
// (each record with its element class).

#include "services/transport/contract/ZOZWebServiceMDFe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/WebServiceMDFeMDFe.h"

namespace transport::ZOZ::WebService {

// Each record and its element class get the same namespace, kNs, and the same wire name: the class
// name without the trailing 2. For example, both PaginacaoOfMDFeUBGeyIFJ2 and
// PaginacaoOfMDFeUBGeyIFJ are written as "PaginacaoOfMDFeUBGeyIFJ". The record lines reuse the
// _MEMBERS lists from ZOZWebServiceMDFe.h, so those macros must stay defined there. The wire name
// is its own string literal, so renaming a class does not change it.
SOAP_CLASS_IMPL(PaginacaoOfMDFeUBGeyIFJ2, ZOZWebServiceMDFe_PaginacaoOfMDFeUBGeyIFJ2_MEMBERS, kNs, "PaginacaoOfMDFeUBGeyIFJ")
SOAP_ELEMENT_CLASS_IMPL(PaginacaoOfMDFeUBGeyIFJ, kNs, "PaginacaoOfMDFeUBGeyIFJ")
SOAP_CLASS_IMPL(RetornoOfMDFeUBGeyIFJ2, ZOZWebServiceMDFe_RetornoOfMDFeUBGeyIFJ2_MEMBERS, kNs, "RetornoOfMDFeUBGeyIFJ")
SOAP_ELEMENT_CLASS_IMPL(RetornoOfMDFeUBGeyIFJ, kNs, "RetornoOfMDFeUBGeyIFJ")
SOAP_CLASS_IMPL(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, ZOZWebServiceMDFe_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2_MEMBERS, kNs, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU")
SOAP_ELEMENT_CLASS_IMPL(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, kNs, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU")
SOAP_CLASS_IMPL(RetornoOfProtocoloMDFeManualUBGeyIFJ2, ZOZWebServiceMDFe_RetornoOfProtocoloMDFeManualUBGeyIFJ2_MEMBERS, kNs, "RetornoOfProtocoloMDFeManualUBGeyIFJ")
SOAP_ELEMENT_CLASS_IMPL(RetornoOfProtocoloMDFeManualUBGeyIFJ, kNs, "RetornoOfProtocoloMDFeManualUBGeyIFJ")
SOAP_CLASS_IMPL(RetornoOfStatusMDFeCgwIm_SdB2, ZOZWebServiceMDFe_RetornoOfStatusMDFeCgwIm_SdB2_MEMBERS, kNs, "RetornoOfStatusMDFeCgwIm_SdB")
SOAP_ELEMENT_CLASS_IMPL(RetornoOfStatusMDFeCgwIm_SdB, kNs, "RetornoOfStatusMDFeCgwIm_SdB")

}  // namespace transport::ZOZ::WebService

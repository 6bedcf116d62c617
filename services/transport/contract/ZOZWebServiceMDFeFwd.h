#pragma once
// Forward declarations of the WSMDFe unit's own types of ZOZ.WebService, and its arrays.
#include "soap/Declare.h"

namespace transport::ZOZ::WebService {

class PaginacaoOfMDFeUBGeyIFJ2;
class PaginacaoOfMDFeUBGeyIFJ;
class RetornoOfMDFeUBGeyIFJ2;
class RetornoOfMDFeUBGeyIFJ;
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
class RetornoOfProtocoloMDFeManualUBGeyIFJ2;
class RetornoOfProtocoloMDFeManualUBGeyIFJ;
class RetornoOfStatusMDFeCgwIm_SdB2;
class RetornoOfStatusMDFeCgwIm_SdB;

}  // namespace transport::ZOZ::WebService

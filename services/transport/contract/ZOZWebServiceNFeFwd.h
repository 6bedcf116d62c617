#pragma once
// Forward declarations of the WSNFe unit's own types of ZOZ.WebService, and its arrays.
#include "soap/Declare.h"

namespace transport::ZOZ::WebService {

class PaginacaoOfNotaFiscal6G1AQy_Sx2;
class PaginacaoOfNotaFiscal6G1AQy_Sx;
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
class PaginacaoOfCanhoto6G1AQy_Sx2;
class PaginacaoOfCanhoto6G1AQy_Sx;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx;
class PaginacaoOfDadosNotaFiscalgj5B5PAD2;
class PaginacaoOfDadosNotaFiscalgj5B5PAD;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;

}  // namespace transport::ZOZ::WebService

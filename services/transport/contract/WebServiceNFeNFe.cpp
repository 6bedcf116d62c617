#include "services/transport/contract/WebServiceNFeNFe.h"

namespace transport::Dominio::ObjetosDeValor::WebService::NFe {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.NFe");
}  // namespace

SOAP_ARRAY_IMPL(ArrayOfDadosNotaFiscal, kNs, "ArrayOfDadosNotaFiscal", "DadosNotaFiscal")
SOAP_CLASS_IMPL(DadosNotaFiscal2, WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS, kNs, "DadosNotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(DadosNotaFiscal, kNs, "DadosNotaFiscal")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::NFe

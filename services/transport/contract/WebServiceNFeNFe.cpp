// Wire names of the Dominio.ObjetosDeValor.WebService.NFe records and arrays
// that only the WSNFe unit registers (each record with its element class).

#include "services/transport/contract/WebServiceNFeNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::WebService::NFe {

SOAP_ARRAY_IMPL(ArrayOfDadosNotaFiscal, kNs, "ArrayOfDadosNotaFiscal", "DadosNotaFiscal")
SOAP_CLASS_IMPL(DadosNotaFiscal2, WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS, kNs, "DadosNotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(DadosNotaFiscal, kNs, "DadosNotaFiscal")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::NFe

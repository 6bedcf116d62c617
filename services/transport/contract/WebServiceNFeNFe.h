#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.WebService.NFe.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceNFeNFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::NFe {

#define WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS(M) \
  M(Chave, QString, 5) \
  M(CodigoIntegracaoDestinatario, QString, 5) \
  M(CodigoIntegracaoEmitente, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroCarga, QString, 5) \
  M(Serie, QString, 5)
SOAP_CLASS(DadosNotaFiscal2, ::soap::TRemotable, WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosNotaFiscal, DadosNotaFiscal2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::NFe

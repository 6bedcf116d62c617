/*
 * Declares DadosNotaFiscal2 and its element class, whose pointers are the items of
 * ArrayOfDadosNotaFiscal.
 */
#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.WebService.NFe.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceNFeNFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::NFe {

// Numero is an int32 but Serie is a string, so the two are parsed differently. Numero is the only
// member that cannot be nil.
#define WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoDestinatario, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoEmitente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DadosNotaFiscal2, ::soap::TRemotable, WebServiceNFeNFe_DadosNotaFiscal2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosNotaFiscal, DadosNotaFiscal2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::NFe

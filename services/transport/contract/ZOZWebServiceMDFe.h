/*
 * Declares the SOAP reply records for the MDFe side of ZOZ.WebService: one page record of MDFe
 * items and four Retorno envelopes. Each is a TRemotable record class ending in 2, paired with an
 * element class whose name drops the 2. The envelopes differ only in Objeto, which holds a single
 * MDFe2, a page record, a ProtocoloMDFeManual2, or a StatusMDFe value. ZOZWebServiceMDFe.cpp binds
 * the wire names and namespace for all five pairs, using the member lists defined here.
 */
#pragma once
// The WSMDFe unit's own types of ZOZ.WebService.
#include "soap/Declare.h"
#include "services/transport/contract/ZOZWebServiceMDFeFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/WebServiceMDFeMDFeFwd.h"

namespace transport::ZOZ::WebService {

// Itens holds ArrayOfMDFe by value and may be absent or nil. NumeroTotalDeRegistro, a
// std::int32_t, may be absent but has no Nillable flag, unlike Itens.
#define ZOZWebServiceMDFe_PaginacaoOfMDFeUBGeyIFJ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::ArrayOfMDFe, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
// RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 below holds this record class through a pointer in
// Objeto. In RetornoOfStatusMDFeCgwIm_SdB2, Objeto is instead a StatusMDFe held by value and
// flagged only Optional, which makes it the one Objeto in this file without Nillable. Its type
// comes from DominioEnumeradores.h, the one include here that is not a Fwd header.
SOAP_CLASS(PaginacaoOfMDFeUBGeyIFJ2, ::soap::TRemotable, ZOZWebServiceMDFe_PaginacaoOfMDFeUBGeyIFJ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfMDFeUBGeyIFJ, PaginacaoOfMDFeUBGeyIFJ2)

#define ZOZWebServiceMDFe_RetornoOfMDFeUBGeyIFJ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::MDFe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfMDFeUBGeyIFJ2, ::soap::TRemotable, ZOZWebServiceMDFe_RetornoOfMDFeUBGeyIFJ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfMDFeUBGeyIFJ, RetornoOfMDFeUBGeyIFJ2)

#define ZOZWebServiceMDFe_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfMDFeUBGeyIFJ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceMDFe_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2)

#define ZOZWebServiceMDFe_RetornoOfProtocoloMDFeManualUBGeyIFJ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::ProtocoloMDFeManual2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfProtocoloMDFeManualUBGeyIFJ2, ::soap::TRemotable, ZOZWebServiceMDFe_RetornoOfProtocoloMDFeManualUBGeyIFJ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfProtocoloMDFeManualUBGeyIFJ, RetornoOfProtocoloMDFeManualUBGeyIFJ2)

#define ZOZWebServiceMDFe_RetornoOfStatusMDFeCgwIm_SdB2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::Enumeradores::StatusMDFe, soap::opt::Optional) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfStatusMDFeCgwIm_SdB2, ::soap::TRemotable, ZOZWebServiceMDFe_RetornoOfStatusMDFeCgwIm_SdB2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfStatusMDFeCgwIm_SdB, RetornoOfStatusMDFeCgwIm_SdB2)

}  // namespace transport::ZOZ::WebService

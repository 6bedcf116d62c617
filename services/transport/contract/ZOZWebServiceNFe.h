/*
 * Declares the SOAP reply records for the NFe side of ZOZ.WebService. There are four page records,
 * for NotaFiscal, Canhoto, CanhotoAvulso and DadosNotaFiscal items, plus one Retorno envelope
 * around each page and one Retorno holding a single CanhotoNotaFiscal2. Each is a
 * ::soap::TRemotable record class ending in 2, paired by SOAP_ELEMENT_CLASS with an element class
 * whose name drops the 2. Three page records take their array from the Embarcador NFe namespace,
 * and the DadosNotaFiscal page takes its array from the WebService NFe namespace. The includes
 * bring in forward headers for both namespaces.
 */
#pragma once
// The WSNFe unit's own types of ZOZ.WebService.
#include "soap/Declare.h"
#include "services/transport/contract/ZOZWebServiceNFeFwd.h"
#include "services/transport/contract/EmbarcadorNFeFwd.h"
#include "services/transport/contract/EmbarcadorNFeNFeFwd.h"
#include "services/transport/contract/WebServiceNFeNFeFwd.h"

namespace transport::ZOZ::WebService {

// The array in Itens here is ArrayOfNotaFiscal2 from the Embarcador NFe namespace. The other page
// records use ArrayOfCanhoto and ArrayOfCanhotoAvulso from the same namespace, and
// ArrayOfDadosNotaFiscal from the WebService NFe namespace. NumeroTotalDeRegistro is a
// std::int32_t field separate from the array. Nothing in this declaration ties it to the number of
// entries in Itens, so code that reads a reply cannot assume the two are equal.
#define ZOZWebServiceNFe_PaginacaoOfNotaFiscal6G1AQy_Sx2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfNotaFiscal2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
// Declares the record class PaginacaoOfNotaFiscal6G1AQy_Sx2, and the next line declares its
// element class PaginacaoOfNotaFiscal6G1AQy_Sx. The Retorno envelopes below reach page records
// only through pointers to the class ending in 2. For example,
// RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2 has an Objeto of type
// PaginacaoOfNotaFiscal6G1AQy_Sx2*, whose Itens is the array. Every Retorno's Objeto in this file
// is Optional and Nillable, so a reader must handle a null Objeto before it reaches Itens.
SOAP_CLASS(PaginacaoOfNotaFiscal6G1AQy_Sx2, ::soap::TRemotable, ZOZWebServiceNFe_PaginacaoOfNotaFiscal6G1AQy_Sx2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfNotaFiscal6G1AQy_Sx, PaginacaoOfNotaFiscal6G1AQy_Sx2)

#define ZOZWebServiceNFe_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoNotaFiscal2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, ::soap::TRemotable, ZOZWebServiceNFe_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCanhotoNotaFiscal6G1AQy_Sx, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2)

#define ZOZWebServiceNFe_PaginacaoOfCanhoto6G1AQy_Sx2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfCanhoto, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfCanhoto6G1AQy_Sx2, ::soap::TRemotable, ZOZWebServiceNFe_PaginacaoOfCanhoto6G1AQy_Sx2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCanhoto6G1AQy_Sx, PaginacaoOfCanhoto6G1AQy_Sx2)

#define ZOZWebServiceNFe_PaginacaoOfCanhotoAvulso6G1AQy_Sx2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::NFe::ArrayOfCanhotoAvulso, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfCanhotoAvulso6G1AQy_Sx2, ::soap::TRemotable, ZOZWebServiceNFe_PaginacaoOfCanhotoAvulso6G1AQy_Sx2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCanhotoAvulso6G1AQy_Sx, PaginacaoOfCanhotoAvulso6G1AQy_Sx2)

#define ZOZWebServiceNFe_PaginacaoOfDadosNotaFiscalgj5B5PAD2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::NFe::ArrayOfDadosNotaFiscal, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfDadosNotaFiscalgj5B5PAD2, ::soap::TRemotable, ZOZWebServiceNFe_PaginacaoOfDadosNotaFiscalgj5B5PAD2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfDadosNotaFiscalgj5B5PAD, PaginacaoOfDadosNotaFiscalgj5B5PAD2)

#define ZOZWebServiceNFe_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfNotaFiscal6G1AQy_Sx2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, ::soap::TRemotable, ZOZWebServiceNFe_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2)

#define ZOZWebServiceNFe_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCanhoto6G1AQy_Sx2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, ::soap::TRemotable, ZOZWebServiceNFe_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2)

#define ZOZWebServiceNFe_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, ::soap::TRemotable, ZOZWebServiceNFe_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2)

#define ZOZWebServiceNFe_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, ::soap::TRemotable, ZOZWebServiceNFe_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2)

}  // namespace transport::ZOZ::WebService

/*
 * Declares the SOAP reply records for the CTe side of ZOZ.WebService. Each record is a pair: a
 * record class ending in 2, built on ::soap::TRemotable, and an element class with the same name
 * minus the 2, joined to it by SOAP_ELEMENT_CLASS. Paginacao records carry one page, made of an
 * Itens array held by value and a NumeroTotalDeRegistro count. Retorno records are the reply
 * envelope of CodigoMensagem, DataRetorno, Mensagem, Objeto and Status. Their Objeto is a pointer
 * to one record or to a Paginacao record, or else an array held by value. Most payload types come
 * from the WebService CTe namespace, but RetornoOfCTe_S2VakUsz2 and
 * RetornoOfArrayOfDadosAverbacao_S2VakUsz2 take theirs from the Embarcador CTe namespace, and only
 * forward-declaration headers are included for both.
 */
#pragma once
// The WSCTe unit's own types of ZOZ.WebService.
#include "soap/Declare.h"
#include "services/transport/contract/ZOZWebServiceCTeFwd.h"
#include "services/transport/contract/EmbarcadorCTeCTeFwd.h"
#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/WebServiceCTeCTeFwd.h"
#include "services/transport/contract/WebServiceCTeFwd.h"

namespace transport::ZOZ::WebService {

// Each _MEMBERS macro is an X-macro: it calls M once per field, passing the field name, its C++
// type and its soap::opt flags. The macro name is the file prefix, the class name and _MEMBERS. In
// the MDFe unit, the same kind of list goes both to SOAP_CLASS in the header and to
// SOAP_CLASS_IMPL in the source, so one edit to a list changes both. Here Itens is Optional and
// Nillable, while NumeroTotalDeRegistro, a std::int32_t, is only Optional. Every Paginacao record
// in this file repeats these two fields and changes only the array type.
#define ZOZWebServiceCTe_PaginacaoOfCTepIzbOyUQ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTe2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
// Declares the record class PaginacaoOfCTepIzbOyUQ2 on ::soap::TRemotable from the list above, and
// the next line names PaginacaoOfCTepIzbOyUQ as its element class. In this file, every Retorno
// that holds a page points at the class ending in 2 and never at the element class. So a reply
// nests in this order: RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, then Objeto as a
// PaginacaoOfCTepIzbOyUQ2*, then the Itens array. The same pattern of page pair plus Retorno
// wrapper repeats for CTeComplementar, CTeAverbacao, CTeFatura and Titulo. Because Objeto is
// Optional and Nillable, code that reads a reply must handle a null pointer there.
SOAP_CLASS(PaginacaoOfCTepIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_PaginacaoOfCTepIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCTepIzbOyUQ, PaginacaoOfCTepIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCTepIzbOyUQ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2)

#define ZOZWebServiceCTe_PaginacaoOfCTeComplementarpIzbOyUQ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeComplementar, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfCTeComplementarpIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_PaginacaoOfCTeComplementarpIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCTeComplementarpIzbOyUQ, PaginacaoOfCTeComplementarpIzbOyUQ2)

#define ZOZWebServiceCTe_PaginacaoOfCTeAverbacaopIzbOyUQ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeAverbacao, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfCTeAverbacaopIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_PaginacaoOfCTeAverbacaopIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCTeAverbacaopIzbOyUQ, PaginacaoOfCTeAverbacaopIzbOyUQ2)

#define ZOZWebServiceCTe_PaginacaoOfCTeFaturapIzbOyUQ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeFatura, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfCTeFaturapIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_PaginacaoOfCTeFaturapIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCTeFaturapIzbOyUQ, PaginacaoOfCTeFaturapIzbOyUQ2)

#define ZOZWebServiceCTe_PaginacaoOfTitulopIzbOyUQ2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfTitulo, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfTitulopIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_PaginacaoOfTitulopIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfTitulopIzbOyUQ, PaginacaoOfTitulopIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCTeComplementarpIzbOyUQ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2)

#define ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCTeAverbacaopIzbOyUQ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2)

#define ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfCTeFaturapIzbOyUQ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2)

#define ZOZWebServiceCTe_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::ZOZ::WebService::PaginacaoOfTitulopIzbOyUQ2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2)

#define ZOZWebServiceCTe_RetornoOfCTepIzbOyUQ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTe4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCTepIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfCTepIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCTepIzbOyUQ, RetornoOfCTepIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfCTe_S2VakUsz2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::CTe3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCTe_S2VakUsz2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfCTe_S2VakUsz2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCTe_S2VakUsz, RetornoOfCTe_S2VakUsz2)

#define ZOZWebServiceCTe_RetornoOfDocumentosCTepIzbOyUQ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfDocumentosCTepIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfDocumentosCTepIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfDocumentosCTepIzbOyUQ, RetornoOfDocumentosCTepIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfFaturasCTepIzbOyUQ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::CTe::FaturasCTe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfFaturasCTepIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfFaturasCTepIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfFaturasCTepIzbOyUQ, RetornoOfFaturasCTepIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfArrayOfSituacaoCTepIzbOyUQ2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfSituacaoCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfSituacaoCTepIzbOyUQ2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfArrayOfSituacaoCTepIzbOyUQ2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfSituacaoCTepIzbOyUQ, RetornoOfArrayOfSituacaoCTepIzbOyUQ2)

#define ZOZWebServiceCTe_RetornoOfArrayOfDadosAverbacao_S2VakUsz2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfDadosAverbacao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfDadosAverbacao_S2VakUsz2, ::soap::TRemotable, ZOZWebServiceCTe_RetornoOfArrayOfDadosAverbacao_S2VakUsz2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfDadosAverbacao_S2VakUsz, RetornoOfArrayOfDadosAverbacao_S2VakUsz2)

}  // namespace transport::ZOZ::WebService

/*
 * Declares the five cancellation records as X-macro member lists, together with soapTypes, which
 * WebServiceCargaCancelamento.cpp implements. SOAP_CLASS expands each list into a
 * ::soap::TRemotable class and pairs it with an element class, and SOAP_CLASS_IMPL in the .cpp
 * reuses the same list names. Records reach into other namespaces. EnvioCancelamentoCarga2 holds a
 * Financeiro Justificativa2 only through a pointer, so the forward header is enough for it. Its
 * enum members are held by value, and their full enumerator headers are included. The ArrayOf
 * types it holds by value come from WebServiceCargaCancelamentoFwd.h, which must precede the lists
 * that use them.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.CargaCancelamento.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/WebServiceCargaCancelamentoFwd.h"
#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento {

// All five lists follow one rule for options. Bool, int32 and enum members are Optional only,
// while QString, TXSDateTime*, pointer and array members are Optional | Nillable. Members are
// sorted by ordinal, case-sensitive name. In EnvioCancelamentoCarga2, for example, "CTes" comes
// before "CancelarDocumentosEmitidosNoEmbarcador" because uppercase T sorts before lowercase a. A
// new member placed out of that order changes its position on the wire.
#define WebServiceCargaCancelamento_CargaCancelamento3(M) \
  M(DataCancelamento, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PossuiDocumentoCancelado, bool, soap::opt::Optional) \
  M(ProtocoloCancelamento, std::int32_t, soap::opt::Optional) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
// SOAP_CLASS takes the class, its base and its member list. EnvioCancelamentoCarga2 below carries
// two distinct justification types: Justificativa, an Embarcador::Financeiro::Justificativa2*, and
// JustificativaCancelamento, this namespace's JustificativaCancelamento2*. Setting one does not
// fill the other. JustificativaCancelamento2 and EnvioCancelamentoCarga2 have no array type;
// CargaCancelamento3, EnvioCancelamentoAverbacaoCTe2 and EnvioCancelamentoCTe2 do.
SOAP_CLASS(CargaCancelamento3, ::soap::TRemotable, WebServiceCargaCancelamento_CargaCancelamento3)
SOAP_ELEMENT_CLASS(CargaCancelamento, CargaCancelamento3)

#define WebServiceCargaCancelamento_EnvioCancelamentoAverbacaoCTe2(M) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, std::int32_t, soap::opt::Optional) \
  M(CodigoRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetorno, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(MensagemRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, ::transport::Dominio::Enumeradores::StatusAverbacaoCTe, soap::opt::Optional) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoAverbacaoCTe, soap::opt::Optional)
SOAP_CLASS(EnvioCancelamentoAverbacaoCTe2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoAverbacaoCTe2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2)

#define WebServiceCargaCancelamento_EnvioCancelamentoCarga2(M) \
  M(AverbacaoCTes, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(CTes, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::ArrayOfEnvioCancelamentoCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(CancelarDocumentosEmitidosNoEmbarcador, bool, soap::opt::Optional) \
  M(DataCancelamento, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DuplicarCarga, bool, soap::opt::Optional) \
  M(EnviouAverbacoesCTesParaCancelamento, bool, soap::opt::Optional) \
  M(Justificativa, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(JustificativaCancelamento, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento2*, soap::opt::Optional | soap::opt::Nillable) \
  M(LiberarPedidosParaMontagemCarga, bool, soap::opt::Optional) \
  M(MotivoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OperadorResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga, soap::opt::Optional) \
  M(SituacaoCargaNoCancelamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, soap::opt::Optional) \
  M(Tipo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga, soap::opt::Optional) \
  M(Usuario, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(EnvioCancelamentoCarga2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoCarga2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoCarga, EnvioCancelamentoCarga2)

#define WebServiceCargaCancelamento_EnvioCancelamentoCTe2(M) \
  M(Cancelado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAnulacao, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCancelamento, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetornoSefaz, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(MensagemRetornoSefaz, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ObservacaoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCancelamentoInutilizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(EnvioCancelamentoCTe2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoCTe2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoCTe, EnvioCancelamentoCTe2)

#define WebServiceCargaCancelamento_JustificativaCancelamento2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegradao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(JustificativaCancelamento2, ::soap::TRemotable, WebServiceCargaCancelamento_JustificativaCancelamento2)
SOAP_ELEMENT_CLASS(JustificativaCancelamento, JustificativaCancelamento2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento

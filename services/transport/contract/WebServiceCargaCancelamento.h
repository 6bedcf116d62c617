#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.CargaCancelamento.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/WebServiceCargaCancelamentoFwd.h"
#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento {

#define WebServiceCargaCancelamento_CargaCancelamento3(M) \
  M(DataCancelamento, ::soap::TXSDateTime*, 5) \
  M(MotivoCancelamento, QString, 5) \
  M(PossuiDocumentoCancelado, bool, 1) \
  M(ProtocoloCancelamento, std::int32_t, 1) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(CargaCancelamento3, ::soap::TRemotable, WebServiceCargaCancelamento_CargaCancelamento3)
SOAP_ELEMENT_CLASS(CargaCancelamento, CargaCancelamento3)

#define WebServiceCargaCancelamento_EnvioCancelamentoAverbacaoCTe2(M) \
  M(ChaveCTe, QString, 5) \
  M(CodigoIntegracao, std::int32_t, 1) \
  M(CodigoRetorno, QString, 5) \
  M(DataRetorno, ::soap::TXSDateTime*, 5) \
  M(MensagemRetorno, QString, 5) \
  M(Protocolo, QString, 5) \
  M(Status, ::transport::Dominio::Enumeradores::StatusAverbacaoCTe, 1) \
  M(Tipo, ::transport::Dominio::Enumeradores::TipoAverbacaoCTe, 1)
SOAP_CLASS(EnvioCancelamentoAverbacaoCTe2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoAverbacaoCTe2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe2)

#define WebServiceCargaCancelamento_EnvioCancelamentoCarga2(M) \
  M(AverbacaoCTes, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe, 5) \
  M(CTes, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::ArrayOfEnvioCancelamentoCTe, 5) \
  M(CancelarDocumentosEmitidosNoEmbarcador, bool, 1) \
  M(DataCancelamento, ::soap::TXSDateTime*, 5) \
  M(DuplicarCarga, bool, 1) \
  M(EnviouAverbacoesCTesParaCancelamento, bool, 1) \
  M(Justificativa, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa2*, 5) \
  M(JustificativaCancelamento, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento2*, 5) \
  M(LiberarPedidosParaMontagemCarga, bool, 1) \
  M(MotivoCancelamento, QString, 5) \
  M(OperadorResponsavel, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(Situacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga, 1) \
  M(SituacaoCargaNoCancelamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga, 1) \
  M(Tipo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga, 1) \
  M(Usuario, QString, 5)
SOAP_CLASS(EnvioCancelamentoCarga2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoCarga2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoCarga, EnvioCancelamentoCarga2)

#define WebServiceCargaCancelamento_EnvioCancelamentoCTe2(M) \
  M(Cancelado, QString, 5) \
  M(ChaveCTe, QString, 5) \
  M(DataAnulacao, ::soap::TXSDateTime*, 5) \
  M(DataCancelamento, ::soap::TXSDateTime*, 5) \
  M(DataRetornoSefaz, ::soap::TXSDateTime*, 5) \
  M(MensagemRetornoSefaz, QString, 5) \
  M(ObservacaoCancelamento, QString, 5) \
  M(ProtocoloCancelamentoInutilizacao, QString, 5) \
  M(Status, QString, 5)
SOAP_CLASS(EnvioCancelamentoCTe2, ::soap::TRemotable, WebServiceCargaCancelamento_EnvioCancelamentoCTe2)
SOAP_ELEMENT_CLASS(EnvioCancelamentoCTe, EnvioCancelamentoCTe2)

#define WebServiceCargaCancelamento_JustificativaCancelamento2(M) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoIntegradao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(JustificativaCancelamento2, ::soap::TRemotable, WebServiceCargaCancelamento_JustificativaCancelamento2)
SOAP_ELEMENT_CLASS(JustificativaCancelamento, JustificativaCancelamento2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento

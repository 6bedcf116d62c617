#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Documentos.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorDocumentosFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos {

#define EmbarcadorDocumentos_Documentacao2(M) \
  M(CPFOperadorCarga, QString, 5) \
  M(CargaIMO, bool, 1) \
  M(DataGeracao, QString, 5) \
  M(EmailOperadorCarga, QString, 5) \
  M(EmailOperadorTrakingDocumentacao, QString, 5) \
  M(NomeOperadorCarga, QString, 5) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(Protocolo, std::int64_t, 1) \
  M(SituacaoTrackingDocumentacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao, 1) \
  M(TipoIMO, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO, 1) \
  M(TipoTrackingDocumentacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao, 1) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(Documentacao2, ::soap::TRemotable, EmbarcadorDocumentos_Documentacao2)
SOAP_ELEMENT_CLASS(Documentacao, Documentacao2)

#define EmbarcadorDocumentos_Protocolos3(M) \
  M(Protocolo, std::int64_t, 1)
SOAP_CLASS(Protocolos3, ::soap::TRemotable, EmbarcadorDocumentos_Protocolos3)
SOAP_ELEMENT_CLASS(Protocolos, Protocolos3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos

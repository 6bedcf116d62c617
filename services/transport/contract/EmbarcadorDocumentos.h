/*
 * Declares the two records of the Documentos namespace. Each record has a member class built on
 * soap::TRemotable from an X-macro member list, and an element class paired with it. It also
 * declares soapTypes(), which EmbarcadorDocumentos.cpp fills. Documentacao points to Carga
 * records, so forward declarations of them are enough. It holds Enumeradores values directly, so
 * it needs their full header.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Documentos.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorDocumentosFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos {

// Each M(name, type, options) entry is one member. The macro name goes both to SOAP_CLASS below
// and to SOAP_CLASS_IMPL in EmbarcadorDocumentos.cpp, so both must spell it alike. QString and
// pointer members are Optional and Nillable, while bool, int64 and enum members are only Optional.
#define EmbarcadorDocumentos_Documentacao2(M) \
  M(CPFOperadorCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CargaIMO, bool, soap::opt::Optional) \
  M(DataGeracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailOperadorCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailOperadorTrakingDocumentacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeOperadorCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int64_t, soap::opt::Optional) \
  M(SituacaoTrackingDocumentacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao, soap::opt::Optional) \
  M(TipoIMO, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO, soap::opt::Optional) \
  M(TipoTrackingDocumentacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao, soap::opt::Optional) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
// Documentacao2 is the type that ArrayOfDocumentacao holds (as Documentacao2*). Documentacao is
// its element class and is registered under the same wire name, "Documentacao".
SOAP_CLASS(Documentacao2, ::soap::TRemotable, EmbarcadorDocumentos_Documentacao2)
SOAP_ELEMENT_CLASS(Documentacao, Documentacao2)

#define EmbarcadorDocumentos_Protocolos3(M) \
  M(Protocolo, std::int64_t, soap::opt::Optional)
SOAP_CLASS(Protocolos3, ::soap::TRemotable, EmbarcadorDocumentos_Protocolos3)
SOAP_ELEMENT_CLASS(Protocolos, Protocolos3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos

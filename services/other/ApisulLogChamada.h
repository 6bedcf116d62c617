#pragma once
// Data contract ApisulLog.Integracao.Modelo.Chamada of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"

namespace other::ApisulLog::Integracao::Modelo::Chamada {

#define AL_BuscaSMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(IdSMP, int64_t, soap::opt::Optional)     \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(BuscaSMPModeloIntegracao2, soap::TRemotable, AL_BuscaSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(BuscaSMPModeloIntegracao, BuscaSMPModeloIntegracao2)

#define AL_CancelaSMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(CancelaSMPModeloIntegracao2, soap::TRemotable, AL_CancelaSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(CancelaSMPModeloIntegracao, CancelaSMPModeloIntegracao2)

#define AL_FinalizaSMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(FinalizaSMPModeloIntegracao2, soap::TRemotable, AL_FinalizaSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(FinalizaSMPModeloIntegracao, FinalizaSMPModeloIntegracao2)

#define AL_BuscaTiposCargaModeloIntegracao2(M) \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(BuscaTiposCargaModeloIntegracao2, soap::TRemotable, AL_BuscaTiposCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(BuscaTiposCargaModeloIntegracao, BuscaTiposCargaModeloIntegracao2)

#define AL_BuscaTipoCargaModeloIntegracao2(M) \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(BuscaTipoCargaModeloIntegracao2, soap::TRemotable, AL_BuscaTipoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(BuscaTipoCargaModeloIntegracao, BuscaTipoCargaModeloIntegracao2)

#define AL_BuscaSMPPlanoViagemModeloIntegracao2(M) \
  M(BuscaSMPPlanoViagem, ::other::ApisulLog::Modelo::Filtro::SMPPlanoViagem::ArrayOfFiltroBuscaSMPPlanoViagem, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(BuscaSMPPlanoViagemModeloIntegracao2, soap::TRemotable, AL_BuscaSMPPlanoViagemModeloIntegracao2)
SOAP_ELEMENT_CLASS(BuscaSMPPlanoViagemModeloIntegracao, BuscaSMPPlanoViagemModeloIntegracao2)

}  // namespace other::ApisulLog::Integracao::Modelo::Chamada

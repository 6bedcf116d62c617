#pragma once
// Data contract ApisulLog.Modelo.Filtro.SMPPlanoViagem of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"

namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem {

#define AL_FiltroBuscaSMPPlanoViagem2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(FiltroBuscaSMPPlanoViagem2, soap::TRemotable, AL_FiltroBuscaSMPPlanoViagem2)
SOAP_ELEMENT_CLASS(FiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2)

}  // namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem

/*
 * Declares the RetornoInserePreSMP answer, which derives from RetornoMensagemModelo2 and adds
 * AnoSMP and NumeroSMP.
 */
#pragma once
// Data contract ApisulLog.Negocio.Integracao.Modelo.Retorno of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"
#include "services/other/ApisulLogModeloRetorno.h"

namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno {

#define AL_RetornoInserePreSMP2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(NumeroSMP, int32_t, soap::opt::Optional)
// It has the same two rows as RetornoAtualizaPreSMPCarregamento2, but it lives in the Negocio
// namespace, so the two are distinct types.
SOAP_CLASS(RetornoInserePreSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoMensagemModelo2, AL_RetornoInserePreSMP2)
SOAP_ELEMENT_CLASS(RetornoInserePreSMP, RetornoInserePreSMP2)

}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno

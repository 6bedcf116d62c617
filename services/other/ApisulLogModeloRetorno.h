/*
 * Declares the shared answer bases. RetornoMensagem2 carries Codigo and Mensagem. RetornoModelo2
 * carries MensagensErro and TransacaoOk. RetornoMensagemModelo2 extends RetornoModelo2 with
 * MensagensAviso and MensagensSucesso. Each is paired with an element class.
 */
#pragma once
// Data contract ApisulLog.Modelo.Retorno of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"

namespace other::ApisulLog::Modelo::Retorno {

// Codigo is a plain Optional int32_t, while Mensagem may also be sent as nil.
#define AL_RetornoMensagem2(M) \
  M(Codigo, int32_t, soap::opt::Optional)   \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable)
// Besides RetornoModelo2, only this class derives straight from soap::TRemotable.
SOAP_CLASS(RetornoMensagem2, soap::TRemotable, AL_RetornoMensagem2)
SOAP_ELEMENT_CLASS(RetornoMensagem, RetornoMensagem2)

#define AL_RetornoModelo2(M) \
  M(MensagensErro, ArrayOfRetornoMensagem, soap::opt::Optional | soap::opt::Nillable) \
  M(TransacaoOk, bool, soap::opt::Optional)
SOAP_CLASS(RetornoModelo2, soap::TRemotable, AL_RetornoModelo2)
SOAP_ELEMENT_CLASS(RetornoModelo, RetornoModelo2)

#define AL_RetornoMensagemModelo2(M) \
  M(MensagensAviso, ArrayOfRetornoMensagem, soap::opt::Optional | soap::opt::Nillable)   \
  M(MensagensSucesso, ArrayOfRetornoMensagem, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoMensagemModelo2, RetornoModelo2, AL_RetornoMensagemModelo2)
SOAP_ELEMENT_CLASS(RetornoMensagemModelo, RetornoMensagemModelo2)

}  // namespace other::ApisulLog::Modelo::Retorno

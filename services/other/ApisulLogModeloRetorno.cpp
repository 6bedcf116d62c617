// Binds the answer and message classes, and the message array, to their wire names.

#include "services/other/ApisulLogModeloRetorno.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Modelo::Retorno {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Modelo.Retorno");
}  // namespace

SOAP_ARRAY_IMPL(ArrayOfRetornoMensagem, kNs, "ArrayOfRetornoMensagem", "RetornoMensagem")
SOAP_CLASS_IMPL(RetornoMensagem2, AL_RetornoMensagem2, kNs, "RetornoMensagem")
SOAP_ELEMENT_CLASS_IMPL(RetornoMensagem, kNs, "RetornoMensagem")
SOAP_CLASS_IMPL(RetornoModelo2, AL_RetornoModelo2, kNs, "RetornoModelo")
SOAP_ELEMENT_CLASS_IMPL(RetornoModelo, kNs, "RetornoModelo")
SOAP_CLASS_IMPL(RetornoMensagemModelo2, AL_RetornoMensagemModelo2, kNs, "RetornoMensagemModelo")
SOAP_ELEMENT_CLASS_IMPL(RetornoMensagemModelo, kNs, "RetornoMensagemModelo")

}  // namespace other::ApisulLog::Modelo::Retorno

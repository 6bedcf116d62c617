// Binds the trip-plan filter class and its array to their wire names in their
// data-contract namespace.

#include "services/other/ApisulLogFiltro.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Modelo.Filtro.SMPPlanoViagem");
}  // namespace

SOAP_ARRAY_IMPL(ArrayOfFiltroBuscaSMPPlanoViagem, kNs, "ArrayOfFiltroBuscaSMPPlanoViagem", "FiltroBuscaSMPPlanoViagem")
SOAP_CLASS_IMPL(FiltroBuscaSMPPlanoViagem2, AL_FiltroBuscaSMPPlanoViagem2, kNs, "FiltroBuscaSMPPlanoViagem")
SOAP_ELEMENT_CLASS_IMPL(FiltroBuscaSMPPlanoViagem, kNs, "FiltroBuscaSMPPlanoViagem")

}  // namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem

// Binds each request class of the Chamada namespace to its wire name; the
// element classes share the names.

#include "services/other/ApisulLogChamada.h"
#include "services/other/ApisulLogFiltro.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Integracao::Modelo::Chamada {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo.Chamada");
}  // namespace

SOAP_CLASS_IMPL(BuscaSMPModeloIntegracao2, AL_BuscaSMPModeloIntegracao2, kNs, "BuscaSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(BuscaSMPModeloIntegracao, kNs, "BuscaSMPModeloIntegracao")
SOAP_CLASS_IMPL(CancelaSMPModeloIntegracao2, AL_CancelaSMPModeloIntegracao2, kNs, "CancelaSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(CancelaSMPModeloIntegracao, kNs, "CancelaSMPModeloIntegracao")
SOAP_CLASS_IMPL(FinalizaSMPModeloIntegracao2, AL_FinalizaSMPModeloIntegracao2, kNs, "FinalizaSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(FinalizaSMPModeloIntegracao, kNs, "FinalizaSMPModeloIntegracao")
SOAP_CLASS_IMPL(BuscaTiposCargaModeloIntegracao2, AL_BuscaTiposCargaModeloIntegracao2, kNs, "BuscaTiposCargaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(BuscaTiposCargaModeloIntegracao, kNs, "BuscaTiposCargaModeloIntegracao")
SOAP_CLASS_IMPL(BuscaTipoCargaModeloIntegracao2, AL_BuscaTipoCargaModeloIntegracao2, kNs, "BuscaTipoCargaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(BuscaTipoCargaModeloIntegracao, kNs, "BuscaTipoCargaModeloIntegracao")
SOAP_CLASS_IMPL(BuscaSMPPlanoViagemModeloIntegracao2, AL_BuscaSMPPlanoViagemModeloIntegracao2, kNs, "BuscaSMPPlanoViagemModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(BuscaSMPPlanoViagemModeloIntegracao, kNs, "BuscaSMPPlanoViagemModeloIntegracao")

}  // namespace other::ApisulLog::Integracao::Modelo::Chamada

// Binds the pre-trip classes of the REST model and their arrays to their wire names.

#include "services/other/ApisulLogPreSMP.h"
#include "services/other/ApisulLogIntegracaoModelo.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP {

namespace {
// This is the REST.PreSMP data-contract namespace, and every array and class below is bound under
// it. That holds even though the item classes derive from BaseModeloIntegracao2 in
// ApisulLog.Integracao.Modelo, and PreSMPPontoModeloIntegracao2 holds an ArrayOfCoordenada from
// there.
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
}  // namespace

// SOAP_ARRAY_IMPL takes the array type, the array's wire name and the wire name of each item. Each
// item name here equals the wire name given to the matching member class further down. For
// example, items of ArrayOfPreSMPPontoModeloIntegracao are "PreSMPPontoModeloIntegracao", the name
// PreSMPPontoModeloIntegracao2 is bound to. Keep both strings equal when renaming either one.
SOAP_ARRAY_IMPL(ArrayOfPreSMPPontoModeloIntegracao, kNs, "ArrayOfPreSMPPontoModeloIntegracao", "PreSMPPontoModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfPreSMPVeiculoModeloIntegracao, kNs, "ArrayOfPreSMPVeiculoModeloIntegracao", "PreSMPVeiculoModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfPreSMPRastreadorModeloIntegracao, kNs, "ArrayOfPreSMPRastreadorModeloIntegracao", "PreSMPRastreadorModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfPreSMPMotoristaModeloIntegracao, kNs, "ArrayOfPreSMPMotoristaModeloIntegracao", "PreSMPMotoristaModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfPreSMPPontoCargaModeloIntegracao, kNs, "ArrayOfPreSMPPontoCargaModeloIntegracao", "PreSMPPontoCargaModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPModeloIntegracao2, AL_PreSMPModeloIntegracao2, kNs, "PreSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPModeloIntegracao, kNs, "PreSMPModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPMotoristaModeloIntegracao2, AL_PreSMPMotoristaModeloIntegracao2, kNs, "PreSMPMotoristaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPMotoristaModeloIntegracao, kNs, "PreSMPMotoristaModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPVeiculoModeloIntegracao2, AL_PreSMPVeiculoModeloIntegracao2, kNs, "PreSMPVeiculoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPVeiculoModeloIntegracao, kNs, "PreSMPVeiculoModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPRastreadorModeloIntegracao2, AL_PreSMPRastreadorModeloIntegracao2, kNs, "PreSMPRastreadorModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPRastreadorModeloIntegracao, kNs, "PreSMPRastreadorModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPPontoModeloIntegracao2, AL_PreSMPPontoModeloIntegracao2, kNs, "PreSMPPontoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPPontoModeloIntegracao, kNs, "PreSMPPontoModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPPontoCargaModeloIntegracao2, AL_PreSMPPontoCargaModeloIntegracao2, kNs, "PreSMPPontoCargaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPPontoCargaModeloIntegracao, kNs, "PreSMPPontoCargaModeloIntegracao")

}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP

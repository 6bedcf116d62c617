// Binds the integration model classes and their arrays to their wire names in
// one data-contract namespace.

#include "services/other/ApisulLogIntegracaoModelo.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Integracao::Modelo {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo");
}  // namespace

SOAP_ARRAY_IMPL(ArrayOfSMPPlanoViagemModeloIntegracao, kNs, "ArrayOfSMPPlanoViagemModeloIntegracao", "SMPPlanoViagemModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, kNs, "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", "SMPPlanoViagemPontoInteresseModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPResumidaModeloIntegracao, kNs, "ArrayOfSMPResumidaModeloIntegracao", "SMPResumidaModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfTipoCargaModeloIntegracao, kNs, "ArrayOfTipoCargaModeloIntegracao", "TipoCargaModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPPontoReprogramacaoModeloIntegracao, kNs, "ArrayOfSMPPontoReprogramacaoModeloIntegracao", "SMPPontoReprogramacaoModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfMotoristaModeloIntegracao, kNs, "ArrayOfMotoristaModeloIntegracao", "MotoristaModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPPontoModeloIntegracao, kNs, "ArrayOfSMPPontoModeloIntegracao", "SMPPontoModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfVeiculoModeloIntegracao, kNs, "ArrayOfVeiculoModeloIntegracao", "VeiculoModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfRastreadorModeloIntegracao, kNs, "ArrayOfRastreadorModeloIntegracao", "RastreadorModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPPontoCargaModeloIntegracao, kNs, "ArrayOfSMPPontoCargaModeloIntegracao", "SMPPontoCargaModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, kNs, "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", "SMPPontoDocumentoSMPModeloIntegracao")
SOAP_ARRAY_IMPL(ArrayOfCoordenada, kNs, "ArrayOfCoordenada", "Coordenada")
SOAP_CLASS_IMPL(BaseModeloIntegracao2, AL_BaseModeloIntegracao2, kNs, "BaseModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(BaseModeloIntegracao, kNs, "BaseModeloIntegracao")
SOAP_CLASS_IMPL(SMPModeloIntegracao2, AL_SMPModeloIntegracao2, kNs, "SMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPModeloIntegracao, kNs, "SMPModeloIntegracao")
SOAP_CLASS_IMPL(MotoristaModeloIntegracao2, AL_MotoristaModeloIntegracao2, kNs, "MotoristaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(MotoristaModeloIntegracao, kNs, "MotoristaModeloIntegracao")
SOAP_CLASS_IMPL(VeiculoModeloIntegracao2, AL_VeiculoModeloIntegracao2, kNs, "VeiculoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(VeiculoModeloIntegracao, kNs, "VeiculoModeloIntegracao")
SOAP_CLASS_IMPL(RastreadorModeloIntegracao2, AL_RastreadorModeloIntegracao2, kNs, "RastreadorModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(RastreadorModeloIntegracao, kNs, "RastreadorModeloIntegracao")
SOAP_CLASS_IMPL(SMPPontoModeloIntegracao2, AL_SMPPontoModeloIntegracao2, kNs, "SMPPontoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPontoModeloIntegracao, kNs, "SMPPontoModeloIntegracao")
SOAP_CLASS_IMPL(SMPPontoReprogramacaoModeloIntegracao2, AL_SMPPontoReprogramacaoModeloIntegracao2, kNs, "SMPPontoReprogramacaoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPontoReprogramacaoModeloIntegracao, kNs, "SMPPontoReprogramacaoModeloIntegracao")
SOAP_CLASS_IMPL(SMPPontoCargaModeloIntegracao2, AL_SMPPontoCargaModeloIntegracao2, kNs, "SMPPontoCargaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPontoCargaModeloIntegracao, kNs, "SMPPontoCargaModeloIntegracao")
SOAP_CLASS_IMPL(SMPPontoDocumentoSMPModeloIntegracao2, AL_SMPPontoDocumentoSMPModeloIntegracao2, kNs, "SMPPontoDocumentoSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPontoDocumentoSMPModeloIntegracao, kNs, "SMPPontoDocumentoSMPModeloIntegracao")
SOAP_CLASS_IMPL(Coordenada2, AL_Coordenada2, kNs, "Coordenada")
SOAP_ELEMENT_CLASS_IMPL(Coordenada, kNs, "Coordenada")
SOAP_CLASS_IMPL(ReprogramaSMPModeloIntegracao2, AL_ReprogramaSMPModeloIntegracao2, kNs, "ReprogramaSMPModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(ReprogramaSMPModeloIntegracao, kNs, "ReprogramaSMPModeloIntegracao")
SOAP_CLASS_IMPL(PreSMPCarregamentoModeloIntegracao2, AL_PreSMPCarregamentoModeloIntegracao2, kNs, "PreSMPCarregamentoModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(PreSMPCarregamentoModeloIntegracao, kNs, "PreSMPCarregamentoModeloIntegracao")
SOAP_CLASS_IMPL(SMPResumidaModeloIntegracao2, AL_SMPResumidaModeloIntegracao2, kNs, "SMPResumidaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPResumidaModeloIntegracao, kNs, "SMPResumidaModeloIntegracao")
SOAP_CLASS_IMPL(SMPPlanoViagemModeloIntegracao2, AL_SMPPlanoViagemModeloIntegracao2, kNs, "SMPPlanoViagemModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPlanoViagemModeloIntegracao, kNs, "SMPPlanoViagemModeloIntegracao")
SOAP_CLASS_IMPL(SMPPlanoViagemPontoInteresseModeloIntegracao2, AL_SMPPlanoViagemPontoInteresseModeloIntegracao2, kNs, "SMPPlanoViagemPontoInteresseModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(SMPPlanoViagemPontoInteresseModeloIntegracao, kNs, "SMPPlanoViagemPontoInteresseModeloIntegracao")
SOAP_CLASS_IMPL(TipoCargaModeloIntegracao2, AL_TipoCargaModeloIntegracao2, kNs, "TipoCargaModeloIntegracao")
SOAP_ELEMENT_CLASS_IMPL(TipoCargaModeloIntegracao, kNs, "TipoCargaModeloIntegracao")

}  // namespace other::ApisulLog::Integracao::Modelo

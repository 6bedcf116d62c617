// The copy's type list in its own declaration order and its unit's
// registration, counted so that a second load registers nothing more.

#include "services/other/ApisulLog.h"

#include "services/other/ApisulLogChamada.h"
#include "services/other/ApisulLogFiltro.h"
#include "services/other/ApisulLogIntegracaoModelo.h"
#include "services/other/ApisulLogIntegracaoRetorno.h"
#include "services/other/ApisulLogModeloRetorno.h"
#include "services/other/ApisulLogNegocioRetorno.h"
#include "services/other/ApisulLogPreSMP.h"
#include "services/other/ISMP.h"
#include "soap/RegistrationLog.h"

namespace other {

namespace apisullog {

namespace m = ApisulLog::Integracao::Modelo;
namespace p = ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP;
namespace c = ApisulLog::Integracao::Modelo::Chamada;
namespace f = ApisulLog::Modelo::Filtro::SMPPlanoViagem;
namespace mr = ApisulLog::Modelo::Retorno;
namespace r = ApisulLog::Integracao::Modelo::Retorno;
namespace nr = ApisulLog::Negocio::Integracao::Modelo::Retorno;

// Its declaration order: each array just before the first class that holds it,
// the member classes, then the element classes.
const soap::TypeInfo* const kTypes[] = {
    soap::type<m::ArrayOfSMPPlanoViagemModeloIntegracao>,
    soap::type<r::RetornoBuscaSMPPlanoViagem2*>,
    soap::type<r::RetornoBuscaTipoCarga2*>,
    soap::type<m::ArrayOfTipoCargaModeloIntegracao>,
    soap::type<r::RetornoBuscaTiposCarga2*>,
    soap::type<r::RetornoFinalizaSMP2*>,
    soap::type<r::RetornoCancelaSMP2*>,
    soap::type<m::ArrayOfSMPResumidaModeloIntegracao>,
    soap::type<r::RetornoBuscaListaSMP2*>,
    soap::type<r::RetornoBuscaSMP2*>,
    soap::type<nr::RetornoInserePreSMP2*>,
    soap::type<r::RetornoAtualizaPreSMPCarregamento2*>,
    soap::type<r::RetornoReprogramaSMP2*>,
    soap::type<r::RetornoInserePontoSMP2*>,
    soap::type<r::RetornoInsereSMP2*>,
    soap::type<mr::ArrayOfRetornoMensagem>,
    soap::type<mr::RetornoMensagemModelo2*>,
    soap::type<mr::RetornoModelo2*>,
    soap::type<mr::RetornoMensagem2*>,
    soap::type<f::FiltroBuscaSMPPlanoViagem2*>,
    soap::type<f::ArrayOfFiltroBuscaSMPPlanoViagem>,
    soap::type<c::BuscaSMPPlanoViagemModeloIntegracao2*>,
    soap::type<c::BuscaTipoCargaModeloIntegracao2*>,
    soap::type<c::BuscaTiposCargaModeloIntegracao2*>,
    soap::type<c::FinalizaSMPModeloIntegracao2*>,
    soap::type<c::CancelaSMPModeloIntegracao2*>,
    soap::type<c::BuscaSMPModeloIntegracao2*>,
    soap::type<p::PreSMPPontoCargaModeloIntegracao2*>,
    soap::type<p::ArrayOfPreSMPPontoCargaModeloIntegracao>,
    soap::type<m::ArrayOfCoordenada>,
    soap::type<p::PreSMPPontoModeloIntegracao2*>,
    soap::type<p::PreSMPRastreadorModeloIntegracao2*>,
    soap::type<p::PreSMPVeiculoModeloIntegracao2*>,
    soap::type<p::PreSMPMotoristaModeloIntegracao2*>,
    soap::type<p::ArrayOfPreSMPMotoristaModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPPontoModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPRastreadorModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPVeiculoModeloIntegracao>,
    soap::type<p::PreSMPModeloIntegracao2*>,
    soap::type<m::TipoCargaModeloIntegracao2*>,
    soap::type<m::SMPPlanoViagemPontoInteresseModeloIntegracao2*>,
    soap::type<m::ArrayOfMotoristaModeloIntegracao>,
    soap::type<m::ArrayOfSMPPontoModeloIntegracao>,
    soap::type<m::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao>,
    soap::type<m::ArrayOfVeiculoModeloIntegracao>,
    soap::type<m::SMPPlanoViagemModeloIntegracao2*>,
    soap::type<m::SMPResumidaModeloIntegracao2*>,
    soap::type<m::PreSMPCarregamentoModeloIntegracao2*>,
    soap::type<m::ArrayOfSMPPontoReprogramacaoModeloIntegracao>,
    soap::type<m::ReprogramaSMPModeloIntegracao2*>,
    soap::type<m::Coordenada2*>,
    soap::type<m::ArrayOfSMPPontoDocumentoSMPModeloIntegracao>,
    soap::type<m::SMPPontoDocumentoSMPModeloIntegracao2*>,
    soap::type<m::SMPPontoCargaModeloIntegracao2*>,
    soap::type<m::SMPPontoReprogramacaoModeloIntegracao2*>,
    soap::type<m::ArrayOfSMPPontoCargaModeloIntegracao>,
    soap::type<m::SMPPontoModeloIntegracao2*>,
    soap::type<m::RastreadorModeloIntegracao2*>,
    soap::type<m::ArrayOfRastreadorModeloIntegracao>,
    soap::type<m::VeiculoModeloIntegracao2*>,
    soap::type<m::MotoristaModeloIntegracao2*>,
    soap::type<m::SMPModeloIntegracao2*>,
    soap::type<m::BaseModeloIntegracao2*>,
    soap::type<r::RetornoBuscaSMPPlanoViagem*>,
    soap::type<r::RetornoBuscaTipoCarga*>,
    soap::type<r::RetornoBuscaTiposCarga*>,
    soap::type<r::RetornoFinalizaSMP*>,
    soap::type<r::RetornoCancelaSMP*>,
    soap::type<r::RetornoBuscaListaSMP*>,
    soap::type<r::RetornoBuscaSMP*>,
    soap::type<nr::RetornoInserePreSMP*>,
    soap::type<r::RetornoAtualizaPreSMPCarregamento*>,
    soap::type<r::RetornoReprogramaSMP*>,
    soap::type<r::RetornoInserePontoSMP*>,
    soap::type<r::RetornoInsereSMP*>,
    soap::type<mr::RetornoMensagemModelo*>,
    soap::type<mr::RetornoModelo*>,
    soap::type<mr::RetornoMensagem*>,
    soap::type<f::FiltroBuscaSMPPlanoViagem*>,
    soap::type<c::BuscaSMPPlanoViagemModeloIntegracao*>,
    soap::type<c::BuscaTipoCargaModeloIntegracao*>,
    soap::type<c::BuscaTiposCargaModeloIntegracao*>,
    soap::type<c::FinalizaSMPModeloIntegracao*>,
    soap::type<c::CancelaSMPModeloIntegracao*>,
    soap::type<c::BuscaSMPModeloIntegracao*>,
    soap::type<p::PreSMPPontoCargaModeloIntegracao*>,
    soap::type<p::PreSMPPontoModeloIntegracao*>,
    soap::type<p::PreSMPRastreadorModeloIntegracao*>,
    soap::type<p::PreSMPVeiculoModeloIntegracao*>,
    soap::type<p::PreSMPMotoristaModeloIntegracao*>,
    soap::type<p::PreSMPModeloIntegracao*>,
    soap::type<m::TipoCargaModeloIntegracao*>,
    soap::type<m::SMPPlanoViagemPontoInteresseModeloIntegracao*>,
    soap::type<m::SMPPlanoViagemModeloIntegracao*>,
    soap::type<m::SMPResumidaModeloIntegracao*>,
    soap::type<m::PreSMPCarregamentoModeloIntegracao*>,
    soap::type<m::ReprogramaSMPModeloIntegracao*>,
    soap::type<m::Coordenada*>,
    soap::type<m::SMPPontoDocumentoSMPModeloIntegracao*>,
    soap::type<m::SMPPontoCargaModeloIntegracao*>,
    soap::type<m::SMPPontoReprogramacaoModeloIntegracao*>,
    soap::type<m::SMPPontoModeloIntegracao*>,
    soap::type<m::RastreadorModeloIntegracao*>,
    soap::type<m::VeiculoModeloIntegracao*>,
    soap::type<m::MotoristaModeloIntegracao*>,
    soap::type<m::SMPModeloIntegracao*>,
    soap::type<m::BaseModeloIntegracao*>,
};

int loadCount = 0;

}  // namespace apisullog

void ApisulLogInitialization() {
  if (apisullog::loadCount++ != 0) return;
  soap::UnitScope scope("ApisulLog");
  registerApisulContract(ApisulLog::ISMP, apisullog::kTypes);
}

void ApisulLogFinalization() {
  if (apisullog::loadCount == 0 || --apisullog::loadCount != 0) return;
  soap::unregisterUnit("ApisulLog");
}

}  // namespace other

// The production copy's type list, arrays first, and its unit's
// registration, counted so that a second load registers nothing more.

#include "services/other/ApisulLogProd.h"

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

namespace apisullogprod {

namespace m = ApisulLog::Integracao::Modelo;
namespace p = ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP;
namespace c = ApisulLog::Integracao::Modelo::Chamada;
namespace f = ApisulLog::Modelo::Filtro::SMPPlanoViagem;
namespace mr = ApisulLog::Modelo::Retorno;
namespace r = ApisulLog::Integracao::Modelo::Retorno;
namespace nr = ApisulLog::Negocio::Integracao::Modelo::Retorno;

// Its declaration order: the arrays, then each type's member and element class.
const soap::TypeInfo* const kTypes[] = {
    soap::type<p::ArrayOfPreSMPPontoModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPVeiculoModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPRastreadorModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPMotoristaModeloIntegracao>,
    soap::type<p::ArrayOfPreSMPPontoCargaModeloIntegracao>,
    soap::type<m::ArrayOfSMPPlanoViagemModeloIntegracao>,
    soap::type<m::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao>,
    soap::type<m::ArrayOfSMPResumidaModeloIntegracao>,
    soap::type<m::ArrayOfTipoCargaModeloIntegracao>,
    soap::type<m::ArrayOfSMPPontoReprogramacaoModeloIntegracao>,
    soap::type<m::ArrayOfMotoristaModeloIntegracao>,
    soap::type<m::ArrayOfSMPPontoModeloIntegracao>,
    soap::type<m::ArrayOfVeiculoModeloIntegracao>,
    soap::type<m::ArrayOfRastreadorModeloIntegracao>,
    soap::type<m::ArrayOfSMPPontoCargaModeloIntegracao>,
    soap::type<m::ArrayOfSMPPontoDocumentoSMPModeloIntegracao>,
    soap::type<m::ArrayOfCoordenada>,
    soap::type<f::ArrayOfFiltroBuscaSMPPlanoViagem>,
    soap::type<mr::ArrayOfRetornoMensagem>,
    soap::type<m::BaseModeloIntegracao2*>,
    soap::type<m::BaseModeloIntegracao*>,
    soap::type<m::SMPModeloIntegracao2*>,
    soap::type<m::SMPModeloIntegracao*>,
    soap::type<m::MotoristaModeloIntegracao2*>,
    soap::type<m::MotoristaModeloIntegracao*>,
    soap::type<m::VeiculoModeloIntegracao2*>,
    soap::type<m::VeiculoModeloIntegracao*>,
    soap::type<m::RastreadorModeloIntegracao2*>,
    soap::type<m::RastreadorModeloIntegracao*>,
    soap::type<m::SMPPontoModeloIntegracao2*>,
    soap::type<m::SMPPontoModeloIntegracao*>,
    soap::type<m::SMPPontoReprogramacaoModeloIntegracao2*>,
    soap::type<m::SMPPontoReprogramacaoModeloIntegracao*>,
    soap::type<m::SMPPontoCargaModeloIntegracao2*>,
    soap::type<m::SMPPontoCargaModeloIntegracao*>,
    soap::type<m::SMPPontoDocumentoSMPModeloIntegracao2*>,
    soap::type<m::SMPPontoDocumentoSMPModeloIntegracao*>,
    soap::type<m::Coordenada2*>,
    soap::type<m::Coordenada*>,
    soap::type<m::ReprogramaSMPModeloIntegracao2*>,
    soap::type<m::ReprogramaSMPModeloIntegracao*>,
    soap::type<m::PreSMPCarregamentoModeloIntegracao2*>,
    soap::type<m::PreSMPCarregamentoModeloIntegracao*>,
    soap::type<m::SMPResumidaModeloIntegracao2*>,
    soap::type<m::SMPResumidaModeloIntegracao*>,
    soap::type<m::SMPPlanoViagemModeloIntegracao2*>,
    soap::type<m::SMPPlanoViagemModeloIntegracao*>,
    soap::type<m::SMPPlanoViagemPontoInteresseModeloIntegracao2*>,
    soap::type<m::SMPPlanoViagemPontoInteresseModeloIntegracao*>,
    soap::type<m::TipoCargaModeloIntegracao2*>,
    soap::type<m::TipoCargaModeloIntegracao*>,
    soap::type<p::PreSMPModeloIntegracao2*>,
    soap::type<p::PreSMPModeloIntegracao*>,
    soap::type<p::PreSMPMotoristaModeloIntegracao2*>,
    soap::type<p::PreSMPMotoristaModeloIntegracao*>,
    soap::type<p::PreSMPVeiculoModeloIntegracao2*>,
    soap::type<p::PreSMPVeiculoModeloIntegracao*>,
    soap::type<p::PreSMPRastreadorModeloIntegracao2*>,
    soap::type<p::PreSMPRastreadorModeloIntegracao*>,
    soap::type<p::PreSMPPontoModeloIntegracao2*>,
    soap::type<p::PreSMPPontoModeloIntegracao*>,
    soap::type<p::PreSMPPontoCargaModeloIntegracao2*>,
    soap::type<p::PreSMPPontoCargaModeloIntegracao*>,
    soap::type<c::BuscaSMPModeloIntegracao2*>,
    soap::type<c::BuscaSMPModeloIntegracao*>,
    soap::type<c::CancelaSMPModeloIntegracao2*>,
    soap::type<c::CancelaSMPModeloIntegracao*>,
    soap::type<c::FinalizaSMPModeloIntegracao2*>,
    soap::type<c::FinalizaSMPModeloIntegracao*>,
    soap::type<c::BuscaTiposCargaModeloIntegracao2*>,
    soap::type<c::BuscaTiposCargaModeloIntegracao*>,
    soap::type<c::BuscaTipoCargaModeloIntegracao2*>,
    soap::type<c::BuscaTipoCargaModeloIntegracao*>,
    soap::type<c::BuscaSMPPlanoViagemModeloIntegracao2*>,
    soap::type<c::BuscaSMPPlanoViagemModeloIntegracao*>,
    soap::type<f::FiltroBuscaSMPPlanoViagem2*>,
    soap::type<f::FiltroBuscaSMPPlanoViagem*>,
    soap::type<mr::RetornoMensagem2*>,
    soap::type<mr::RetornoMensagem*>,
    soap::type<mr::RetornoModelo2*>,
    soap::type<mr::RetornoModelo*>,
    soap::type<mr::RetornoMensagemModelo2*>,
    soap::type<mr::RetornoMensagemModelo*>,
    soap::type<r::RetornoInsereSMP2*>,
    soap::type<r::RetornoInsereSMP*>,
    soap::type<r::RetornoInserePontoSMP2*>,
    soap::type<r::RetornoInserePontoSMP*>,
    soap::type<r::RetornoReprogramaSMP2*>,
    soap::type<r::RetornoReprogramaSMP*>,
    soap::type<r::RetornoAtualizaPreSMPCarregamento2*>,
    soap::type<r::RetornoAtualizaPreSMPCarregamento*>,
    soap::type<nr::RetornoInserePreSMP2*>,
    soap::type<nr::RetornoInserePreSMP*>,
    soap::type<r::RetornoBuscaSMP2*>,
    soap::type<r::RetornoBuscaSMP*>,
    soap::type<r::RetornoBuscaListaSMP2*>,
    soap::type<r::RetornoBuscaListaSMP*>,
    soap::type<r::RetornoCancelaSMP2*>,
    soap::type<r::RetornoCancelaSMP*>,
    soap::type<r::RetornoFinalizaSMP2*>,
    soap::type<r::RetornoFinalizaSMP*>,
    soap::type<r::RetornoBuscaTiposCarga2*>,
    soap::type<r::RetornoBuscaTiposCarga*>,
    soap::type<r::RetornoBuscaTipoCarga2*>,
    soap::type<r::RetornoBuscaTipoCarga*>,
    soap::type<r::RetornoBuscaSMPPlanoViagem2*>,
    soap::type<r::RetornoBuscaSMPPlanoViagem*>,
};

// Counts ApisulLogProdInitialization calls not yet matched by ApisulLogProdFinalization, and zero
// means the unit is not registered. It is a namespace-scope int with static storage, so it is zero
// before either function first runs.
int loadCount = 0;

}  // namespace apisullogprod

// Registers the ISMP contract of ApisulLogProd with the kTypes table on the first call. Later
// calls do nothing until finalization has brought the count back to zero. Calls must be balanced
// with ApisulLogProdFinalization for the unit to be removed again.
void ApisulLogProdInitialization() {
  // The post-increment compares the old value. The first call sees 0, leaves the count at 1 and
  // carries on to register. A second call sees 1, leaves the count at 2 and returns, so
  // registration happens once however many loads occur.
  if (apisullogprod::loadCount++ != 0) return;
  // The scope object lives until the function returns, so the registration on the next line runs
  // inside it. Its name is the same string that ApisulLogProdFinalization passes to
  // soap::unregisterUnit.
  soap::UnitScope scope("ApisulLogProd");
  // Passes the whole kTypes table. In it, arrays appear by value and every class, member and
  // element alike, appears by pointer. The contract registered is ApisulLogProd::ISMP.
  registerApisulContract(ApisulLogProd::ISMP, apisullogprod::kTypes);
}

// Undoes one ApisulLogProdInitialization; only the call that brings the count to zero removes the
// unit.
void ApisulLogProdFinalization() {
  // The zero test comes first so an unmatched call cannot drive the count below zero. With two
  // loads, the first call drops 2 to 1 and returns, and the second drops 1 to 0 and unregisters. A
  // third call then finds 0 and returns at once without decrementing.
  if (apisullogprod::loadCount == 0 || --apisullogprod::loadCount != 0) return;
  soap::unregisterUnit("ApisulLogProd");
}

}  // namespace other

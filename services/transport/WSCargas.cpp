/*
 * Registers the contract's enumeration types and the weekday array with the SOAP run time when the
 * unit loads, and calls unregisterUnit with the unit's name when it unloads. A load counter makes
 * the pair nestable: only the first initialisation registers, and only the finalisation that
 * brings the count back to zero unregisters. Registration happens inside a scope opened with the
 * same unit name that finalisation passes to unregisterUnit, so the two names must stay in step.
 */
#include "WSCargas.h"

#include "contract/DominioEnumeradores.h"
#include "contract/EmbarcadorEnumeradores.h"
#include "contract/ObjetosDeValorEnumerador.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace transport {

namespace {

namespace de = Dominio::Enumeradores;
namespace ee = Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace oe = Dominio::ObjetosDeValor::Enumerador;

// Count of outstanding initialisations, shared by both hooks; it never goes below zero because
// finalisation returns early at zero.
int loadCount = 0;

// The enumerations of the contract and the array of weekdays.
void registerEnumerations() {
  // The enumerations come from three namespaces (de, ee, oe) and go in one call, with the weekday
  // array listed last after DiaSemana. Adding an enumeration to the unit means adding one line
  // here; this unit registers no class types.
  soap::registerTypes({
      soap::type<de::FormaAverbacaoCTE>,
      soap::type<de::OpcaoSimNao>,
      soap::type<de::StatusAverbacaoCTe>,
      soap::type<de::StatusMDFe>,
      soap::type<de::TipoAmbiente>,
      soap::type<de::TipoAverbacaoCTe>,
      soap::type<de::TipoCTE>,
      soap::type<de::TipoDocumentoAnulacao>,
      soap::type<de::TipoDocumentoAverbacao>,
      soap::type<de::TipoDocumentoCTe>,
      soap::type<de::TipoImpressao>,
      soap::type<de::TipoPagamento>,
      soap::type<de::TipoPessoa>,
      soap::type<de::TipoPropostaFeeder>,
      soap::type<de::TipoProprietarioVeiculo>,
      soap::type<de::TipoRateioProdutos>,
      soap::type<de::TipoSeguro>,
      soap::type<de::TipoServico>,
      soap::type<de::TipoTomador>,
      soap::type<de::UnidadeMedida2>,
      soap::type<ee::AcondicionamentoCarga>,
      soap::type<ee::ClassificacaoNFe>,
      soap::type<ee::DiaSemana>,
      soap::type<ee::DirecaoViagemMultimodal>,
      soap::type<ee::Escolaridade>,
      soap::type<ee::EstadoCivil>,
      soap::type<ee::FerroviaResponsavel>,
      soap::type<ee::FretePrepaid>,
      soap::type<ee::IndicadorIE>,
      soap::type<ee::IndicativoColetaEntrega>,
      soap::type<ee::InformacaoManuseio>,
      soap::type<ee::ModalidadePagamentoFrete>,
      soap::type<ee::ModalPropostaMultimodal>,
      soap::type<ee::ModeloNotaFiscal>,
      soap::type<ee::ModoCompraValePedagioTarget>,
      soap::type<ee::PagamentoMaritimo>,
      soap::type<ee::ParametroRateioFormula>,
      soap::type<ee::RegimeTributario>,
      soap::type<ee::RetornoSolicitacaoCancelamento>,
      soap::type<ee::SituacaoAlteracaoPedido>,
      soap::type<ee::SituacaoCancelamentoCarga>,
      soap::type<ee::SituacaoCanhoto>,
      soap::type<ee::SituacaoCarga>,
      soap::type<ee::SituacaoCTeSefaz>,
      soap::type<ee::SituacaoDigitalizacaoCanhoto>,
      soap::type<ee::SituacaoFilial>,
      soap::type<ee::SituacaoNFeSefaz>,
      soap::type<ee::SituacaoRetornoFreteRota>,
      soap::type<ee::SituacaoTrackingDocumentacao>,
      soap::type<ee::StatusEXP>,
      soap::type<ee::StatusPedidoEmbarcador>,
      soap::type<ee::TipoArea>,
      soap::type<ee::TipoCalculoCargaFracionada>,
      soap::type<ee::TipoCancelamentoCarga>,
      soap::type<ee::TipoCanhoto>,
      soap::type<ee::TipoCarroceria>,
      soap::type<ee::TipoCobrancaMultimodal>,
      soap::type<ee::TipoComercial>,
      soap::type<ee::TipoComponenteFrete>,
      soap::type<ee::TipoContaBanco>,
      soap::type<ee::TipoEmbarcacao>,
      soap::type<ee::TipoEmissaoCTeDocumentos>,
      soap::type<ee::TipoFavorecidoCIOT>,
      soap::type<ee::TipoFilial>,
      soap::type<ee::TipoIMO>,
      soap::type<ee::TipoInclusaoPedagioBaseCalculoICMS>,
      soap::type<ee::TipoIntegracao>,
      soap::type<ee::TipoModal>,
      soap::type<ee::TipoModeloVeicularCarga>,
      soap::type<ee::TipoMotorista>,
      soap::type<ee::TipoOperacaoNotaFiscal>,
      soap::type<ee::TipoOutroDocumento>,
      soap::type<ee::TipoPagamentoCIOT>,
      soap::type<ee::TipoParentesco>,
      soap::type<ee::TipoPedido>,
      soap::type<ee::TipoProbe>,
      soap::type<ee::TipoPropostaMultimodal>,
      soap::type<ee::TipoPropriedadeContainer>,
      soap::type<ee::TipoPropriedadeVeiculo>,
      soap::type<ee::TipoRodado>,
      soap::type<ee::TipoServicoCarga>,
      soap::type<ee::TipoServicoMultimodal>,
      soap::type<ee::TipoTipoSubareaCliente>,
      soap::type<ee::TipoTrackingDocumentacao>,
      soap::type<ee::TipoTrafego>,
      soap::type<ee::TipoUltimoPontoRoteirizacao>,
      soap::type<ee::TipoVeiculo>,
      soap::type<ee::UnidadeDeMedidaCTeAereo>,
      soap::type<ee::UsoMaterial>,
      soap::type<ee::Vazio>,
      soap::type<oe::OrgaoEmissorRG>,
      soap::type<ee::ArrayOfDiaSemana>,
  });
}

}  // namespace

void WSCargasInitialization() {
  // For example, two initialisations leave the count at 2 with a single registration; the first
  // finalisation drops it to 1 and keeps everything, and the second reaches 0 and unregisters.
  if (loadCount++ != 0) return;
  // The scope lives until the function returns, so it covers the registration call below.
  soap::UnitScope scope(kWSCargasUnit);
  registerEnumerations();
}

void WSCargasFinalization() {
  // A finalisation without a matching initialisation finds zero and returns without touching the
  // registry.
  if (loadCount == 0 || --loadCount != 0) return;
  soap::unregisterUnit(kWSCargasUnit);
}

}  // namespace transport

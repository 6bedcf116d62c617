#include "services/transport/WSMDFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/DominioEnumeradoresNFe.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorCargaMDFe.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorEnumeradoresMDFe.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/MessageNFe.h"
#include "services/transport/contract/ObjetosDeValorEnumerador.h"
#include "services/transport/contract/ObjetosDeValorMDFeMDFe.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/SerializationArrays.h"
#include "services/transport/contract/WebServiceMDFeMDFe.h"
#include "services/transport/contract/ZOZWebService.h"
#include "services/transport/contract/ZOZWebServiceMDFe.h"
#include "services/transport/FiscalRegistration.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace transport {

namespace wsmdfe {

namespace Arrays = ::transport::SerializationArrays;
namespace DominioEnumeradores = ::transport::Dominio::Enumeradores;
namespace DominioObjetosDeValor = ::transport::Dominio::ObjetosDeValor;
namespace EmbarcadorCarga = ::transport::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace EmbarcadorEnumeradores = ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace EmbarcadorFinanceiro = ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro;
namespace EmbarcadorFrota = ::transport::Dominio::ObjetosDeValor::Embarcador::Frota;
namespace EmbarcadorLocalidade = ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade;
namespace EmbarcadorPessoas = ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace Msg = ::transport::Message;
namespace ObjetosDeValorEnumerador = ::transport::Dominio::ObjetosDeValor::Enumerador;
namespace ObjetosDeValorMDFe = ::transport::Dominio::ObjetosDeValor::MDFe;
namespace ObjetosDeValorWebService = ::transport::Dominio::ObjetosDeValor::WebService;
namespace WebServiceMDFe = ::transport::Dominio::ObjetosDeValor::WebService::MDFe;
namespace ZOZWebService = ::transport::ZOZ::WebService;

constexpr const char* kMessageNs = soap::ns::Message;

// Operations in declaration order; a parameter with a record carries it.
constexpr soap::OpRow kRows[] = {
    soap::op("BuscarMDFes", soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesResult", 5),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(0, EmbarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarMDFesPorCarga", soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorCargaResult", 5),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(0, EmbarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorCargaResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarMDFesPorPeriodo", soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorPeriodoResult", 5),
    soap::in("dataInicial", soap::type<QString>, soap::info(4)),
    soap::in("dataFinal", soap::type<QString>, soap::info(4)),
    soap::in("tipoDocumentoRetorno", soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(0, EmbarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorPeriodoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarMDFePorProtocolo", soap::type<ZOZWebService::RetornoOfMDFeUBGeyIFJ2*>, "BuscarMDFePorProtocoloResult", 5),
    soap::in("protocoloMDFe", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(0, EmbarcadorEnumeradores::kNs)),
    soap::result("BuscarMDFePorProtocoloResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("SolicitarEncerramentoMDFePorChaveCTe", soap::type<ZOZWebService::RetornoOfboolean2*>, "SolicitarEncerramentoMDFePorChaveCTeResult", 5),
    soap::in("chaveCTe", soap::type<QString>, soap::info(4)),
    soap::result("SolicitarEncerramentoMDFePorChaveCTeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarArquivoXMLMDFe", soap::type<ZOZWebService::RetornoOfstring2*>, "EnviarArquivoXMLMDFeResult", 5),
    soap::in("arquivo", &Msg::StreamBody, soap::info(0, kMessageNs)),
    soap::result("EnviarArquivoXMLMDFeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ConsultaStatusMDFePorChaveCTe", soap::type<ZOZWebService::RetornoOfStatusMDFeCgwIm_SdB2*>, "ConsultaStatusMDFePorChaveCTeResult", 5),
    soap::in("chaveCTe", soap::type<QString>, soap::info(4)),
    soap::result("ConsultaStatusMDFePorChaveCTeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("SolicitarEmissaoMDFe", soap::type<ZOZWebService::RetornoOfProtocoloMDFeManualUBGeyIFJ2*>, "SolicitarEmissaoMDFeResult", 5),
    soap::in("mdfeManual", soap::type<WebServiceMDFe::MDFeManual2*>, soap::info(4, WebServiceMDFe::kNs)),
    soap::result("SolicitarEmissaoMDFeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarMDFesPorMDFeManual", soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorMDFeManualResult", 5),
    soap::in("protocoloIntegracaoMDFeManual", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(0, EmbarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorMDFeManualResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarMDFeAquaviario", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnviarMDFeAquaviarioResult", 5),
    soap::in("mdfeAquaviario", soap::type<WebServiceMDFe::MDFeAquaviario2*>, soap::info(4, WebServiceMDFe::kNs)),
    soap::result("EnviarMDFeAquaviarioResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("AtualizarSituacaoMDFeAquaviario", soap::type<ZOZWebService::RetornoOfboolean2*>, "AtualizarSituacaoMDFeAquaviarioResult", 5),
    soap::in("chaveMDFe", soap::type<QString>, soap::info(4)),
    soap::in("statusMDFe", soap::type<DominioEnumeradores::StatusMDFe>, soap::info(0, DominioEnumeradores::kNs)),
    soap::in("protocolo", soap::type<QString>, soap::info(4)),
    soap::in("dataEvento", soap::type<soap::TXSDateTime*>),
    soap::in("mensagemRetornoSefaz", soap::type<QString>, soap::info(4)),
    soap::in("motivo", soap::type<QString>, soap::info(4)),
    soap::result("AtualizarSituacaoMDFeAquaviarioResult", soap::info(4, ZOZWebService::kNs)),
};

int loadCount = 0;

// Arrays, the stream type and enumerations, then the classes.
void registerTypes1() {
  registerByXmlName({
      soap::type<WebServiceMDFe::ArrayOfMDFe>,
      soap::type<ObjetosDeValorMDFe::ArrayOfCIOT>,
      soap::type<ObjetosDeValorMDFe::ArrayOfValePedagio>,
      soap::type<EmbarcadorCarga::ArrayOfTerminalPorto>,
      soap::type<EmbarcadorCarga::ArrayOfAnexo>,
      soap::type<EmbarcadorCarga::ArrayOfDivisaoCapacidadeModeloVeicular>,
      soap::type<EmbarcadorCarga::ArrayOfModeloVeicular>,
      soap::type<EmbarcadorCarga::ArrayOfMotorista2>,
      soap::type<EmbarcadorCarga::ArrayOfMotoristaContato>,
      soap::type<EmbarcadorCarga::ArrayOfSchedule>,
      soap::type<EmbarcadorCarga::ArrayOfTipoOperacao>,
      soap::type<EmbarcadorFrota::ArrayOfEquipamento>,
      soap::type<EmbarcadorFrota::ArrayOfVeiculo2>,
      soap::type<EmbarcadorPessoas::ArrayOfDadosBancarios>,
      soap::type<Arrays::ArrayOfint>,
      soap::type<Arrays::ArrayOfstring>,
      &Msg::StreamBody,
      soap::type<EmbarcadorEnumeradores::TipoModalMDFe>,
      soap::type<DominioEnumeradores::StatusMDFe>,
      soap::type<DominioEnumeradores::TipoPessoa>,
      soap::type<DominioEnumeradores::TipoProprietarioVeiculo>,
      soap::type<DominioEnumeradores::UnidadeMedida2>,
      soap::type<EmbarcadorEnumeradores::DirecaoViagemMultimodal>,
      soap::type<EmbarcadorEnumeradores::Escolaridade>,
      soap::type<EmbarcadorEnumeradores::EstadoCivil>,
      soap::type<EmbarcadorEnumeradores::IndicadorIE>,
      soap::type<EmbarcadorEnumeradores::ModalPropostaMultimodal>,
      soap::type<EmbarcadorEnumeradores::ModoCompraValePedagioTarget>,
      soap::type<EmbarcadorEnumeradores::ParametroRateioFormula>,
      soap::type<EmbarcadorEnumeradores::RegimeTributario>,
      soap::type<EmbarcadorEnumeradores::TipoCarroceria>,
      soap::type<EmbarcadorEnumeradores::TipoCobrancaMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoContaBanco>,
      soap::type<EmbarcadorEnumeradores::TipoEmbarcacao>,
      soap::type<EmbarcadorEnumeradores::TipoEmissaoCTeDocumentos>,
      soap::type<EmbarcadorEnumeradores::TipoFavorecidoCIOT>,
      soap::type<EmbarcadorEnumeradores::TipoInclusaoPedagioBaseCalculoICMS>,
      soap::type<EmbarcadorEnumeradores::TipoModeloVeicularCarga>,
      soap::type<EmbarcadorEnumeradores::TipoMotorista>,
      soap::type<EmbarcadorEnumeradores::TipoPagamentoCIOT>,
      soap::type<EmbarcadorEnumeradores::TipoParentesco>,
      soap::type<EmbarcadorEnumeradores::TipoPropostaMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoPropriedadeVeiculo>,
      soap::type<EmbarcadorEnumeradores::TipoRodado>,
      soap::type<EmbarcadorEnumeradores::TipoServicoMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoVeiculo>,
      soap::type<ObjetosDeValorEnumerador::OrgaoEmissorRG>,
      soap::type<DominioEnumeradores::TipoCompraValePedagio>,
      soap::type<EmbarcadorEnumeradores::TipoDocumentoRetorno>,
      soap::type<WebServiceMDFe::MDFe2*>,
      soap::type<WebServiceMDFe::MDFe*>,
      soap::type<WebServiceMDFe::MDFeManual2*>,
      soap::type<WebServiceMDFe::MDFeManual*>,
      soap::type<ObjetosDeValorMDFe::CIOT2*>,
      soap::type<ObjetosDeValorMDFe::CIOT*>,
      soap::type<WebServiceMDFe::MDFeAquaviario2*>,
      soap::type<WebServiceMDFe::MDFeAquaviario*>,
      soap::type<WebServiceMDFe::ProtocoloMDFeManual2*>,
      soap::type<WebServiceMDFe::ProtocoloMDFeManual*>,
      soap::type<ZOZWebService::PaginacaoOfMDFeUBGeyIFJ2*>,
      soap::type<ZOZWebService::PaginacaoOfMDFeUBGeyIFJ*>,
      soap::type<ZOZWebService::RetornoOfMDFeUBGeyIFJ2*>,
      soap::type<ZOZWebService::RetornoOfMDFeUBGeyIFJ*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU*>,
      soap::type<ZOZWebService::RetornoOfProtocoloMDFeManualUBGeyIFJ2*>,
      soap::type<ZOZWebService::RetornoOfProtocoloMDFeManualUBGeyIFJ*>,
      soap::type<ZOZWebService::RetornoOfStatusMDFeCgwIm_SdB2*>,
      soap::type<ZOZWebService::RetornoOfStatusMDFeCgwIm_SdB*>,
      soap::type<ZOZWebService::RetornoOfboolean2*>,
      soap::type<ZOZWebService::RetornoOfboolean*>,
      soap::type<ZOZWebService::RetornoOfstring2*>,
      soap::type<ZOZWebService::RetornoOfstring*>,
      soap::type<EmbarcadorCarga::Anexo2*>,
      soap::type<EmbarcadorCarga::Anexo*>,
      soap::type<EmbarcadorCarga::DivisaoCapacidadeModeloVeicular2*>,
      soap::type<EmbarcadorCarga::DivisaoCapacidadeModeloVeicular*>,
      soap::type<EmbarcadorCarga::ModeloVeicular2*>,
      soap::type<EmbarcadorCarga::ModeloVeicular*>,
      soap::type<EmbarcadorCarga::Motorista6*>,
      soap::type<EmbarcadorCarga::Motorista3*>,
      soap::type<EmbarcadorCarga::MotoristaContato2*>,
      soap::type<EmbarcadorCarga::MotoristaContato*>,
      soap::type<EmbarcadorCarga::Navio2*>,
      soap::type<EmbarcadorCarga::Navio*>,
      soap::type<EmbarcadorCarga::Porto2*>,
      soap::type<EmbarcadorCarga::Porto*>,
      soap::type<EmbarcadorCarga::Schedule2*>,
      soap::type<EmbarcadorCarga::Schedule*>,
      soap::type<EmbarcadorCarga::TerminalPorto2*>,
      soap::type<EmbarcadorCarga::TerminalPorto*>,
      soap::type<EmbarcadorCarga::TipoOperacao2*>,
      soap::type<EmbarcadorCarga::TipoOperacao*>,
      soap::type<EmbarcadorCarga::UnidadeDeMedida2*>,
      soap::type<EmbarcadorCarga::UnidadeDeMedida*>,
      soap::type<EmbarcadorCarga::Viagem2*>,
      soap::type<EmbarcadorCarga::Viagem*>,
      soap::type<EmbarcadorFrota::Equipamento2*>,
      soap::type<EmbarcadorFrota::Equipamento*>,
      soap::type<EmbarcadorFrota::Marca2*>,
      soap::type<EmbarcadorFrota::Marca*>,
      soap::type<EmbarcadorFrota::Modelo2*>,
      soap::type<EmbarcadorFrota::Modelo*>,
      soap::type<EmbarcadorFrota::Proprietario2*>,
      soap::type<EmbarcadorFrota::Proprietario*>,
      soap::type<EmbarcadorFrota::SegmentoVeiculo2*>,
      soap::type<EmbarcadorFrota::SegmentoVeiculo*>,
      soap::type<EmbarcadorFrota::TecnologiaRastreador2*>,
      soap::type<EmbarcadorFrota::TecnologiaRastreador*>,
      soap::type<EmbarcadorFrota::TipoComunicacaoRastreador2*>,
      soap::type<EmbarcadorFrota::TipoComunicacaoRastreador*>,
      soap::type<EmbarcadorFrota::Veiculo4*>,
      soap::type<EmbarcadorFrota::Veiculo2*>,
      soap::type<EmbarcadorLocalidade::Endereco2*>,
      soap::type<EmbarcadorLocalidade::Endereco*>,
      soap::type<EmbarcadorLocalidade::EnderecoDadosComplementares2*>,
      soap::type<EmbarcadorLocalidade::EnderecoDadosComplementares*>,
      soap::type<EmbarcadorLocalidade::Pais2*>,
      soap::type<EmbarcadorLocalidade::Pais*>,
      soap::type<EmbarcadorLocalidade::Regiao2*>,
      soap::type<EmbarcadorLocalidade::Regiao*>,
      soap::type<EmbarcadorPessoas::Banco2*>,
      soap::type<EmbarcadorPessoas::Banco*>,
      soap::type<EmbarcadorPessoas::Certificado2*>,
      soap::type<EmbarcadorPessoas::Certificado*>,
      soap::type<EmbarcadorPessoas::DadosBancarios2*>,
      soap::type<EmbarcadorPessoas::DadosBancarios*>,
      soap::type<EmbarcadorPessoas::Empresa3*>,
      soap::type<EmbarcadorPessoas::Empresa*>,
      soap::type<EmbarcadorPessoas::GrupoPessoa2*>,
      soap::type<EmbarcadorPessoas::GrupoPessoa*>,
      soap::type<EmbarcadorPessoas::Pessoa2*>,
      soap::type<EmbarcadorPessoas::Pessoa*>,
      soap::type<DominioObjetosDeValor::Empresa4*>,
      soap::type<DominioObjetosDeValor::Empresa2*>,
      soap::type<DominioObjetosDeValor::Localidade2*>,
      soap::type<DominioObjetosDeValor::Localidade*>,
      soap::type<EmbarcadorFinanceiro::CentroResultado3*>,
      soap::type<EmbarcadorFinanceiro::CentroResultado*>,
      soap::type<ObjetosDeValorWebService::MesoRegiao2*>,
      soap::type<ObjetosDeValorWebService::MesoRegiao*>,
      soap::type<ObjetosDeValorMDFe::ValePedagio2*>,
      soap::type<ObjetosDeValorMDFe::ValePedagio*>,
  });
}

}  // namespace wsmdfe

const soap::InterfaceInfo IMDFe{"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", wsmdfe::kRows};

void WSMDFeInitialization() {
  if (wsmdfe::loadCount++ != 0) return;
  soap::UnitScope scope(kWSMDFeUnit);
  soap::registerService({&IMDFe, soap::ns::Default, "utf-8", SOAP_DEFAULT_NAMESPACE "IMDFe/%operationName%", true});
  wsmdfe::registerTypes1();
}

void WSMDFeFinalization() {
  if (wsmdfe::loadCount == 0 || --wsmdfe::loadCount != 0) return;
  soap::unregisterUnit(kWSMDFeUnit);
}

}  // namespace transport

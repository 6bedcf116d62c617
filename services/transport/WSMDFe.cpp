// The operation rows, then the unit's registration: arrays, the stream type
// and the enumerations first, then the classes.

#include "services/transport/WSMDFe.h"

#include "services/transport/ContractAliases.h"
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

using namespace aliases;

// Only the arquivo parameter of EnviarArquivoXMLMDFe uses this namespace, for its stream body;
// every other record or enumeration parameter gives the namespace of its own contract header. The
// rows below follow one layout for all eleven operations: an op row naming the result type, the
// result element name and its flags (optional, nillable), then one in row per parameter in order,
// then a result row that repeats the same element name as nillable in zoz::kNs. Renaming a result
// element means changing both its op row and its result row.
constexpr const char* kMessageNs = soap::ns::Message;

// Operations in declaration order; a parameter with a record carries it.
constexpr soap::OpRow kRows[] = {
    soap::op("BuscarMDFes", soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(soap::opt::Required, embarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarMDFesPorCarga", soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorCargaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(soap::opt::Required, embarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorCargaResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarMDFesPorPeriodo", soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorPeriodoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("dataInicial", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("dataFinal", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("tipoDocumentoRetorno", soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(soap::opt::Required, embarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorPeriodoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarMDFePorProtocolo", soap::type<zoz::RetornoOfMDFeUBGeyIFJ2*>, "BuscarMDFePorProtocoloResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloMDFe", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(soap::opt::Required, embarcadorEnumeradores::kNs)),
    soap::result("BuscarMDFePorProtocoloResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("SolicitarEncerramentoMDFePorChaveCTe", soap::type<zoz::RetornoOfboolean2*>, "SolicitarEncerramentoMDFePorChaveCTeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("chaveCTe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("SolicitarEncerramentoMDFePorChaveCTeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarArquivoXMLMDFe", soap::type<zoz::RetornoOfstring2*>, "EnviarArquivoXMLMDFeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("arquivo", &message::StreamBody, soap::info(soap::opt::Required, kMessageNs)),
    soap::result("EnviarArquivoXMLMDFeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ConsultaStatusMDFePorChaveCTe", soap::type<zoz::RetornoOfStatusMDFeCgwIm_SdB2*>, "ConsultaStatusMDFePorChaveCTeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("chaveCTe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("ConsultaStatusMDFePorChaveCTeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("SolicitarEmissaoMDFe", soap::type<zoz::RetornoOfProtocoloMDFeManualUBGeyIFJ2*>, "SolicitarEmissaoMDFeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("mdfeManual", soap::type<webServiceMDFe::MDFeManual2*>, soap::info(soap::opt::Nillable, webServiceMDFe::kNs)),
    soap::result("SolicitarEmissaoMDFeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarMDFesPorMDFeManual", soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>, "BuscarMDFesPorMDFeManualResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloIntegracaoMDFeManual", soap::type<std::int32_t>),
    soap::in("tipoDocumentoRetorno", soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>, soap::info(soap::opt::Required, embarcadorEnumeradores::kNs)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarMDFesPorMDFeManualResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarMDFeAquaviario", soap::type<zoz::RetornoOfboolean2*>, "EnviarMDFeAquaviarioResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("mdfeAquaviario", soap::type<webServiceMDFe::MDFeAquaviario2*>, soap::info(soap::opt::Nillable, webServiceMDFe::kNs)),
    soap::result("EnviarMDFeAquaviarioResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("AtualizarSituacaoMDFeAquaviario", soap::type<zoz::RetornoOfboolean2*>, "AtualizarSituacaoMDFeAquaviarioResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("chaveMDFe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("statusMDFe", soap::type<dominioEnumeradores::StatusMDFe>, soap::info(soap::opt::Required, dominioEnumeradores::kNs)),
    soap::in("protocolo", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("dataEvento", soap::type<soap::TXSDateTime*>),
    soap::in("mensagemRetornoSefaz", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("motivo", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("AtualizarSituacaoMDFeAquaviarioResult", soap::info(soap::opt::Nillable, zoz::kNs)),
};

// Outstanding initialisations of this unit; both hooks read it, and finalisation returns early at
// zero instead of letting it go negative.
int loadCount = 0;

// Arrays, the stream type and enumerations, then the classes.
void registerTypes1() {
  // Each entry is a bare type pointer, so the name in TypeReg stays null. registerByXmlName sends
  // entries whose kind is Class to registerClass and files everything else under its XML name. For
  // example, ArrayOfint reaches RegisterXSInfo with t.xmlName. Giving an entry a second argument
  // that differs from its XML name would register it under that name instead, with the XML name
  // kept as the external one. The classes come in pairs sharing a base name, the one with the
  // larger suffix first (MDFe2 then MDFe, Motorista6 then Motorista3).
  registerByXmlName({
      soap::type<webServiceMDFe::ArrayOfMDFe>,
      soap::type<objetosDeValorMDFe::ArrayOfCIOT>,
      soap::type<objetosDeValorMDFe::ArrayOfValePedagio>,
      soap::type<embarcadorCarga::ArrayOfTerminalPorto>,
      soap::type<embarcadorCarga::ArrayOfAnexo>,
      soap::type<embarcadorCarga::ArrayOfDivisaoCapacidadeModeloVeicular>,
      soap::type<embarcadorCarga::ArrayOfModeloVeicular>,
      soap::type<embarcadorCarga::ArrayOfMotorista2>,
      soap::type<embarcadorCarga::ArrayOfMotoristaContato>,
      soap::type<embarcadorCarga::ArrayOfSchedule>,
      soap::type<embarcadorCarga::ArrayOfTipoOperacao>,
      soap::type<embarcadorFrota::ArrayOfEquipamento>,
      soap::type<embarcadorFrota::ArrayOfVeiculo2>,
      soap::type<embarcadorPessoas::ArrayOfDadosBancarios>,
      soap::type<serializationArrays::ArrayOfint>,
      soap::type<serializationArrays::ArrayOfstring>,
      &message::StreamBody,
      soap::type<embarcadorEnumeradores::TipoModalMDFe>,
      soap::type<dominioEnumeradores::StatusMDFe>,
      soap::type<dominioEnumeradores::TipoPessoa>,
      soap::type<dominioEnumeradores::TipoProprietarioVeiculo>,
      soap::type<dominioEnumeradores::UnidadeMedida2>,
      soap::type<embarcadorEnumeradores::DirecaoViagemMultimodal>,
      soap::type<embarcadorEnumeradores::Escolaridade>,
      soap::type<embarcadorEnumeradores::EstadoCivil>,
      soap::type<embarcadorEnumeradores::IndicadorIE>,
      soap::type<embarcadorEnumeradores::ModalPropostaMultimodal>,
      soap::type<embarcadorEnumeradores::ModoCompraValePedagioTarget>,
      soap::type<embarcadorEnumeradores::ParametroRateioFormula>,
      soap::type<embarcadorEnumeradores::RegimeTributario>,
      soap::type<embarcadorEnumeradores::TipoCarroceria>,
      soap::type<embarcadorEnumeradores::TipoCobrancaMultimodal>,
      soap::type<embarcadorEnumeradores::TipoContaBanco>,
      soap::type<embarcadorEnumeradores::TipoEmbarcacao>,
      soap::type<embarcadorEnumeradores::TipoEmissaoCTeDocumentos>,
      soap::type<embarcadorEnumeradores::TipoFavorecidoCIOT>,
      soap::type<embarcadorEnumeradores::TipoInclusaoPedagioBaseCalculoICMS>,
      soap::type<embarcadorEnumeradores::TipoModeloVeicularCarga>,
      soap::type<embarcadorEnumeradores::TipoMotorista>,
      soap::type<embarcadorEnumeradores::TipoPagamentoCIOT>,
      soap::type<embarcadorEnumeradores::TipoParentesco>,
      soap::type<embarcadorEnumeradores::TipoPropostaMultimodal>,
      soap::type<embarcadorEnumeradores::TipoPropriedadeVeiculo>,
      soap::type<embarcadorEnumeradores::TipoRodado>,
      soap::type<embarcadorEnumeradores::TipoServicoMultimodal>,
      soap::type<embarcadorEnumeradores::TipoVeiculo>,
      soap::type<objetosDeValorEnumerador::OrgaoEmissorRG>,
      soap::type<dominioEnumeradores::TipoCompraValePedagio>,
      soap::type<embarcadorEnumeradores::TipoDocumentoRetorno>,
      soap::type<webServiceMDFe::MDFe2*>,
      soap::type<webServiceMDFe::MDFe*>,
      soap::type<webServiceMDFe::MDFeManual2*>,
      soap::type<webServiceMDFe::MDFeManual*>,
      soap::type<objetosDeValorMDFe::CIOT2*>,
      soap::type<objetosDeValorMDFe::CIOT*>,
      soap::type<webServiceMDFe::MDFeAquaviario2*>,
      soap::type<webServiceMDFe::MDFeAquaviario*>,
      soap::type<webServiceMDFe::ProtocoloMDFeManual2*>,
      soap::type<webServiceMDFe::ProtocoloMDFeManual*>,
      soap::type<zoz::PaginacaoOfMDFeUBGeyIFJ2*>,
      soap::type<zoz::PaginacaoOfMDFeUBGeyIFJ*>,
      soap::type<zoz::RetornoOfMDFeUBGeyIFJ2*>,
      soap::type<zoz::RetornoOfMDFeUBGeyIFJ*>,
      soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU*>,
      soap::type<zoz::RetornoOfProtocoloMDFeManualUBGeyIFJ2*>,
      soap::type<zoz::RetornoOfProtocoloMDFeManualUBGeyIFJ*>,
      soap::type<zoz::RetornoOfStatusMDFeCgwIm_SdB2*>,
      soap::type<zoz::RetornoOfStatusMDFeCgwIm_SdB*>,
      soap::type<zoz::RetornoOfboolean2*>,
      soap::type<zoz::RetornoOfboolean*>,
      soap::type<zoz::RetornoOfstring2*>,
      soap::type<zoz::RetornoOfstring*>,
      soap::type<embarcadorCarga::Anexo2*>,
      soap::type<embarcadorCarga::Anexo*>,
      soap::type<embarcadorCarga::DivisaoCapacidadeModeloVeicular2*>,
      soap::type<embarcadorCarga::DivisaoCapacidadeModeloVeicular*>,
      soap::type<embarcadorCarga::ModeloVeicular2*>,
      soap::type<embarcadorCarga::ModeloVeicular*>,
      soap::type<embarcadorCarga::Motorista6*>,
      soap::type<embarcadorCarga::Motorista3*>,
      soap::type<embarcadorCarga::MotoristaContato2*>,
      soap::type<embarcadorCarga::MotoristaContato*>,
      soap::type<embarcadorCarga::Navio2*>,
      soap::type<embarcadorCarga::Navio*>,
      soap::type<embarcadorCarga::Porto2*>,
      soap::type<embarcadorCarga::Porto*>,
      soap::type<embarcadorCarga::Schedule2*>,
      soap::type<embarcadorCarga::Schedule*>,
      soap::type<embarcadorCarga::TerminalPorto2*>,
      soap::type<embarcadorCarga::TerminalPorto*>,
      soap::type<embarcadorCarga::TipoOperacao2*>,
      soap::type<embarcadorCarga::TipoOperacao*>,
      soap::type<embarcadorCarga::UnidadeDeMedida2*>,
      soap::type<embarcadorCarga::UnidadeDeMedida*>,
      soap::type<embarcadorCarga::Viagem2*>,
      soap::type<embarcadorCarga::Viagem*>,
      soap::type<embarcadorFrota::Equipamento2*>,
      soap::type<embarcadorFrota::Equipamento*>,
      soap::type<embarcadorFrota::Marca2*>,
      soap::type<embarcadorFrota::Marca*>,
      soap::type<embarcadorFrota::Modelo2*>,
      soap::type<embarcadorFrota::Modelo*>,
      soap::type<embarcadorFrota::Proprietario2*>,
      soap::type<embarcadorFrota::Proprietario*>,
      soap::type<embarcadorFrota::SegmentoVeiculo2*>,
      soap::type<embarcadorFrota::SegmentoVeiculo*>,
      soap::type<embarcadorFrota::TecnologiaRastreador2*>,
      soap::type<embarcadorFrota::TecnologiaRastreador*>,
      soap::type<embarcadorFrota::TipoComunicacaoRastreador2*>,
      soap::type<embarcadorFrota::TipoComunicacaoRastreador*>,
      soap::type<embarcadorFrota::Veiculo4*>,
      soap::type<embarcadorFrota::Veiculo2*>,
      soap::type<embarcadorLocalidade::Endereco2*>,
      soap::type<embarcadorLocalidade::Endereco*>,
      soap::type<embarcadorLocalidade::EnderecoDadosComplementares2*>,
      soap::type<embarcadorLocalidade::EnderecoDadosComplementares*>,
      soap::type<embarcadorLocalidade::Pais2*>,
      soap::type<embarcadorLocalidade::Pais*>,
      soap::type<embarcadorLocalidade::Regiao2*>,
      soap::type<embarcadorLocalidade::Regiao*>,
      soap::type<embarcadorPessoas::Banco2*>,
      soap::type<embarcadorPessoas::Banco*>,
      soap::type<embarcadorPessoas::Certificado2*>,
      soap::type<embarcadorPessoas::Certificado*>,
      soap::type<embarcadorPessoas::DadosBancarios2*>,
      soap::type<embarcadorPessoas::DadosBancarios*>,
      soap::type<embarcadorPessoas::Empresa3*>,
      soap::type<embarcadorPessoas::Empresa*>,
      soap::type<embarcadorPessoas::GrupoPessoa2*>,
      soap::type<embarcadorPessoas::GrupoPessoa*>,
      soap::type<embarcadorPessoas::Pessoa2*>,
      soap::type<embarcadorPessoas::Pessoa*>,
      soap::type<dominioObjetosDeValor::Empresa4*>,
      soap::type<dominioObjetosDeValor::Empresa2*>,
      soap::type<dominioObjetosDeValor::Localidade2*>,
      soap::type<dominioObjetosDeValor::Localidade*>,
      soap::type<embarcadorFinanceiro::CentroResultado3*>,
      soap::type<embarcadorFinanceiro::CentroResultado*>,
      soap::type<objetosDeValorWebService::MesoRegiao2*>,
      soap::type<objetosDeValorWebService::MesoRegiao*>,
      soap::type<objetosDeValorMDFe::ValePedagio2*>,
      soap::type<objetosDeValorMDFe::ValePedagio*>,
  });
}

}  // namespace wsmdfe

// The interface's name and braced identifier go with wsmdfe::kRows. In those rows the four paged
// searches (BuscarMDFes, BuscarMDFesPorCarga, BuscarMDFesPorPeriodo, BuscarMDFesPorMDFeManual)
// take inicio and limite as int32 and answer with the paged envelope. Every tipoDocumentoRetorno
// is a required enumeration in its own namespace, every string parameter is nillable, the two
// record parameters are nillable in webServiceMDFe::kNs, and the integer and dataEvento parameters
// carry no extra flags.
const soap::InterfaceInfo IMDFe{"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", wsmdfe::kRows};

// Registers the interface first and its types second, both while the unit's scope is open; a
// second call before any finalisation only raises the count.
void WSMDFeInitialization() {
  // The post-increment tests the old value. For example, the first call sees 0, leaves 1 and
  // registers; a second call sees 1, leaves 2 and returns, so the registry holds one copy of each
  // entry.
  if (wsmdfe::loadCount++ != 0) return;
  // The name given here is the one WSMDFeFinalization hands to unregisterUnit, and the scope lasts
  // until this function returns, so it covers both registration calls below.
  soap::UnitScope scope(kWSMDFeUnit);
  // Default namespace, utf-8 and the last flag true, as in the units whose headers call them
  // document/literal. The action is SOAP_DEFAULT_NAMESPACE joined at compile time with IMDFe/ and
  // %operationName%, which stands for each operation's name, e.g. IMDFe/BuscarMDFes after the
  // namespace.
  soap::registerService({&IMDFe, soap::ns::Default, "utf-8", SOAP_DEFAULT_NAMESPACE "IMDFe/%operationName%", true});
  // Called after the service so that the interface is in place before the contract types its rows
  // name; the order within the list is kept by registerTypes1 itself.
  wsmdfe::registerTypes1();
}

// Undoes one WSMDFeInitialization; calls must pair with initialisations for the unit to unregister
// at the right time.
void WSMDFeFinalization() {
  // Returns at zero so an unmatched call does nothing. Otherwise it decrements and goes on only
  // when the count reaches zero, e.g. from 2 it stops at 1 and keeps every registration.
  if (wsmdfe::loadCount == 0 || --wsmdfe::loadCount != 0) return;
  // Uses the same unit name the scope in WSMDFeInitialization was opened with.
  soap::unregisterUnit(kWSMDFeUnit);
}

}  // namespace transport

#include "services/transport/WSNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/DominioEnumeradoresNFe.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradoresNFe.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorICMS.h"
#include "services/transport/contract/EmbarcadorISS.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorNFeNFe.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/EmbarcadorProdutos.h"
#include "services/transport/contract/MessageNFe.h"
#include "services/transport/contract/ObjetosDeValorEnumerador.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFe.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/SerializationArrays.h"
#include "services/transport/contract/WebServiceCarga.h"
#include "services/transport/contract/WebServiceNFeNFe.h"
#include "services/transport/contract/WebServicePedido.h"
#include "services/transport/contract/ZOZWebService.h"
#include "services/transport/contract/ZOZWebServiceNFe.h"
#include "services/transport/FiscalRegistration.h"
#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace transport {

namespace wsnfe {

namespace Arrays = ::transport::SerializationArrays;
namespace DominioEnumeradores = ::transport::Dominio::Enumeradores;
namespace DominioObjetosDeValor = ::transport::Dominio::ObjetosDeValor;
namespace EmbarcadorCarga = ::transport::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace EmbarcadorEnumeradores = ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace EmbarcadorFilial = ::transport::Dominio::ObjetosDeValor::Embarcador::Filial;
namespace EmbarcadorFinanceiro = ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro;
namespace EmbarcadorFrete = ::transport::Dominio::ObjetosDeValor::Embarcador::Frete;
namespace EmbarcadorFrota = ::transport::Dominio::ObjetosDeValor::Embarcador::Frota;
namespace EmbarcadorICMS = ::transport::Dominio::ObjetosDeValor::Embarcador::ICMS;
namespace EmbarcadorISS = ::transport::Dominio::ObjetosDeValor::Embarcador::ISS;
namespace EmbarcadorLocalidade = ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade;
namespace EmbarcadorNFe = ::transport::Dominio::ObjetosDeValor::Embarcador::NFe;
namespace EmbarcadorPedido = ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido;
namespace EmbarcadorPessoas = ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace EmbarcadorProdutos = ::transport::Dominio::ObjetosDeValor::Embarcador::Produtos;
namespace Msg = ::transport::Message;
namespace ObjetosDeValorEnumerador = ::transport::Dominio::ObjetosDeValor::Enumerador;
namespace ObjetosDeValorMDFe = ::transport::Dominio::ObjetosDeValor::MDFe;
namespace ObjetosDeValorWebService = ::transport::Dominio::ObjetosDeValor::WebService;
namespace WebServiceCarga = ::transport::Dominio::ObjetosDeValor::WebService::Carga;
namespace WebServiceNFe = ::transport::Dominio::ObjetosDeValor::WebService::NFe;
namespace WebServicePedido = ::transport::Dominio::ObjetosDeValor::WebService::Pedido;
namespace ZOZWebService = ::transport::ZOZ::WebService;

constexpr const char* kArraysNs = soap::ns::SerializationArrays;
constexpr const char* kMessageNs = soap::ns::Message;

// Operations in declaration order; a parameter with a record carries it.
constexpr soap::OpRow kRows[] = {
    soap::op("BuscarNotasFiscaisVinculadas", soap::type<ZOZWebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>, "BuscarNotasFiscaisVinculadasResult", 5),
    soap::in("protocoloCarga", soap::type<std::int32_t>),
    soap::in("protocoloPedido", soap::type<std::int32_t>),
    soap::in("chaveCTe", soap::type<QString>, soap::info(4)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarNotasFiscaisVinculadasResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarStreamImagemCanhoto", soap::type<ZOZWebService::RetornoOfstring2*>, "EnviarStreamImagemCanhotoResult", 5),
    soap::in("imagem", &Msg::StreamBody, soap::info(0, kMessageNs)),
    soap::result("EnviarStreamImagemCanhotoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarImagemCanhotoLeituraOCR", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnviarImagemCanhotoLeituraOCRResult", 5),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(4)),
    soap::result("EnviarImagemCanhotoLeituraOCRResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarImagemCanhoto", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnviarImagemCanhotoResult", 5),
    soap::in("latitude", soap::type<QString>, soap::info(4)),
    soap::in("longitude", soap::type<QString>, soap::info(4)),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("canhoto", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(4)),
    soap::in("dataEntregaNotaCliente", soap::type<soap::TXSDateTime*>, soap::info(4)),
    soap::in("chaveNFe", soap::type<QString>, soap::info(4)),
    soap::in("numeroNota", soap::type<std::int32_t>),
    soap::in("serieNota", soap::type<std::int32_t>),
    soap::in("cnpjCpfEmissor", soap::type<QString>, soap::info(4)),
    soap::result("EnviarImagemCanhotoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarCargasAguardandoNotasFiscais", soap::type<ZOZWebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>, "BuscarCargasAguardandoNotasFiscaisResult", 5),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::in("codigoTipoOperacao", soap::type<QString>, soap::info(4)),
    soap::result("BuscarCargasAguardandoNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ConfirmarRecebimentoCargaAguardandoNotasFiscais", soap::type<ZOZWebService::RetornoOfboolean2*>, "ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::result("ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarArquivoXMLNFe", soap::type<ZOZWebService::RetornoOfstring2*>, "EnviarArquivoXMLNFeResult", 5),
    soap::in("arquivo", &Msg::StreamBody, soap::info(0, kMessageNs)),
    soap::result("EnviarArquivoXMLNFeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("IntegrarNotasFiscais", soap::type<ZOZWebService::RetornoOfboolean2*>, "IntegrarNotasFiscaisResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("TokensXMLNotasFiscais", soap::type<EmbarcadorNFe::ArrayOfTokenNF>, soap::info(4, EmbarcadorNFe::kNs).items("TokenNF")),
    soap::result("IntegrarNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("IntegrarNotasFiscaisComAverbacaoeValePedagio", soap::type<ZOZWebService::RetornoOfboolean2*>, "IntegrarNotasFiscaisComAverbacaoeValePedagioResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("TokensXMLNotasFiscais", soap::type<EmbarcadorNFe::ArrayOfTokenNF>, soap::info(4, EmbarcadorNFe::kNs).items("TokenNF")),
    soap::in("Averbacao", soap::type<EmbarcadorCarga::Averbacao2*>, soap::info(4, EmbarcadorCarga::kNs)),
    soap::in("ValePedagio", soap::type<ObjetosDeValorMDFe::ValePedagio2*>, soap::info(4, ObjetosDeValorMDFe::kNs)),
    soap::result("IntegrarNotasFiscaisComAverbacaoeValePedagioResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("IntegrarNotaFiscal", soap::type<ZOZWebService::RetornoOfint2*>, "IntegrarNotaFiscalResult", 5),
    soap::in("tokenXML", soap::type<EmbarcadorNFe::TokenNF2*>, soap::info(4, EmbarcadorNFe::kNs)),
    soap::result("IntegrarNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("InformarCancelamentoNotaFiscal", soap::type<ZOZWebService::RetornoOfboolean2*>, "InformarCancelamentoNotaFiscalResult", 5),
    soap::in("protocoloNFe", soap::type<std::int32_t>),
    soap::result("InformarCancelamentoNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("IntegrarNotaFiscalPorPedido", soap::type<ZOZWebService::RetornoOfboolean2*>, "IntegrarNotaFiscalPorPedidoResult", 5),
    soap::in("Pedido", soap::type<WebServiceCarga::Pedido7*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("TokenXMLNotaFiscal", soap::type<EmbarcadorNFe::TokenNF2*>, soap::info(4, EmbarcadorNFe::kNs)),
    soap::result("IntegrarNotaFiscalPorPedidoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("SolicitarNotasFiscais", soap::type<ZOZWebService::RetornoOfboolean2*>, "SolicitarNotasFiscaisResult", 5),
    soap::in("protocoloCarga", soap::type<std::int32_t>),
    soap::result("SolicitarNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarCanhotosAvulsos", soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2*>, "BuscarCanhotosAvulsosResult", 5),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarCanhotosAvulsosResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", soap::type<ZOZWebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>, "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", 5),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", soap::type<ZOZWebService::RetornoOfboolean2*>, "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", 5),
    soap::in("protocoloNFe", soap::type<std::int32_t>),
    soap::result("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ExcluirNotaFiscalPorChave", soap::type<ZOZWebService::RetornoOfboolean2*>, "ExcluirNotaFiscalPorChaveResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("chaveNFe", soap::type<QString>, soap::info(4)),
    soap::result("ExcluirNotaFiscalPorChaveResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ExcluirNotaFiscal", soap::type<ZOZWebService::RetornoOfboolean2*>, "ExcluirNotaFiscalResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("protocoloNotaFiscal", soap::type<std::int32_t>),
    soap::result("ExcluirNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("RemoverNotaFiscal", soap::type<ZOZWebService::RetornoOfboolean2*>, "RemoverNotaFiscalResult", 5),
    soap::in("notaFiscal", soap::type<WebServiceCarga::NotaFiscal4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::result("RemoverNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("InformarNotasFiscaisPorNumeroControle", soap::type<ZOZWebService::RetornoOfboolean2*>, "InformarNotasFiscaisPorNumeroControleResult", 5),
    soap::in("notasFiscais", soap::type<EmbarcadorNFe::ArrayOfNotaFiscal2>, soap::info(4, EmbarcadorNFe::kNs).items("NotaFiscal")),
    soap::in("NumeroControle", soap::type<QString>, soap::info(4)),
    soap::result("InformarNotasFiscaisPorNumeroControleResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("InformarDadosContabeisNotaFiscal", soap::type<ZOZWebService::RetornoOfboolean2*>, "InformarDadosContabeisNotaFiscalResult", 5),
    soap::in("notasFiscais", soap::type<EmbarcadorNFe::ArrayOfNotaFiscal2>, soap::info(4, EmbarcadorNFe::kNs).items("NotaFiscal")),
    soap::result("InformarDadosContabeisNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("IntegrarDadosNotasFiscais", soap::type<ZOZWebService::RetornoOfboolean2*>, "IntegrarDadosNotasFiscaisResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("notasFiscais", soap::type<EmbarcadorNFe::ArrayOfNotaFiscal2>, soap::info(4, EmbarcadorNFe::kNs).items("NotaFiscal")),
    soap::result("IntegrarDadosNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarStreamImagemOcorrencia", soap::type<ZOZWebService::RetornoOfstring2*>, "EnviarStreamImagemOcorrenciaResult", 5),
    soap::in("imagem", &Msg::StreamBody, soap::info(0, kMessageNs)),
    soap::result("EnviarStreamImagemOcorrenciaResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarDigitalizacaoCanhoto", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnviarDigitalizacaoCanhotoResult", 5),
    soap::in("canhotoIntegracao", soap::type<EmbarcadorNFe::Canhoto2*>, soap::info(4, EmbarcadorNFe::kNs)),
    soap::result("EnviarDigitalizacaoCanhotoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarImagemOcorrencia", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnviarImagemOcorrenciaResult", 5),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("ocorrencia", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(4)),
    soap::result("EnviarImagemOcorrenciaResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarCanhotosNotasFiscaisDigitalizados", soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2*>, "BuscarCanhotosNotasFiscaisDigitalizadosResult", 5),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarCanhotosNotasFiscaisDigitalizadosResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", soap::type<ZOZWebService::RetornoOfboolean2*>, "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", 5),
    soap::in("protocolo", soap::type<std::int32_t>),
    soap::result("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarCanhoto", soap::type<ZOZWebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>, "BuscarCanhotoResult", 5),
    soap::in("protocolo", soap::type<std::int32_t>),
    soap::result("BuscarCanhotoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarCanhotoPorChaveNFe", soap::type<ZOZWebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>, "BuscarCanhotoPorChaveNFeResult", 5),
    soap::in("chaveNFe", soap::type<QString>, soap::info(4)),
    soap::result("BuscarCanhotoPorChaveNFeResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("SolicitarCancelamentoDoPedido", soap::type<ZOZWebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*>, "SolicitarCancelamentoDoPedidoResult", 5),
    soap::in("protocoloIntegracaoPedido", soap::type<std::int32_t>),
    soap::in("motivoDoCancelamento", soap::type<QString>, soap::info(4)),
    soap::result("SolicitarCancelamentoDoPedidoResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnvioNFeColeta", soap::type<ZOZWebService::RetornoOfboolean2*>, "EnvioNFeColetaResult", 5),
    soap::in("numeroOS", soap::type<QString>, soap::info(4)),
    soap::in("numeroContainer", soap::type<QString>, soap::info(4)),
    soap::in("taraContainer", soap::type<soap::TXSDecimal*>),
    soap::in("listaLacres", soap::type<Arrays::ArrayOfstring>, soap::info(4, kArraysNs).items("string")),
    soap::in("listaChaves", soap::type<Arrays::ArrayOfstring>, soap::info(4, kArraysNs).items("string")),
    soap::result("EnvioNFeColetaResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("BuscarNotasPorNumeroCarga", soap::type<ZOZWebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*>, "BuscarNotasPorNumeroCargaResult", 5),
    soap::in("numerosCarga", soap::type<Arrays::ArrayOfstring>, soap::info(4, kArraysNs).items("string")),
    soap::in("dataCriacaoCargaInicial", soap::type<QString>, soap::info(4)),
    soap::in("dataCriacaoCargaFinal", soap::type<QString>, soap::info(4)),
    soap::in("codigoIntegracaoFilial", soap::type<QString>, soap::info(4)),
    soap::in("destinatario", soap::type<QString>, soap::info(4)),
    soap::in("codigoTipoOperacao", soap::type<QString>, soap::info(4)),
    soap::result("BuscarNotasPorNumeroCargaResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("EnviarXMLNotaFiscal", soap::type<ZOZWebService::RetornoOfstring2*>, "EnviarXMLNotaFiscalResult", 5),
    soap::in("arquivo", &Msg::StreamBody, soap::info(0, kMessageNs)),
    soap::result("EnviarXMLNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
    soap::op("VincularNotaFiscal", soap::type<ZOZWebService::RetornoOfboolean2*>, "VincularNotaFiscalResult", 5),
    soap::in("protocolo", soap::type<WebServiceCarga::Protocolos4*>, soap::info(4, WebServiceCarga::kNs)),
    soap::in("listaNotasFiscaisChaves", soap::type<EmbarcadorNFe::ArrayOfNotaFiscalChave>, soap::info(4, EmbarcadorNFe::kNs).items("NotaFiscalChave")),
    soap::result("VincularNotaFiscalResult", soap::info(4, ZOZWebService::kNs)),
};

int loadCount = 0;

// The enumerations, the unit's own records, pages and envelopes, and the first
// shared records.
void registerTypes1() {
  registerByXmlName({
      soap::type<DominioEnumeradores::TipoCompraValePedagio>,
      soap::type<EmbarcadorEnumeradores::StatusNfe>,
      soap::type<EmbarcadorEnumeradores::TipoNotaFiscalIntegrada>,
      soap::type<DominioEnumeradores::FormaAverbacaoCTE>,
      soap::type<DominioEnumeradores::TipoDocumentoAverbacao>,
      soap::type<DominioEnumeradores::TipoPagamento>,
      soap::type<DominioEnumeradores::TipoPessoa>,
      soap::type<DominioEnumeradores::TipoPropostaFeeder>,
      soap::type<DominioEnumeradores::TipoProprietarioVeiculo>,
      soap::type<DominioEnumeradores::TipoTomador>,
      soap::type<DominioEnumeradores::UnidadeMedida2>,
      soap::type<EmbarcadorEnumeradores::ClassificacaoNFe>,
      soap::type<EmbarcadorEnumeradores::DirecaoViagemMultimodal>,
      soap::type<EmbarcadorEnumeradores::Escolaridade>,
      soap::type<EmbarcadorEnumeradores::EstadoCivil>,
      soap::type<EmbarcadorEnumeradores::IndicadorIE>,
      soap::type<EmbarcadorEnumeradores::ModalPropostaMultimodal>,
      soap::type<EmbarcadorEnumeradores::ModalidadePagamentoFrete>,
      soap::type<EmbarcadorEnumeradores::ModoCompraValePedagioTarget>,
      soap::type<EmbarcadorEnumeradores::ParametroRateioFormula>,
      soap::type<EmbarcadorEnumeradores::RegimeTributario>,
      soap::type<EmbarcadorEnumeradores::RetornoSolicitacaoCancelamento>,
      soap::type<EmbarcadorEnumeradores::SituacaoCanhoto>,
      soap::type<EmbarcadorEnumeradores::SituacaoDigitalizacaoCanhoto>,
      soap::type<EmbarcadorEnumeradores::SituacaoFilial>,
      soap::type<EmbarcadorEnumeradores::SituacaoNFeSefaz>,
      soap::type<EmbarcadorEnumeradores::TipoCanhoto>,
      soap::type<EmbarcadorEnumeradores::TipoCarroceria>,
      soap::type<EmbarcadorEnumeradores::TipoCobrancaMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoComponenteFrete>,
      soap::type<EmbarcadorEnumeradores::TipoContaBanco>,
      soap::type<EmbarcadorEnumeradores::TipoEmbarcacao>,
      soap::type<EmbarcadorEnumeradores::TipoEmissaoCTeDocumentos>,
      soap::type<EmbarcadorEnumeradores::TipoFavorecidoCIOT>,
      soap::type<EmbarcadorEnumeradores::TipoFilial>,
      soap::type<EmbarcadorEnumeradores::TipoInclusaoPedagioBaseCalculoICMS>,
      soap::type<EmbarcadorEnumeradores::TipoModeloVeicularCarga>,
      soap::type<EmbarcadorEnumeradores::TipoMotorista>,
      soap::type<EmbarcadorEnumeradores::TipoOperacaoNotaFiscal>,
      soap::type<EmbarcadorEnumeradores::TipoPagamentoCIOT>,
      soap::type<EmbarcadorEnumeradores::TipoParentesco>,
      soap::type<EmbarcadorEnumeradores::TipoPropostaMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoPropriedadeContainer>,
      soap::type<EmbarcadorEnumeradores::TipoPropriedadeVeiculo>,
      soap::type<EmbarcadorEnumeradores::TipoRodado>,
      soap::type<EmbarcadorEnumeradores::TipoServicoCarga>,
      soap::type<EmbarcadorEnumeradores::TipoServicoMultimodal>,
      soap::type<EmbarcadorEnumeradores::TipoVeiculo>,
      soap::type<EmbarcadorEnumeradores::UsoMaterial>,
      soap::type<ObjetosDeValorEnumerador::OrgaoEmissorRG>,
      soap::type<EmbarcadorNFe::TokenNF2*>,
      soap::type<EmbarcadorNFe::TokenNF*>,
      soap::type<EmbarcadorNFe::NotaFiscalChave2*>,
      soap::type<EmbarcadorNFe::NotaFiscalChave*>,
      soap::type<ObjetosDeValorMDFe::ValePedagio2*>,
      soap::type<ObjetosDeValorMDFe::ValePedagio*>,
      soap::type<EmbarcadorNFe::CanhotoNotaFiscal2*>,
      soap::type<EmbarcadorNFe::CanhotoNotaFiscal*>,
      soap::type<EmbarcadorNFe::CanhotoAvulso2*>,
      soap::type<EmbarcadorNFe::CanhotoAvulso*>,
      soap::type<WebServiceNFe::DadosNotaFiscal2*>,
      soap::type<WebServiceNFe::DadosNotaFiscal*>,
      soap::type<ZOZWebService::PaginacaoOfNotaFiscal6G1AQy_Sx2*>,
      soap::type<ZOZWebService::PaginacaoOfNotaFiscal6G1AQy_Sx*>,
      soap::type<ZOZWebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>,
      soap::type<ZOZWebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx*>,
      soap::type<ZOZWebService::PaginacaoOfCanhoto6G1AQy_Sx2*>,
      soap::type<ZOZWebService::PaginacaoOfCanhoto6G1AQy_Sx*>,
      soap::type<ZOZWebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx2*>,
      soap::type<ZOZWebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx*>,
      soap::type<ZOZWebService::PaginacaoOfDadosNotaFiscalgj5B5PAD2*>,
      soap::type<ZOZWebService::PaginacaoOfDadosNotaFiscalgj5B5PAD*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU*>,
      soap::type<ZOZWebService::PaginacaoOfProtocolosVQbIXuKl2*>,
      soap::type<ZOZWebService::PaginacaoOfProtocolosVQbIXuKl*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>,
      soap::type<ZOZWebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU*>,
      soap::type<ZOZWebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*>,
      soap::type<ZOZWebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX*>,
      soap::type<ZOZWebService::RetornoOfboolean2*>,
      soap::type<ZOZWebService::RetornoOfboolean*>,
      soap::type<ZOZWebService::RetornoOfint2*>,
      soap::type<ZOZWebService::RetornoOfint*>,
      soap::type<ZOZWebService::RetornoOfstring2*>,
      soap::type<ZOZWebService::RetornoOfstring*>,
      soap::type<WebServiceCarga::NotaFiscal4*>,
      soap::type<WebServiceCarga::NotaFiscal*>,
      soap::type<WebServiceCarga::Pedido7*>,
      soap::type<WebServiceCarga::Pedido3*>,
  });
}

// Shared records.
void registerTypes2() {
  registerByXmlName({
      soap::type<WebServiceCarga::Protocolos4*>,
      soap::type<WebServiceCarga::Protocolos2*>,
      soap::type<EmbarcadorCarga::Anexo2*>,
      soap::type<EmbarcadorCarga::Anexo*>,
      soap::type<EmbarcadorCarga::Averbacao2*>,
      soap::type<EmbarcadorCarga::Averbacao*>,
      soap::type<EmbarcadorCarga::CargaPedidoProduto2*>,
      soap::type<EmbarcadorCarga::CargaPedidoProduto*>,
      soap::type<EmbarcadorCarga::CentroCusto2*>,
      soap::type<EmbarcadorCarga::CentroCusto*>,
      soap::type<EmbarcadorCarga::Container2*>,
      soap::type<EmbarcadorCarga::Container*>,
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
      soap::type<EmbarcadorCarga::PropostaComercial2*>,
      soap::type<EmbarcadorCarga::PropostaComercial*>,
      soap::type<EmbarcadorCarga::Schedule2*>,
      soap::type<EmbarcadorCarga::Schedule*>,
      soap::type<EmbarcadorCarga::TerminalPorto2*>,
      soap::type<EmbarcadorCarga::TerminalPorto*>,
      soap::type<EmbarcadorCarga::TipoCargaEmbarcador2*>,
      soap::type<EmbarcadorCarga::TipoCargaEmbarcador*>,
      soap::type<EmbarcadorCarga::TipoContainer2*>,
      soap::type<EmbarcadorCarga::TipoContainer*>,
      soap::type<EmbarcadorCarga::TipoOperacao2*>,
      soap::type<EmbarcadorCarga::TipoOperacao*>,
      soap::type<EmbarcadorCarga::Transbordo2*>,
      soap::type<EmbarcadorCarga::Transbordo*>,
      soap::type<EmbarcadorCarga::UnidadeDeMedida2*>,
      soap::type<EmbarcadorCarga::UnidadeDeMedida*>,
      soap::type<EmbarcadorCarga::Viagem2*>,
      soap::type<EmbarcadorCarga::Viagem*>,
      soap::type<EmbarcadorNFe::Canhoto2*>,
      soap::type<EmbarcadorNFe::Canhoto*>,
      soap::type<EmbarcadorNFe::Lote2*>,
      soap::type<EmbarcadorNFe::Lote*>,
      soap::type<EmbarcadorNFe::NotaFiscal5*>,
      soap::type<EmbarcadorNFe::NotaFiscal2*>,
      soap::type<EmbarcadorNFe::NotaFiscalContabilizacao2*>,
      soap::type<EmbarcadorNFe::NotaFiscalContabilizacao*>,
      soap::type<EmbarcadorNFe::Volume2*>,
      soap::type<EmbarcadorNFe::Volume*>,
      soap::type<EmbarcadorPedido::FinalidadeProduto2*>,
      soap::type<EmbarcadorPedido::FinalidadeProduto*>,
      soap::type<EmbarcadorPedido::LinhaSeparacao2*>,
      soap::type<EmbarcadorPedido::LinhaSeparacao*>,
      soap::type<EmbarcadorPedido::MarcaProduto2*>,
      soap::type<EmbarcadorPedido::MarcaProduto*>,
      soap::type<EmbarcadorPedido::Produto3*>,
      soap::type<EmbarcadorPedido::Produto*>,
      soap::type<EmbarcadorPedido::ProdutoDivisaoCapacidade2*>,
      soap::type<EmbarcadorPedido::ProdutoDivisaoCapacidade*>,
      soap::type<EmbarcadorPedido::TipoEmbalagem2*>,
      soap::type<EmbarcadorPedido::TipoEmbalagem*>,
      soap::type<EmbarcadorProdutos::EnderecoProduto2*>,
      soap::type<EmbarcadorProdutos::EnderecoProduto*>,
      soap::type<EmbarcadorFilial::Filial4*>,
      soap::type<EmbarcadorFilial::Filial2*>,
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
  });
}

// The remaining shared records, the arrays and the stream type.
void registerTypes3() {
  registerByXmlName({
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
      soap::type<EmbarcadorFinanceiro::PlanoDeConta2*>,
      soap::type<EmbarcadorFinanceiro::PlanoDeConta*>,
      soap::type<EmbarcadorFrete::Componente2*>,
      soap::type<EmbarcadorFrete::Componente*>,
      soap::type<EmbarcadorFrete::ComponenteAdicional2*>,
      soap::type<EmbarcadorFrete::ComponenteAdicional*>,
      soap::type<EmbarcadorFrete::FreteValor2*>,
      soap::type<EmbarcadorFrete::FreteValor*>,
      soap::type<EmbarcadorICMS::ICMS2*>,
      soap::type<EmbarcadorICMS::ICMS*>,
      soap::type<EmbarcadorISS::ISS2*>,
      soap::type<EmbarcadorISS::ISS*>,
      soap::type<ObjetosDeValorWebService::MesoRegiao2*>,
      soap::type<ObjetosDeValorWebService::MesoRegiao*>,
      soap::type<WebServicePedido::Filiais2*>,
      soap::type<WebServicePedido::Filiais*>,
      soap::type<WebServicePedido::Organizacao2*>,
      soap::type<WebServicePedido::Organizacao*>,
      soap::type<EmbarcadorNFe::ArrayOfCanhoto>,
      soap::type<EmbarcadorNFe::ArrayOfCanhotoAvulso>,
      soap::type<EmbarcadorNFe::ArrayOfNotaFiscalChave>,
      soap::type<EmbarcadorNFe::ArrayOfTokenNF>,
      soap::type<WebServiceNFe::ArrayOfDadosNotaFiscal>,
      &Msg::StreamBody,
      soap::type<EmbarcadorCarga::ArrayOfAnexo>,
      soap::type<EmbarcadorCarga::ArrayOfCargaPedidoProduto>,
      soap::type<EmbarcadorCarga::ArrayOfContainer>,
      soap::type<EmbarcadorCarga::ArrayOfDivisaoCapacidadeModeloVeicular>,
      soap::type<EmbarcadorCarga::ArrayOfModeloVeicular>,
      soap::type<EmbarcadorCarga::ArrayOfMotorista2>,
      soap::type<EmbarcadorCarga::ArrayOfMotoristaContato>,
      soap::type<EmbarcadorCarga::ArrayOfSchedule>,
      soap::type<EmbarcadorCarga::ArrayOfTipoOperacao>,
      soap::type<EmbarcadorCarga::ArrayOfTransbordo>,
      soap::type<EmbarcadorFrete::ArrayOfComponenteAdicional>,
      soap::type<EmbarcadorFrota::ArrayOfEquipamento>,
      soap::type<EmbarcadorFrota::ArrayOfVeiculo2>,
      soap::type<EmbarcadorNFe::ArrayOfLote>,
      soap::type<EmbarcadorNFe::ArrayOfNotaFiscal2>,
      soap::type<EmbarcadorNFe::ArrayOfVolume>,
      soap::type<EmbarcadorPedido::ArrayOfProduto>,
      soap::type<EmbarcadorPedido::ArrayOfProdutoDivisaoCapacidade>,
      soap::type<EmbarcadorPessoas::ArrayOfDadosBancarios>,
      {soap::type<WebServiceCarga::ArrayOfNotaFiscal>, "ArrayOfNotaFiscal2"},
      soap::type<WebServiceCarga::ArrayOfProtocolos2>,
      soap::type<WebServicePedido::ArrayOfFiliais>,
      soap::type<WebServicePedido::ArrayOfOrganizacao>,
      soap::type<Arrays::ArrayOfstring>,
  });
}

}  // namespace wsnfe

const soap::InterfaceInfo INFe{"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", wsnfe::kRows};

void WSNFeInitialization() {
  if (wsnfe::loadCount++ != 0) return;
  soap::UnitScope scope(kWSNFeUnit);
  soap::registerService({&INFe, soap::ns::Default, "utf-8", SOAP_DEFAULT_NAMESPACE "INFe/%operationName%", true});
  wsnfe::registerTypes1();
  wsnfe::registerTypes2();
  wsnfe::registerTypes3();
}

void WSNFeFinalization() {
  if (wsnfe::loadCount == 0 || --wsnfe::loadCount != 0) return;
  soap::unregisterUnit(kWSNFeUnit);
}

}  // namespace transport

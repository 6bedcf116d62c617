// The operation rows, then the unit's registration of the interface and the
// invoice contract's types in runs through registerByXmlName.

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

namespace serializationArrays = ::transport::SerializationArrays;
namespace dominioEnumeradores = ::transport::Dominio::Enumeradores;
namespace dominioObjetosDeValor = ::transport::Dominio::ObjetosDeValor;
namespace embarcadorCarga = ::transport::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace embarcadorEnumeradores = ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace embarcadorFilial = ::transport::Dominio::ObjetosDeValor::Embarcador::Filial;
namespace embarcadorFinanceiro = ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro;
namespace embarcadorFrete = ::transport::Dominio::ObjetosDeValor::Embarcador::Frete;
namespace embarcadorFrota = ::transport::Dominio::ObjetosDeValor::Embarcador::Frota;
namespace embarcadorICMS = ::transport::Dominio::ObjetosDeValor::Embarcador::ICMS;
namespace embarcadorISS = ::transport::Dominio::ObjetosDeValor::Embarcador::ISS;
namespace embarcadorLocalidade = ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade;
namespace embarcadorNFe = ::transport::Dominio::ObjetosDeValor::Embarcador::NFe;
namespace embarcadorPedido = ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido;
namespace embarcadorPessoas = ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace embarcadorProdutos = ::transport::Dominio::ObjetosDeValor::Embarcador::Produtos;
namespace message = ::transport::Message;
namespace objetosDeValorEnumerador = ::transport::Dominio::ObjetosDeValor::Enumerador;
namespace objetosDeValorMDFe = ::transport::Dominio::ObjetosDeValor::MDFe;
namespace objetosDeValorWebService = ::transport::Dominio::ObjetosDeValor::WebService;
namespace webServiceCarga = ::transport::Dominio::ObjetosDeValor::WebService::Carga;
namespace webServiceNFe = ::transport::Dominio::ObjetosDeValor::WebService::NFe;
namespace webServicePedido = ::transport::Dominio::ObjetosDeValor::WebService::Pedido;
namespace zoz = ::transport::ZOZ::WebService;

// Alias for the serialization-arrays namespace constant. In kRows it is used only for the
// ArrayOfstring parameters: listaLacres and listaChaves of EnvioNFeColeta, and numerosCarga of
// BuscarNotasPorNumeroCarga. Each of these also names its repeated element "string" through
// items(). Records and envelopes in kRows take the kNs constant of their own contract namespace
// instead. Parameters typed QString carry info without a namespace, and those typed std::int32_t
// or soap::TXSDecimal* carry no info at all.
constexpr const char* kArraysNs = soap::ns::SerializationArrays;
// Alias for the message namespace, used only by the four stream parameters in kRows: imagem of
// EnviarStreamImagemCanhoto and EnviarStreamImagemOcorrencia, and arquivo of EnviarArquivoXMLNFe
// and EnviarXMLNotaFiscal. These are the only parameters passed as &message::StreamBody rather
// than through soap::type. They are also the only ones marked Required instead of Nillable, and
// each is the sole input of its operation.
constexpr const char* kMessageNs = soap::ns::Message;

// Operations in declaration order; a parameter with a record carries it.
constexpr soap::OpRow kRows[] = {
    soap::op("BuscarNotasFiscaisVinculadas", soap::type<zoz::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>, "BuscarNotasFiscaisVinculadasResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloCarga", soap::type<std::int32_t>),
    soap::in("protocoloPedido", soap::type<std::int32_t>),
    soap::in("chaveCTe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarNotasFiscaisVinculadasResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarStreamImagemCanhoto", soap::type<zoz::RetornoOfstring2*>, "EnviarStreamImagemCanhotoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("imagem", &message::StreamBody, soap::info(soap::opt::Required, kMessageNs)),
    soap::result("EnviarStreamImagemCanhotoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarImagemCanhotoLeituraOCR", soap::type<zoz::RetornoOfboolean2*>, "EnviarImagemCanhotoLeituraOCRResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("EnviarImagemCanhotoLeituraOCRResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarImagemCanhoto", soap::type<zoz::RetornoOfboolean2*>, "EnviarImagemCanhotoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("latitude", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("longitude", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("canhoto", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("dataEntregaNotaCliente", soap::type<soap::TXSDateTime*>, soap::info(soap::opt::Nillable)),
    soap::in("chaveNFe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("numeroNota", soap::type<std::int32_t>),
    soap::in("serieNota", soap::type<std::int32_t>),
    soap::in("cnpjCpfEmissor", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("EnviarImagemCanhotoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarCargasAguardandoNotasFiscais", soap::type<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>, "BuscarCargasAguardandoNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::in("codigoTipoOperacao", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("BuscarCargasAguardandoNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ConfirmarRecebimentoCargaAguardandoNotasFiscais", soap::type<zoz::RetornoOfboolean2*>, "ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::result("ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarArquivoXMLNFe", soap::type<zoz::RetornoOfstring2*>, "EnviarArquivoXMLNFeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("arquivo", &message::StreamBody, soap::info(soap::opt::Required, kMessageNs)),
    soap::result("EnviarArquivoXMLNFeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("IntegrarNotasFiscais", soap::type<zoz::RetornoOfboolean2*>, "IntegrarNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("TokensXMLNotasFiscais", soap::type<embarcadorNFe::ArrayOfTokenNF>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("TokenNF")),
    soap::result("IntegrarNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("IntegrarNotasFiscaisComAverbacaoeValePedagio", soap::type<zoz::RetornoOfboolean2*>, "IntegrarNotasFiscaisComAverbacaoeValePedagioResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("TokensXMLNotasFiscais", soap::type<embarcadorNFe::ArrayOfTokenNF>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("TokenNF")),
    soap::in("Averbacao", soap::type<embarcadorCarga::Averbacao2*>, soap::info(soap::opt::Nillable, embarcadorCarga::kNs)),
    soap::in("ValePedagio", soap::type<objetosDeValorMDFe::ValePedagio2*>, soap::info(soap::opt::Nillable, objetosDeValorMDFe::kNs)),
    soap::result("IntegrarNotasFiscaisComAverbacaoeValePedagioResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("IntegrarNotaFiscal", soap::type<zoz::RetornoOfint2*>, "IntegrarNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("tokenXML", soap::type<embarcadorNFe::TokenNF2*>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs)),
    soap::result("IntegrarNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("InformarCancelamentoNotaFiscal", soap::type<zoz::RetornoOfboolean2*>, "InformarCancelamentoNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloNFe", soap::type<std::int32_t>),
    soap::result("InformarCancelamentoNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("IntegrarNotaFiscalPorPedido", soap::type<zoz::RetornoOfboolean2*>, "IntegrarNotaFiscalPorPedidoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("Pedido", soap::type<webServiceCarga::Pedido7*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("TokenXMLNotaFiscal", soap::type<embarcadorNFe::TokenNF2*>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs)),
    soap::result("IntegrarNotaFiscalPorPedidoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("SolicitarNotasFiscais", soap::type<zoz::RetornoOfboolean2*>, "SolicitarNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloCarga", soap::type<std::int32_t>),
    soap::result("SolicitarNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarCanhotosAvulsos", soap::type<zoz::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2*>, "BuscarCanhotosAvulsosResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloIntegracaoCarga", soap::type<std::int32_t>),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarCanhotosAvulsosResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", soap::type<zoz::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>, "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", soap::type<zoz::RetornoOfboolean2*>, "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloNFe", soap::type<std::int32_t>),
    soap::result("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ExcluirNotaFiscalPorChave", soap::type<zoz::RetornoOfboolean2*>, "ExcluirNotaFiscalPorChaveResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("chaveNFe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("ExcluirNotaFiscalPorChaveResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ExcluirNotaFiscal", soap::type<zoz::RetornoOfboolean2*>, "ExcluirNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("protocoloNotaFiscal", soap::type<std::int32_t>),
    soap::result("ExcluirNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("RemoverNotaFiscal", soap::type<zoz::RetornoOfboolean2*>, "RemoverNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("notaFiscal", soap::type<webServiceCarga::NotaFiscal4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::result("RemoverNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("InformarNotasFiscaisPorNumeroControle", soap::type<zoz::RetornoOfboolean2*>, "InformarNotasFiscaisPorNumeroControleResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("notasFiscais", soap::type<embarcadorNFe::ArrayOfNotaFiscal2>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("NotaFiscal")),
    soap::in("NumeroControle", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("InformarNotasFiscaisPorNumeroControleResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("InformarDadosContabeisNotaFiscal", soap::type<zoz::RetornoOfboolean2*>, "InformarDadosContabeisNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("notasFiscais", soap::type<embarcadorNFe::ArrayOfNotaFiscal2>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("NotaFiscal")),
    soap::result("InformarDadosContabeisNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("IntegrarDadosNotasFiscais", soap::type<zoz::RetornoOfboolean2*>, "IntegrarDadosNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("notasFiscais", soap::type<embarcadorNFe::ArrayOfNotaFiscal2>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("NotaFiscal")),
    soap::result("IntegrarDadosNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarStreamImagemOcorrencia", soap::type<zoz::RetornoOfstring2*>, "EnviarStreamImagemOcorrenciaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("imagem", &message::StreamBody, soap::info(soap::opt::Required, kMessageNs)),
    soap::result("EnviarStreamImagemOcorrenciaResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarDigitalizacaoCanhoto", soap::type<zoz::RetornoOfboolean2*>, "EnviarDigitalizacaoCanhotoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("canhotoIntegracao", soap::type<embarcadorNFe::Canhoto2*>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs)),
    soap::result("EnviarDigitalizacaoCanhotoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarImagemOcorrencia", soap::type<zoz::RetornoOfboolean2*>, "EnviarImagemOcorrenciaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("usuario", soap::type<std::int32_t>),
    soap::in("ocorrencia", soap::type<std::int32_t>),
    soap::in("tokenImagem", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("EnviarImagemOcorrenciaResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarCanhotosNotasFiscaisDigitalizados", soap::type<zoz::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2*>, "BuscarCanhotosNotasFiscaisDigitalizadosResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("inicio", soap::type<std::int32_t>),
    soap::in("limite", soap::type<std::int32_t>),
    soap::result("BuscarCanhotosNotasFiscaisDigitalizadosResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", soap::type<zoz::RetornoOfboolean2*>, "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<std::int32_t>),
    soap::result("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarCanhoto", soap::type<zoz::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>, "BuscarCanhotoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<std::int32_t>),
    soap::result("BuscarCanhotoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarCanhotoPorChaveNFe", soap::type<zoz::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>, "BuscarCanhotoPorChaveNFeResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("chaveNFe", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("BuscarCanhotoPorChaveNFeResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("SolicitarCancelamentoDoPedido", soap::type<zoz::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*>, "SolicitarCancelamentoDoPedidoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocoloIntegracaoPedido", soap::type<std::int32_t>),
    soap::in("motivoDoCancelamento", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("SolicitarCancelamentoDoPedidoResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnvioNFeColeta", soap::type<zoz::RetornoOfboolean2*>, "EnvioNFeColetaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("numeroOS", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("numeroContainer", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("taraContainer", soap::type<soap::TXSDecimal*>),
    soap::in("listaLacres", soap::type<serializationArrays::ArrayOfstring>, soap::info(soap::opt::Nillable, kArraysNs).items("string")),
    soap::in("listaChaves", soap::type<serializationArrays::ArrayOfstring>, soap::info(soap::opt::Nillable, kArraysNs).items("string")),
    soap::result("EnvioNFeColetaResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("BuscarNotasPorNumeroCarga", soap::type<zoz::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*>, "BuscarNotasPorNumeroCargaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("numerosCarga", soap::type<serializationArrays::ArrayOfstring>, soap::info(soap::opt::Nillable, kArraysNs).items("string")),
    soap::in("dataCriacaoCargaInicial", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("dataCriacaoCargaFinal", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("codigoIntegracaoFilial", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("destinatario", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::in("codigoTipoOperacao", soap::type<QString>, soap::info(soap::opt::Nillable)),
    soap::result("BuscarNotasPorNumeroCargaResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("EnviarXMLNotaFiscal", soap::type<zoz::RetornoOfstring2*>, "EnviarXMLNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("arquivo", &message::StreamBody, soap::info(soap::opt::Required, kMessageNs)),
    soap::result("EnviarXMLNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
    soap::op("VincularNotaFiscal", soap::type<zoz::RetornoOfboolean2*>, "VincularNotaFiscalResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("protocolo", soap::type<webServiceCarga::Protocolos4*>, soap::info(soap::opt::Nillable, webServiceCarga::kNs)),
    soap::in("listaNotasFiscaisChaves", soap::type<embarcadorNFe::ArrayOfNotaFiscalChave>, soap::info(soap::opt::Nillable, embarcadorNFe::kNs).items("NotaFiscalChave")),
    soap::result("VincularNotaFiscalResult", soap::info(soap::opt::Nillable, zoz::kNs)),
};

// Reference count shared by WSNFeInitialization and WSNFeFinalization. It holds how many
// initialisations are still unmatched by a finalisation, and this file's registrations exist only
// while it is above zero. As a namespace-scope int it is zero before either function can run, so
// the first initialisation always does the work. Example: init, init, fini leaves it at 1 and the
// registrations stay; one more fini brings it to 0 and removes them.
int loadCount = 0;

// The enumerations, the unit's own records, pages and envelopes, and the first
// shared records.
void registerTypes1() {
  // First of three batches handed to registerByXmlName. Enumerations are listed by value, while
  // records and envelopes are listed by pointer in adjacent pairs, with the variant carrying the
  // higher numeric suffix first (TokenNF2* then TokenNF*, Pedido7* then Pedido3*). Every envelope
  // type that kRows names as an operation result, the RetornoOf... types ending in 2, is in this
  // batch. So are the page types those envelopes wrap and the parameter records TokenNF2,
  // ValePedagio2, NotaFiscal4 and Pedido7.
  registerByXmlName({
      soap::type<dominioEnumeradores::TipoCompraValePedagio>,
      soap::type<embarcadorEnumeradores::StatusNfe>,
      soap::type<embarcadorEnumeradores::TipoNotaFiscalIntegrada>,
      soap::type<dominioEnumeradores::FormaAverbacaoCTE>,
      soap::type<dominioEnumeradores::TipoDocumentoAverbacao>,
      soap::type<dominioEnumeradores::TipoPagamento>,
      soap::type<dominioEnumeradores::TipoPessoa>,
      soap::type<dominioEnumeradores::TipoPropostaFeeder>,
      soap::type<dominioEnumeradores::TipoProprietarioVeiculo>,
      soap::type<dominioEnumeradores::TipoTomador>,
      soap::type<dominioEnumeradores::UnidadeMedida2>,
      soap::type<embarcadorEnumeradores::ClassificacaoNFe>,
      soap::type<embarcadorEnumeradores::DirecaoViagemMultimodal>,
      soap::type<embarcadorEnumeradores::Escolaridade>,
      soap::type<embarcadorEnumeradores::EstadoCivil>,
      soap::type<embarcadorEnumeradores::IndicadorIE>,
      soap::type<embarcadorEnumeradores::ModalPropostaMultimodal>,
      soap::type<embarcadorEnumeradores::ModalidadePagamentoFrete>,
      soap::type<embarcadorEnumeradores::ModoCompraValePedagioTarget>,
      soap::type<embarcadorEnumeradores::ParametroRateioFormula>,
      soap::type<embarcadorEnumeradores::RegimeTributario>,
      soap::type<embarcadorEnumeradores::RetornoSolicitacaoCancelamento>,
      soap::type<embarcadorEnumeradores::SituacaoCanhoto>,
      soap::type<embarcadorEnumeradores::SituacaoDigitalizacaoCanhoto>,
      soap::type<embarcadorEnumeradores::SituacaoFilial>,
      soap::type<embarcadorEnumeradores::SituacaoNFeSefaz>,
      soap::type<embarcadorEnumeradores::TipoCanhoto>,
      soap::type<embarcadorEnumeradores::TipoCarroceria>,
      soap::type<embarcadorEnumeradores::TipoCobrancaMultimodal>,
      soap::type<embarcadorEnumeradores::TipoComponenteFrete>,
      soap::type<embarcadorEnumeradores::TipoContaBanco>,
      soap::type<embarcadorEnumeradores::TipoEmbarcacao>,
      soap::type<embarcadorEnumeradores::TipoEmissaoCTeDocumentos>,
      soap::type<embarcadorEnumeradores::TipoFavorecidoCIOT>,
      soap::type<embarcadorEnumeradores::TipoFilial>,
      soap::type<embarcadorEnumeradores::TipoInclusaoPedagioBaseCalculoICMS>,
      soap::type<embarcadorEnumeradores::TipoModeloVeicularCarga>,
      soap::type<embarcadorEnumeradores::TipoMotorista>,
      soap::type<embarcadorEnumeradores::TipoOperacaoNotaFiscal>,
      soap::type<embarcadorEnumeradores::TipoPagamentoCIOT>,
      soap::type<embarcadorEnumeradores::TipoParentesco>,
      soap::type<embarcadorEnumeradores::TipoPropostaMultimodal>,
      soap::type<embarcadorEnumeradores::TipoPropriedadeContainer>,
      soap::type<embarcadorEnumeradores::TipoPropriedadeVeiculo>,
      soap::type<embarcadorEnumeradores::TipoRodado>,
      soap::type<embarcadorEnumeradores::TipoServicoCarga>,
      soap::type<embarcadorEnumeradores::TipoServicoMultimodal>,
      soap::type<embarcadorEnumeradores::TipoVeiculo>,
      soap::type<embarcadorEnumeradores::UsoMaterial>,
      soap::type<objetosDeValorEnumerador::OrgaoEmissorRG>,
      soap::type<embarcadorNFe::TokenNF2*>,
      soap::type<embarcadorNFe::TokenNF*>,
      soap::type<embarcadorNFe::NotaFiscalChave2*>,
      soap::type<embarcadorNFe::NotaFiscalChave*>,
      soap::type<objetosDeValorMDFe::ValePedagio2*>,
      soap::type<objetosDeValorMDFe::ValePedagio*>,
      soap::type<embarcadorNFe::CanhotoNotaFiscal2*>,
      soap::type<embarcadorNFe::CanhotoNotaFiscal*>,
      soap::type<embarcadorNFe::CanhotoAvulso2*>,
      soap::type<embarcadorNFe::CanhotoAvulso*>,
      soap::type<webServiceNFe::DadosNotaFiscal2*>,
      soap::type<webServiceNFe::DadosNotaFiscal*>,
      soap::type<zoz::PaginacaoOfNotaFiscal6G1AQy_Sx2*>,
      soap::type<zoz::PaginacaoOfNotaFiscal6G1AQy_Sx*>,
      soap::type<zoz::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*>,
      soap::type<zoz::RetornoOfCanhotoNotaFiscal6G1AQy_Sx*>,
      soap::type<zoz::PaginacaoOfCanhoto6G1AQy_Sx2*>,
      soap::type<zoz::PaginacaoOfCanhoto6G1AQy_Sx*>,
      soap::type<zoz::PaginacaoOfCanhotoAvulso6G1AQy_Sx2*>,
      soap::type<zoz::PaginacaoOfCanhotoAvulso6G1AQy_Sx*>,
      soap::type<zoz::PaginacaoOfDadosNotaFiscalgj5B5PAD2*>,
      soap::type<zoz::PaginacaoOfDadosNotaFiscalgj5B5PAD*>,
      soap::type<zoz::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU*>,
      soap::type<zoz::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU*>,
      soap::type<zoz::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU*>,
      soap::type<zoz::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU*>,
      soap::type<zoz::PaginacaoOfProtocolosVQbIXuKl2*>,
      soap::type<zoz::PaginacaoOfProtocolosVQbIXuKl*>,
      soap::type<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*>,
      soap::type<zoz::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU*>,
      soap::type<zoz::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*>,
      soap::type<zoz::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX*>,
      soap::type<zoz::RetornoOfboolean2*>,
      soap::type<zoz::RetornoOfboolean*>,
      soap::type<zoz::RetornoOfint2*>,
      soap::type<zoz::RetornoOfint*>,
      soap::type<zoz::RetornoOfstring2*>,
      soap::type<zoz::RetornoOfstring*>,
      soap::type<webServiceCarga::NotaFiscal4*>,
      soap::type<webServiceCarga::NotaFiscal*>,
      soap::type<webServiceCarga::Pedido7*>,
      soap::type<webServiceCarga::Pedido3*>,
  });
}

// Shared records.
void registerTypes2() {
  // Second batch, records only, again as pointer pairs with the higher-suffixed variant first, for
  // example Protocolos4/Protocolos2, Motorista6/Motorista3, NotaFiscal5/NotaFiscal2,
  // Filial4/Filial2 and Veiculo4/Veiculo2. It holds the other record types that kRows passes as
  // parameters: Protocolos4, Averbacao2 and Canhoto2. The remaining entries come from the carga,
  // NFe, pedido, produtos, filial, frota and localidade namespaces, presumably nested records
  // reached from those parameters and results.
  registerByXmlName({
      soap::type<webServiceCarga::Protocolos4*>,
      soap::type<webServiceCarga::Protocolos2*>,
      soap::type<embarcadorCarga::Anexo2*>,
      soap::type<embarcadorCarga::Anexo*>,
      soap::type<embarcadorCarga::Averbacao2*>,
      soap::type<embarcadorCarga::Averbacao*>,
      soap::type<embarcadorCarga::CargaPedidoProduto2*>,
      soap::type<embarcadorCarga::CargaPedidoProduto*>,
      soap::type<embarcadorCarga::CentroCusto2*>,
      soap::type<embarcadorCarga::CentroCusto*>,
      soap::type<embarcadorCarga::Container2*>,
      soap::type<embarcadorCarga::Container*>,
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
      soap::type<embarcadorCarga::PropostaComercial2*>,
      soap::type<embarcadorCarga::PropostaComercial*>,
      soap::type<embarcadorCarga::Schedule2*>,
      soap::type<embarcadorCarga::Schedule*>,
      soap::type<embarcadorCarga::TerminalPorto2*>,
      soap::type<embarcadorCarga::TerminalPorto*>,
      soap::type<embarcadorCarga::TipoCargaEmbarcador2*>,
      soap::type<embarcadorCarga::TipoCargaEmbarcador*>,
      soap::type<embarcadorCarga::TipoContainer2*>,
      soap::type<embarcadorCarga::TipoContainer*>,
      soap::type<embarcadorCarga::TipoOperacao2*>,
      soap::type<embarcadorCarga::TipoOperacao*>,
      soap::type<embarcadorCarga::Transbordo2*>,
      soap::type<embarcadorCarga::Transbordo*>,
      soap::type<embarcadorCarga::UnidadeDeMedida2*>,
      soap::type<embarcadorCarga::UnidadeDeMedida*>,
      soap::type<embarcadorCarga::Viagem2*>,
      soap::type<embarcadorCarga::Viagem*>,
      soap::type<embarcadorNFe::Canhoto2*>,
      soap::type<embarcadorNFe::Canhoto*>,
      soap::type<embarcadorNFe::Lote2*>,
      soap::type<embarcadorNFe::Lote*>,
      soap::type<embarcadorNFe::NotaFiscal5*>,
      soap::type<embarcadorNFe::NotaFiscal2*>,
      soap::type<embarcadorNFe::NotaFiscalContabilizacao2*>,
      soap::type<embarcadorNFe::NotaFiscalContabilizacao*>,
      soap::type<embarcadorNFe::Volume2*>,
      soap::type<embarcadorNFe::Volume*>,
      soap::type<embarcadorPedido::FinalidadeProduto2*>,
      soap::type<embarcadorPedido::FinalidadeProduto*>,
      soap::type<embarcadorPedido::LinhaSeparacao2*>,
      soap::type<embarcadorPedido::LinhaSeparacao*>,
      soap::type<embarcadorPedido::MarcaProduto2*>,
      soap::type<embarcadorPedido::MarcaProduto*>,
      soap::type<embarcadorPedido::Produto3*>,
      soap::type<embarcadorPedido::Produto*>,
      soap::type<embarcadorPedido::ProdutoDivisaoCapacidade2*>,
      soap::type<embarcadorPedido::ProdutoDivisaoCapacidade*>,
      soap::type<embarcadorPedido::TipoEmbalagem2*>,
      soap::type<embarcadorPedido::TipoEmbalagem*>,
      soap::type<embarcadorProdutos::EnderecoProduto2*>,
      soap::type<embarcadorProdutos::EnderecoProduto*>,
      soap::type<embarcadorFilial::Filial4*>,
      soap::type<embarcadorFilial::Filial2*>,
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
  });
}

// The remaining shared records, the arrays and the stream type.
void registerTypes3() {
  // Third batch: the last record pairs, followed by the array types, each listed once by value
  // rather than by pointer. The stream entry is the address &message::StreamBody, the same form
  // kRows uses. The single braced entry pairs webServiceCarga::ArrayOfNotaFiscal with the name
  // string "ArrayOfNotaFiscal2"; every other entry is a bare descriptor. Every array and stream
  // that kRows uses as a parameter is in this batch: ArrayOfTokenNF, ArrayOfNotaFiscal2,
  // ArrayOfNotaFiscalChave, ArrayOfstring and StreamBody.
  registerByXmlName({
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
      soap::type<embarcadorFinanceiro::PlanoDeConta2*>,
      soap::type<embarcadorFinanceiro::PlanoDeConta*>,
      soap::type<embarcadorFrete::Componente2*>,
      soap::type<embarcadorFrete::Componente*>,
      soap::type<embarcadorFrete::ComponenteAdicional2*>,
      soap::type<embarcadorFrete::ComponenteAdicional*>,
      soap::type<embarcadorFrete::FreteValor2*>,
      soap::type<embarcadorFrete::FreteValor*>,
      soap::type<embarcadorICMS::ICMS2*>,
      soap::type<embarcadorICMS::ICMS*>,
      soap::type<embarcadorISS::ISS2*>,
      soap::type<embarcadorISS::ISS*>,
      soap::type<objetosDeValorWebService::MesoRegiao2*>,
      soap::type<objetosDeValorWebService::MesoRegiao*>,
      soap::type<webServicePedido::Filiais2*>,
      soap::type<webServicePedido::Filiais*>,
      soap::type<webServicePedido::Organizacao2*>,
      soap::type<webServicePedido::Organizacao*>,
      soap::type<embarcadorNFe::ArrayOfCanhoto>,
      soap::type<embarcadorNFe::ArrayOfCanhotoAvulso>,
      soap::type<embarcadorNFe::ArrayOfNotaFiscalChave>,
      soap::type<embarcadorNFe::ArrayOfTokenNF>,
      soap::type<webServiceNFe::ArrayOfDadosNotaFiscal>,
      &message::StreamBody,
      soap::type<embarcadorCarga::ArrayOfAnexo>,
      soap::type<embarcadorCarga::ArrayOfCargaPedidoProduto>,
      soap::type<embarcadorCarga::ArrayOfContainer>,
      soap::type<embarcadorCarga::ArrayOfDivisaoCapacidadeModeloVeicular>,
      soap::type<embarcadorCarga::ArrayOfModeloVeicular>,
      soap::type<embarcadorCarga::ArrayOfMotorista2>,
      soap::type<embarcadorCarga::ArrayOfMotoristaContato>,
      soap::type<embarcadorCarga::ArrayOfSchedule>,
      soap::type<embarcadorCarga::ArrayOfTipoOperacao>,
      soap::type<embarcadorCarga::ArrayOfTransbordo>,
      soap::type<embarcadorFrete::ArrayOfComponenteAdicional>,
      soap::type<embarcadorFrota::ArrayOfEquipamento>,
      soap::type<embarcadorFrota::ArrayOfVeiculo2>,
      soap::type<embarcadorNFe::ArrayOfLote>,
      soap::type<embarcadorNFe::ArrayOfNotaFiscal2>,
      soap::type<embarcadorNFe::ArrayOfVolume>,
      soap::type<embarcadorPedido::ArrayOfProduto>,
      soap::type<embarcadorPedido::ArrayOfProdutoDivisaoCapacidade>,
      soap::type<embarcadorPessoas::ArrayOfDadosBancarios>,
      {soap::type<webServiceCarga::ArrayOfNotaFiscal>, "ArrayOfNotaFiscal2"},
      soap::type<webServiceCarga::ArrayOfProtocolos2>,
      soap::type<webServicePedido::ArrayOfFiliais>,
      soap::type<webServicePedido::ArrayOfOrganizacao>,
      soap::type<serializationArrays::ArrayOfstring>,
  });
}

}  // namespace wsnfe

// Interface description handed to registerService. It holds the interface name, an identifier
// string in braces that is passed along exactly as written, and kRows as the operation table. INFe
// and kRows have namespace scope and static storage, so they exist before WSNFeInitialization runs
// and remain valid after WSNFeFinalization. registerService receives only the address of INFe.
// Since kRows is constexpr and INFe is const, the table cannot change between registration and
// later use.
const soap::InterfaceInfo INFe{"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", wsnfe::kRows};

// Registers the INFe service and the whole invoice contract, but only on the first call; later
// calls just raise loadCount. Each call must eventually be matched by one WSNFeFinalization before
// the registrations are removed. The steps always run in the same order: count check, UnitScope,
// service, then the three type batches.
void WSNFeInitialization() {
  // Post-increment tests the old value. On the first call, 0 != 0 is false, loadCount becomes 1
  // and registration proceeds. On the second call, 1 != 0 is true, loadCount becomes 2 and the
  // function returns at once, so the service and types are never registered twice. The count rises
  // even on the early return, which lets WSNFeFinalization tell the last matching call apart from
  // earlier ones.
  if (wsnfe::loadCount++ != 0) return;
  // The scope object is built with kWSNFeUnit, the same unit name WSNFeFinalization later passes
  // to unregisterUnit. It lives until the function returns, so its lifetime covers the service
  // registration and all three type batches. Because it is created after the count check, a call
  // that returned early on the line above never constructs it.
  soap::UnitScope scope(kWSNFeUnit);
  // The braced argument gives, in order: a pointer to INFe, the default namespace constant, the
  // "utf-8" encoding, a SOAP action template and the flag true. The template is joined at compile
  // time by adjacent string-literal concatenation: the text of SOAP_DEFAULT_NAMESPACE followed by
  // INFe/%operationName%. The placeholder is not expanded anywhere in this file. The operation
  // rows reach the run time only through INFe, whose kRows lists each op row followed by its in
  // rows and then its result row.
  soap::registerService({&INFe, soap::ns::Default, "utf-8", SOAP_DEFAULT_NAMESPACE "INFe/%operationName%", true});
  // The three batches run back to back inside the same scope, and nothing here checks their
  // results. loadCount is already 1 by this point. If a batch stopped partway, a later
  // WSNFeInitialization would return early without retrying. What was registered would be cleared
  // only when a WSNFeFinalization brings the count back to zero.
  wsnfe::registerTypes1();
  // Runs after batch 1, so the envelope and enumeration types are already in place when the shared
  // records are added.
  wsnfe::registerTypes2();
  // Last batch; once it returns, every type that kRows names as a parameter or result has passed
  // through registerByXmlName. The only exceptions are QString, std::int32_t and the soap::TXS
  // types, which appear in none of the three lists.
  wsnfe::registerTypes3();
}

// Undoes WSNFeInitialization. Each call cancels one earlier initialisation, and only the call that
// cancels the last outstanding one removes the unit's registrations.
void WSNFeFinalization() {
  // The order of the two tests matters. When loadCount is already 0, the first test returns before
  // any decrement, so an unmatched finalisation does nothing and the count never goes below zero.
  // Otherwise the count is lowered, and the function returns if it is still positive. Example:
  // after two initialisations, the first finalisation takes 2 to 1 and returns, and the second
  // takes 1 to 0 and falls through. A third sees 0 and returns without touching it.
  if (wsnfe::loadCount == 0 || --wsnfe::loadCount != 0) return;
  // Reached only when the count has just dropped from 1 to 0. Removal goes by the unit name alone,
  // kWSNFeUnit, the name given to the UnitScope in WSNFeInitialization; the service and the three
  // type batches are not unregistered one by one here. Afterwards, a new WSNFeInitialization sees
  // loadCount 0 again and registers everything afresh.
  soap::unregisterUnit(kWSNFeUnit);
}

}  // namespace transport

/*
 * Declares paged lists (PaginacaoOf) and result records (RetornoOf) as pairs of a member class and
 * an element class; the element class is named like the member class without its final 2. Every
 * RetornoOf record has the same status members around an Objeto whose type varies. In the
 * RetornoOfPaginacaoOf records, Objeto points to a PaginacaoOf record, so a paged answer nests
 * envelope, then page, then an Itens array. Payload types come through the Fwd headers and
 * SerializationArrays.h. The alias ee names the Embarcador enumerations and supplies only the
 * Objeto of RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2.
 */
#pragma once
// Result envelopes (RetornoOf...) and pages (PaginacaoOf...) of ZOZ.WebService.
// Every operation of the transport-management interfaces answers with an
// envelope; the XML names, suffixes included, are wire names. The payload
// `Objeto` is nillable except where it is an int, a boolean or an enumeration.
#include "services/transport/contract/ZOZWebServiceFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/CargaResumoFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorDocumentosFwd.h"
#include "services/transport/contract/EmbarcadorPedidoFwd.h"
#include "services/transport/contract/SerializationArrays.h"
#include "services/transport/contract/WebServiceCargaCancelamentoFwd.h"
#include "services/transport/contract/WebServiceCargaFwd.h"
#include "services/transport/contract/WebServicePedidoFwd.h"
#include "soap/Declare.h"

namespace transport::ZOZ::WebService {

namespace ee = ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores;

// Nine page records share this shape and differ only in the type of Itens. Itens is a nillable
// array, and NumeroTotalDeRegistro is an int32 that is only Optional. They are defined before the
// RetornoOfPaginacaoOf lists, which name them without qualification inside this namespace, and
// each page has exactly one such envelope. The two Protocolos pages take Itens from different
// namespaces: Embarcador::Documentos::ArrayOfProtocolos and WebService::Carga::ArrayOfProtocolos2.
// Only the suffixes keep their names apart.
#define PaginacaoOfCarregamentoYCIsJlsP2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfCarregamento, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
// Only the final 2 is stripped for the element class name. For example,
// PaginacaoOfProtocolosoGuvdyq52 is the member class of PaginacaoOfProtocolosoGuvdyq5, so the
// trailing 5 belongs to the name. Each RetornoOf list repeats CodigoMensagem (int32), DataRetorno
// and Mensagem (strings) and Status (bool) in the same order, so a new envelope should copy those
// four exactly. As a worked case, RetornoOfPaginacaoOfint51p1vPsU2 holds a PaginacaoOfint2 pointer
// in Objeto, and that page holds an ArrayOfint in Itens beside NumeroTotalDeRegistro.
SOAP_CLASS(PaginacaoOfCarregamentoYCIsJlsP2, soap::TRemotable, PaginacaoOfCarregamentoYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfCarregamentoYCIsJlsP, PaginacaoOfCarregamentoYCIsJlsP2)

#define PaginacaoOfint2_MEMBERS(M) \
  M(Itens, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfint2, soap::TRemotable, PaginacaoOfint2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfint, PaginacaoOfint2)

#define PaginacaoOfModeloVeicularYCIsJlsP2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfModeloVeicular, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfModeloVeicularYCIsJlsP2, soap::TRemotable, PaginacaoOfModeloVeicularYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfModeloVeicularYCIsJlsP, PaginacaoOfModeloVeicularYCIsJlsP2)

#define PaginacaoOfProtocolosoGuvdyq52_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::Documentos::ArrayOfProtocolos, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfProtocolosoGuvdyq52, soap::TRemotable, PaginacaoOfProtocolosoGuvdyq52_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfProtocolosoGuvdyq5, PaginacaoOfProtocolosoGuvdyq52)

#define PaginacaoOfProtocolosVQbIXuKl2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfProtocolos2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfProtocolosVQbIXuKl2, soap::TRemotable, PaginacaoOfProtocolosVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfProtocolosVQbIXuKl, PaginacaoOfProtocolosVQbIXuKl2)

#define PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::Pedido::ArrayOfRetornoAlteracaoPedido, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, soap::TRemotable, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2)

#define PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTipoCargaEmbarcador, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, soap::TRemotable, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2)

#define PaginacaoOfTipoOperacaoYCIsJlsP2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTipoOperacao, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfTipoOperacaoYCIsJlsP2, soap::TRemotable, PaginacaoOfTipoOperacaoYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfTipoOperacaoYCIsJlsP, PaginacaoOfTipoOperacaoYCIsJlsP2)

#define PaginacaoOfValePedagioVQbIXuKl2_MEMBERS(M) \
  M(Itens, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfValePedagio, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTotalDeRegistro, std::int32_t, soap::opt::Optional)
SOAP_CLASS(PaginacaoOfValePedagioVQbIXuKl2, soap::TRemotable, PaginacaoOfValePedagioVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(PaginacaoOfValePedagioVQbIXuKl, PaginacaoOfValePedagioVQbIXuKl2)

#define RetornoOfAgrupamentoCargaYCIsJlsP2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::AgrupamentoCarga2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfAgrupamentoCargaYCIsJlsP2, soap::TRemotable, RetornoOfAgrupamentoCargaYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfAgrupamentoCargaYCIsJlsP, RetornoOfAgrupamentoCargaYCIsJlsP2)

#define RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaAgrupadaAguardandoIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, soap::TRemotable, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2)

#define RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento::ArrayOfCargaCancelamento, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, soap::TRemotable, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2)

#define RetornoOfArrayOfCargaIntegracaoVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, soap::TRemotable, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaIntegracaoVQbIXuKl, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2)

#define RetornoOfArrayOfCargaSituacaoVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCargaSituacao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfCargaSituacaoVQbIXuKl2, soap::TRemotable, RetornoOfArrayOfCargaSituacaoVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaSituacaoVQbIXuKl, RetornoOfArrayOfCargaSituacaoVQbIXuKl2)

#define RetornoOfArrayOfCargaVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfCarga, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfCargaVQbIXuKl2, soap::TRemotable, RetornoOfArrayOfCargaVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfCargaVQbIXuKl, RetornoOfArrayOfCargaVQbIXuKl2)

#define RetornoOfArrayOfDocumentacaooGuvdyq52_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::Documentos::ArrayOfDocumentacao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfDocumentacaooGuvdyq52, soap::TRemotable, RetornoOfArrayOfDocumentacaooGuvdyq52_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfDocumentacaooGuvdyq5, RetornoOfArrayOfDocumentacaooGuvdyq52)

#define RetornoOfArrayOfEDINotfisYCIsJlsP2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfEDINotfis, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfEDINotfisYCIsJlsP2, soap::TRemotable, RetornoOfArrayOfEDINotfisYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfEDINotfisYCIsJlsP, RetornoOfArrayOfEDINotfisYCIsJlsP2)

#define RetornoOfArrayOfProtocolosVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::ArrayOfProtocolos2, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfProtocolosVQbIXuKl2, soap::TRemotable, RetornoOfArrayOfProtocolosVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfProtocolosVQbIXuKl, RetornoOfArrayOfProtocolosVQbIXuKl2)

#define RetornoOfArrayOfRateioFreteProdutoknUzgH842_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::Pedido::ArrayOfRateioFreteProduto, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfRateioFreteProdutoknUzgH842, soap::TRemotable, RetornoOfArrayOfRateioFreteProdutoknUzgH842_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfRateioFreteProdutoknUzgH84, RetornoOfArrayOfRateioFreteProdutoknUzgH842)

#define RetornoOfArrayOfstringuHEDJ7Dj2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfArrayOfstringuHEDJ7Dj2, soap::TRemotable, RetornoOfArrayOfstringuHEDJ7Dj2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfArrayOfstringuHEDJ7Dj, RetornoOfArrayOfstringuHEDJ7Dj2)

#define RetornoOfboolean2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, bool, soap::opt::Optional) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfboolean2, soap::TRemotable, RetornoOfboolean2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfboolean, RetornoOfboolean2)

#define RetornoOfCargaCancelamentoVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::CargaCancelamento4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCargaCancelamentoVQbIXuKl2, soap::TRemotable, RetornoOfCargaCancelamentoVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCargaCancelamentoVQbIXuKl, RetornoOfCargaCancelamentoVQbIXuKl2)

#define RetornoOfCargapqvO6z3K2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCargapqvO6z3K2, soap::TRemotable, RetornoOfCargapqvO6z3K2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCargapqvO6z3K, RetornoOfCargapqvO6z3K2)

#define RetornoOfCargaVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Carga4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCargaVQbIXuKl2, soap::TRemotable, RetornoOfCargaVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCargaVQbIXuKl, RetornoOfCargaVQbIXuKl2)

#define RetornoOfCarregamentoPreCargaYCIsJlsP2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::CarregamentoPreCarga2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfCarregamentoPreCargaYCIsJlsP2, soap::TRemotable, RetornoOfCarregamentoPreCargaYCIsJlsP2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfCarregamentoPreCargaYCIsJlsP, RetornoOfCarregamentoPreCargaYCIsJlsP2)

#define RetornoOfint2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, std::int32_t, soap::opt::Optional) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfint2, soap::TRemotable, RetornoOfint2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfint, RetornoOfint2)

#define RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfCarregamentoYCIsJlsP2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2)

#define RetornoOfPaginacaoOfint51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfint2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfint51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfint51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfint51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU2)

#define RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfModeloVeicularYCIsJlsP2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2)

#define RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfProtocolosoGuvdyq52*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2)

#define RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfProtocolosVQbIXuKl2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2)

#define RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2)

#define RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2)

#define RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfTipoOperacaoYCIsJlsP2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2)

#define RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, PaginacaoOfValePedagioVQbIXuKl2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, soap::TRemotable, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2)

#define RetornoOfProtocolosVQbIXuKl2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ::transport::Dominio::ObjetosDeValor::WebService::Carga::Protocolos4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfProtocolosVQbIXuKl2, soap::TRemotable, RetornoOfProtocolosVQbIXuKl2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfProtocolosVQbIXuKl, RetornoOfProtocolosVQbIXuKl2)

#define RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, ee::RetornoSolicitacaoCancelamento, soap::opt::Optional) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, soap::TRemotable, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2)

#define RetornoOfstring2_MEMBERS(M) \
  M(CodigoMensagem, std::int32_t, soap::opt::Optional) \
  M(DataRetorno, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Mensagem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Objeto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, bool, soap::opt::Optional)
SOAP_CLASS(RetornoOfstring2, soap::TRemotable, RetornoOfstring2_MEMBERS)
SOAP_ELEMENT_CLASS(RetornoOfstring, RetornoOfstring2)

}  // namespace transport::ZOZ::WebService

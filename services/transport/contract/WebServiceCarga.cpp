// Wire names of the Dominio.ObjetosDeValor.WebService.Carga records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/WebServiceCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFilial.h"
#include "services/transport/contract/EmbarcadorFrete.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/WebServiceCTe.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

// Each pair of lines gives one record its wire identity. SOAP_CLASS_IMPL takes the member class,
// the same list macro the header passed to SOAP_CLASS, the namespace constant kNs and the wire
// name. SOAP_ELEMENT_CLASS_IMPL gives the element class the same kNs and the same name. Both
// classes of a pair therefore share one qualified XML name, even where the C++ suffixes differ:
// Pedido7 and Pedido3 are both "Pedido", and Protocolos4 and Protocolos2 are both "Protocolos". If
// the wire string changes, it has to change on both lines.
SOAP_CLASS_IMPL(CargaIntegracao2, WebServiceCarga_CargaIntegracao2, kNs, "CargaIntegracao")
SOAP_ELEMENT_CLASS_IMPL(CargaIntegracao, kNs, "CargaIntegracao")
SOAP_CLASS_IMPL(Pedido7, WebServiceCarga_Pedido7, kNs, "Pedido")
SOAP_ELEMENT_CLASS_IMPL(Pedido3, kNs, "Pedido")
SOAP_CLASS_IMPL(Protocolos4, WebServiceCarga_Protocolos4, kNs, "Protocolos")
SOAP_ELEMENT_CLASS_IMPL(Protocolos2, kNs, "Protocolos")
SOAP_CLASS_IMPL(AjusteDatasPedido2, WebServiceCarga_AjusteDatasPedido2, kNs, "AjusteDatasPedido")
SOAP_ELEMENT_CLASS_IMPL(AjusteDatasPedido, kNs, "AjusteDatasPedido")
SOAP_CLASS_IMPL(Carga4, WebServiceCarga_Carga4, kNs, "Carga")
SOAP_ELEMENT_CLASS_IMPL(Carga2, kNs, "Carga")
SOAP_CLASS_IMPL(CargaAgrupadaAguardandoIntegracao2, WebServiceCarga_CargaAgrupadaAguardandoIntegracao2, kNs, "CargaAgrupadaAguardandoIntegracao")
SOAP_ELEMENT_CLASS_IMPL(CargaAgrupadaAguardandoIntegracao, kNs, "CargaAgrupadaAguardandoIntegracao")
SOAP_CLASS_IMPL(CargaAtualizacaoRolagem2, WebServiceCarga_CargaAtualizacaoRolagem2, kNs, "CargaAtualizacaoRolagem")
SOAP_ELEMENT_CLASS_IMPL(CargaAtualizacaoRolagem, kNs, "CargaAtualizacaoRolagem")
SOAP_CLASS_IMPL(CargaCancelamento4, WebServiceCarga_CargaCancelamento4, kNs, "CargaCancelamento")
SOAP_ELEMENT_CLASS_IMPL(CargaCancelamento2, kNs, "CargaCancelamento")
SOAP_CLASS_IMPL(CargaDocumentos2, WebServiceCarga_CargaDocumentos2, kNs, "CargaDocumentos")
SOAP_ELEMENT_CLASS_IMPL(CargaDocumentos, kNs, "CargaDocumentos")
SOAP_CLASS_IMPL(CargaFilhaAguardandoIntegracao2, WebServiceCarga_CargaFilhaAguardandoIntegracao2, kNs, "CargaFilhaAguardandoIntegracao")
SOAP_ELEMENT_CLASS_IMPL(CargaFilhaAguardandoIntegracao, kNs, "CargaFilhaAguardandoIntegracao")
SOAP_CLASS_IMPL(CargaIntegracaoCompleta2, WebServiceCarga_CargaIntegracaoCompleta2, kNs, "CargaIntegracaoCompleta")
SOAP_ELEMENT_CLASS_IMPL(CargaIntegracaoCompleta, kNs, "CargaIntegracaoCompleta")
SOAP_CLASS_IMPL(CargaPreCalculoFrete2, WebServiceCarga_CargaPreCalculoFrete2, kNs, "CargaPreCalculoFrete")
SOAP_ELEMENT_CLASS_IMPL(CargaPreCalculoFrete, kNs, "CargaPreCalculoFrete")
SOAP_CLASS_IMPL(CargaPreCalculoFreteDadosPedido2, WebServiceCarga_CargaPreCalculoFreteDadosPedido2, kNs, "CargaPreCalculoFreteDadosPedido")
SOAP_ELEMENT_CLASS_IMPL(CargaPreCalculoFreteDadosPedido, kNs, "CargaPreCalculoFreteDadosPedido")
SOAP_CLASS_IMPL(CargaRotaFrete2, WebServiceCarga_CargaRotaFrete2, kNs, "CargaRotaFrete")
SOAP_ELEMENT_CLASS_IMPL(CargaRotaFrete, kNs, "CargaRotaFrete")

SOAP_ARRAY_IMPL(ArrayOfCarga, kNs, "ArrayOfCarga", "Carga")
SOAP_ARRAY_IMPL(ArrayOfCargaAgrupadaAguardandoIntegracao, kNs, "ArrayOfCargaAgrupadaAguardandoIntegracao", "CargaAgrupadaAguardandoIntegracao")
SOAP_ARRAY_IMPL(ArrayOfCargaFilhaAguardandoIntegracao, kNs, "ArrayOfCargaFilhaAguardandoIntegracao", "CargaFilhaAguardandoIntegracao")
SOAP_ARRAY_IMPL(ArrayOfCargaIntegracao, kNs, "ArrayOfCargaIntegracao", "CargaIntegracao")
SOAP_ARRAY_IMPL(ArrayOfCargaPreCalculoFreteDadosPedido, kNs, "ArrayOfCargaPreCalculoFreteDadosPedido", "CargaPreCalculoFreteDadosPedido")
SOAP_ARRAY_IMPL(ArrayOfCargaSituacao, kNs, "ArrayOfCargaSituacao", "CargaSituacao")
SOAP_ARRAY_IMPL(ArrayOfNotaFiscal, kNs, "ArrayOfNotaFiscal", "NotaFiscal")
SOAP_ARRAY_IMPL(ArrayOfPedido, kNs, "ArrayOfPedido", "Pedido")
SOAP_ARRAY_IMPL(ArrayOfPostagemCorreios, kNs, "ArrayOfPostagemCorreios", "PostagemCorreios")
SOAP_ARRAY_IMPL(ArrayOfPracaValePedagio, kNs, "ArrayOfPracaValePedagio", "PracaValePedagio")
SOAP_ARRAY_IMPL(ArrayOfProtocolos2, kNs, "ArrayOfProtocolos", "Protocolos")
SOAP_ARRAY_IMPL(ArrayOfValePedagio, kNs, "ArrayOfValePedagio", "ValePedagio")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Each record's member class is listed before its element class, in the header's declaration
  // order, and the array types follow. That gives 29 pairs (58 entries) plus 12 arrays, so the
  // returned span has 70 entries. Array entries are keyed by their C++ name, which can differ from
  // the wire name given to SOAP_ARRAY_IMPL. For example, ArrayOfProtocolos2 is sent as
  // "ArrayOfProtocolos" with items "Protocolos". A type declared in the header but left out of
  // this list does not appear in what soapTypes() returns.
  static const ::soap::TypeInfo* const all[] = {
      &CargaIntegracao2::soapType, &CargaIntegracao::soapType,
      &Pedido7::soapType, &Pedido3::soapType,
      &Protocolos4::soapType, &Protocolos2::soapType,
      &AjusteDatasPedido2::soapType, &AjusteDatasPedido::soapType,
      &Carga4::soapType, &Carga2::soapType,
      &CargaAgrupadaAguardandoIntegracao2::soapType, &CargaAgrupadaAguardandoIntegracao::soapType,
      &CargaAtualizacaoRolagem2::soapType, &CargaAtualizacaoRolagem::soapType,
      &CargaCancelamento4::soapType, &CargaCancelamento2::soapType,
      &CargaDocumentos2::soapType, &CargaDocumentos::soapType,
      &CargaFilhaAguardandoIntegracao2::soapType, &CargaFilhaAguardandoIntegracao::soapType,
      &CargaIntegracaoCompleta2::soapType, &CargaIntegracaoCompleta::soapType,
      &CargaPreCalculoFrete2::soapType, &CargaPreCalculoFrete::soapType,
      &CargaPreCalculoFreteDadosPedido2::soapType, &CargaPreCalculoFreteDadosPedido::soapType,
      &CargaRotaFrete2::soapType, &CargaRotaFrete::soapType,
      &CargaSituacao2::soapType, &CargaSituacao::soapType,
      &CodigosIntegracao2::soapType, &CodigosIntegracao::soapType,
      &DadosTransporte2::soapType, &DadosTransporte::soapType,
      &DadosTransporteMaritimo2::soapType, &DadosTransporteMaritimo::soapType,
      &Despachante2::soapType, &Despachante::soapType,
      &EmbarqueContainer2::soapType, &EmbarqueContainer::soapType,
      &Especie2::soapType, &Especie::soapType,
      &InLand2::soapType, &InLand::soapType,
      &NavioViagem2::soapType, &NavioViagem::soapType,
      &NotaFiscal4::soapType, &NotaFiscal::soapType,
      &PortoViagem2::soapType, &PortoViagem::soapType,
      &PostagemCorreios2::soapType, &PostagemCorreios::soapType,
      &PracaValePedagio2::soapType, &PracaValePedagio::soapType,
      &ValePedagio2::soapType, &ValePedagio::soapType,
      &ViaTransporte2::soapType, &ViaTransporte::soapType,
      &ArrayOfCarga::soapType,
      &ArrayOfCargaAgrupadaAguardandoIntegracao::soapType,
      &ArrayOfCargaFilhaAguardandoIntegracao::soapType,
      &ArrayOfCargaIntegracao::soapType,
      &ArrayOfCargaPreCalculoFreteDadosPedido::soapType,
      &ArrayOfCargaSituacao::soapType,
      &ArrayOfNotaFiscal::soapType,
      &ArrayOfPedido::soapType,
      &ArrayOfPostagemCorreios::soapType,
      &ArrayOfPracaValePedagio::soapType,
      &ArrayOfProtocolos2::soapType,
      &ArrayOfValePedagio::soapType,
  };
  // The function-local static array is built once, on the first call, and C++ makes that
  // initialisation thread-safe. It converts implicitly to a span of all 70 pointers. The storage
  // has static duration, so the span stays valid after return, and every call returns the same
  // view without allocating.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

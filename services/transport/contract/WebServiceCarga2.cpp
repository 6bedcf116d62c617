// More Dominio.ObjetosDeValor.WebService.Carga records bound to their wire names
// (CargaSituacao to ValePedagio), each with its element class;
// WebServiceCarga.cpp lists every type of the namespace.

#include "services/transport/contract/WebServiceCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

// Each record takes two lines. SOAP_CLASS_IMPL gets the member class, the member-list macro that
// SOAP_CLASS was given for it, the namespace constant kNs and the XML name.
// SOAP_ELEMENT_CLASS_IMPL gets the element class with the same kNs and name. The numeric suffix of
// a member class is not part of its wire name and differs from record to record: NotaFiscal4 and
// CargaSituacao2 are written as "NotaFiscal" and "CargaSituacao". The quoted string, not the class
// name, is the XML name. Editing it therefore changes the contract even when no C++ name changes.
SOAP_CLASS_IMPL(CargaSituacao2, WebServiceCarga_CargaSituacao2, kNs, "CargaSituacao")
SOAP_ELEMENT_CLASS_IMPL(CargaSituacao, kNs, "CargaSituacao")
SOAP_CLASS_IMPL(CodigosIntegracao2, WebServiceCarga_CodigosIntegracao2, kNs, "CodigosIntegracao")
SOAP_ELEMENT_CLASS_IMPL(CodigosIntegracao, kNs, "CodigosIntegracao")
SOAP_CLASS_IMPL(DadosTransporte2, WebServiceCarga_DadosTransporte2, kNs, "DadosTransporte")
SOAP_ELEMENT_CLASS_IMPL(DadosTransporte, kNs, "DadosTransporte")
SOAP_CLASS_IMPL(DadosTransporteMaritimo2, WebServiceCarga_DadosTransporteMaritimo2, kNs, "DadosTransporteMaritimo")
SOAP_ELEMENT_CLASS_IMPL(DadosTransporteMaritimo, kNs, "DadosTransporteMaritimo")
SOAP_CLASS_IMPL(Despachante2, WebServiceCarga_Despachante2, kNs, "Despachante")
SOAP_ELEMENT_CLASS_IMPL(Despachante, kNs, "Despachante")
SOAP_CLASS_IMPL(EmbarqueContainer2, WebServiceCarga_EmbarqueContainer2, kNs, "EmbarqueContainer")
SOAP_ELEMENT_CLASS_IMPL(EmbarqueContainer, kNs, "EmbarqueContainer")
SOAP_CLASS_IMPL(Especie2, WebServiceCarga_Especie2, kNs, "Especie")
SOAP_ELEMENT_CLASS_IMPL(Especie, kNs, "Especie")
SOAP_CLASS_IMPL(InLand2, WebServiceCarga_InLand2, kNs, "InLand")
SOAP_ELEMENT_CLASS_IMPL(InLand, kNs, "InLand")
SOAP_CLASS_IMPL(NavioViagem2, WebServiceCarga_NavioViagem2, kNs, "NavioViagem")
SOAP_ELEMENT_CLASS_IMPL(NavioViagem, kNs, "NavioViagem")
SOAP_CLASS_IMPL(NotaFiscal4, WebServiceCarga_NotaFiscal4, kNs, "NotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(NotaFiscal, kNs, "NotaFiscal")
SOAP_CLASS_IMPL(PortoViagem2, WebServiceCarga_PortoViagem2, kNs, "PortoViagem")
SOAP_ELEMENT_CLASS_IMPL(PortoViagem, kNs, "PortoViagem")
SOAP_CLASS_IMPL(PostagemCorreios2, WebServiceCarga_PostagemCorreios2, kNs, "PostagemCorreios")
SOAP_ELEMENT_CLASS_IMPL(PostagemCorreios, kNs, "PostagemCorreios")
SOAP_CLASS_IMPL(PracaValePedagio2, WebServiceCarga_PracaValePedagio2, kNs, "PracaValePedagio")
SOAP_ELEMENT_CLASS_IMPL(PracaValePedagio, kNs, "PracaValePedagio")
SOAP_CLASS_IMPL(ValePedagio2, WebServiceCarga_ValePedagio2, kNs, "ValePedagio")
SOAP_ELEMENT_CLASS_IMPL(ValePedagio, kNs, "ValePedagio")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

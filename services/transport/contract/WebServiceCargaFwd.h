#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.WebService.Carga:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Carga {

class CargaIntegracao2;  // CargaIntegracao, members
class CargaIntegracao;  // CargaIntegracao, element class
class Pedido7;  // Pedido, members
class Pedido3;  // Pedido, element class
class Protocolos4;  // Protocolos, members
class Protocolos2;  // Protocolos, element class
class AjusteDatasPedido2;  // AjusteDatasPedido, members
class AjusteDatasPedido;  // AjusteDatasPedido, element class
class Carga4;  // Carga, members
class Carga2;  // Carga, element class
class CargaAgrupadaAguardandoIntegracao2;  // CargaAgrupadaAguardandoIntegracao, members
class CargaAgrupadaAguardandoIntegracao;  // CargaAgrupadaAguardandoIntegracao, element class
class CargaAtualizacaoRolagem2;  // CargaAtualizacaoRolagem, members
class CargaAtualizacaoRolagem;  // CargaAtualizacaoRolagem, element class
class CargaCancelamento4;  // CargaCancelamento, members
class CargaCancelamento2;  // CargaCancelamento, element class
class CargaDocumentos2;  // CargaDocumentos, members
class CargaDocumentos;  // CargaDocumentos, element class
class CargaFilhaAguardandoIntegracao2;  // CargaFilhaAguardandoIntegracao, members
class CargaFilhaAguardandoIntegracao;  // CargaFilhaAguardandoIntegracao, element class
class CargaIntegracaoCompleta2;  // CargaIntegracaoCompleta, members
class CargaIntegracaoCompleta;  // CargaIntegracaoCompleta, element class
class CargaPreCalculoFrete2;  // CargaPreCalculoFrete, members
class CargaPreCalculoFrete;  // CargaPreCalculoFrete, element class
class CargaPreCalculoFreteDadosPedido2;  // CargaPreCalculoFreteDadosPedido, members
class CargaPreCalculoFreteDadosPedido;  // CargaPreCalculoFreteDadosPedido, element class
class CargaRotaFrete2;  // CargaRotaFrete, members
class CargaRotaFrete;  // CargaRotaFrete, element class
class CargaSituacao2;  // CargaSituacao, members
class CargaSituacao;  // CargaSituacao, element class
class CodigosIntegracao2;  // CodigosIntegracao, members
class CodigosIntegracao;  // CodigosIntegracao, element class
class DadosTransporte2;  // DadosTransporte, members
class DadosTransporte;  // DadosTransporte, element class
class DadosTransporteMaritimo2;  // DadosTransporteMaritimo, members
class DadosTransporteMaritimo;  // DadosTransporteMaritimo, element class
class Despachante2;  // Despachante, members
class Despachante;  // Despachante, element class
class EmbarqueContainer2;  // EmbarqueContainer, members
class EmbarqueContainer;  // EmbarqueContainer, element class
class Especie2;  // Especie, members
class Especie;  // Especie, element class
class InLand2;  // InLand, members
class InLand;  // InLand, element class
class NavioViagem2;  // NavioViagem, members
class NavioViagem;  // NavioViagem, element class
class NotaFiscal4;  // NotaFiscal, members
class NotaFiscal;  // NotaFiscal, element class
class PortoViagem2;  // PortoViagem, members
class PortoViagem;  // PortoViagem, element class
class PostagemCorreios2;  // PostagemCorreios, members
class PostagemCorreios;  // PostagemCorreios, element class
class PracaValePedagio2;  // PracaValePedagio, members
class PracaValePedagio;  // PracaValePedagio, element class
class ValePedagio2;  // ValePedagio, members
class ValePedagio;  // ValePedagio, element class
class ViaTransporte2;  // ViaTransporte, members
class ViaTransporte;  // ViaTransporte, element class

SOAP_ARRAY(ArrayOfCarga, Carga4*)  // ArrayOfCarga, items "Carga"
SOAP_ARRAY(ArrayOfCargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao2*)  // ArrayOfCargaAgrupadaAguardandoIntegracao, items "CargaAgrupadaAguardandoIntegracao"
SOAP_ARRAY(ArrayOfCargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao2*)  // ArrayOfCargaFilhaAguardandoIntegracao, items "CargaFilhaAguardandoIntegracao"
SOAP_ARRAY(ArrayOfCargaIntegracao, CargaIntegracao2*)  // ArrayOfCargaIntegracao, items "CargaIntegracao"
SOAP_ARRAY(ArrayOfCargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido2*)  // ArrayOfCargaPreCalculoFreteDadosPedido, items "CargaPreCalculoFreteDadosPedido"
SOAP_ARRAY(ArrayOfCargaSituacao, CargaSituacao2*)  // ArrayOfCargaSituacao, items "CargaSituacao"
SOAP_ARRAY(ArrayOfNotaFiscal, NotaFiscal4*)  // ArrayOfNotaFiscal, items "NotaFiscal"
SOAP_ARRAY(ArrayOfPedido, Pedido7*)  // ArrayOfPedido, items "Pedido"
SOAP_ARRAY(ArrayOfPostagemCorreios, PostagemCorreios2*)  // ArrayOfPostagemCorreios, items "PostagemCorreios"
SOAP_ARRAY(ArrayOfPracaValePedagio, PracaValePedagio2*)  // ArrayOfPracaValePedagio, items "PracaValePedagio"
SOAP_ARRAY(ArrayOfProtocolos2, Protocolos4*)  // ArrayOfProtocolos, items "Protocolos"
SOAP_ARRAY(ArrayOfValePedagio, ValePedagio2*)  // ArrayOfValePedagio, items "ValePedagio"

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Carga

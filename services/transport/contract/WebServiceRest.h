/*
 * Declares DocumentoTransporte2 and the two records it embeds, Motorista4 and Veiculo3, each with
 * its element class, plus soapTypes. DocumentoTransporte2 draws members from several namespaces:
 * Filial3, InformacoesAdicionais2, ArrayOfPedido2 from Rest::Unilever, TipoOperacao2, Empresa3 and
 * others. Each of these is held through a pointer or an ArrayOf type, so their Fwd headers are
 * enough. SerializationArrays.h supplies the ArrayOfstring of Lacres.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Rest.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/WebServiceRestFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/RestUnileverFwd.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest {

// The three dates are plain strings. DocumentoGlobalizado is the only member that cannot be nil.
// The member named Pedido is singular but holds an ArrayOfPedido2 from Rest::Unilever. Motoristas
// uses this namespace's ArrayOfMotorista, whose items are Motorista4 pointers. Veiculo points to
// Veiculo3, which can carry further vehicles in Reboques.
#define WebServiceRest_DocumentoTransporte2(M) \
  M(DataCriacaoCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicioCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataTerminoCarregamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentoGlobalizado, bool, soap::opt::Optional) \
  M(ExternalID1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ExternalID2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Filial3*, soap::opt::Optional | soap::opt::Nillable) \
  M(InformacoesAdicionais, ::transport::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Lacres, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::WebService::Rest::ArrayOfMotorista, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Pedido, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever::ArrayOfPedido2, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDT, ::transport::Dominio::ObjetosDeValor::WebService::TipoDT2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(UnidadeNegocio, ::transport::Dominio::ObjetosDeValor::WebService::UnidadeNegocio2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Veiculo3*, soap::opt::Optional | soap::opt::Nillable)
// Motorista4 has only CPF and Nome. Veiculo3's Reboques is an ArrayOfVeiculo whose items are again
// Veiculo3 pointers, so a vehicle nests its trailers as vehicles of the same type, as deep as the
// data goes. This self-reference compiles because the Fwd header declares Veiculo3 and
// ArrayOfVeiculo before these lists.
SOAP_CLASS(DocumentoTransporte2, ::soap::TRemotable, WebServiceRest_DocumentoTransporte2)
SOAP_ELEMENT_CLASS(DocumentoTransporte, DocumentoTransporte2)

#define WebServiceRest_Motorista4(M) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Motorista4, ::soap::TRemotable, WebServiceRest_Motorista4)
SOAP_ELEMENT_CLASS(Motorista, Motorista4)

#define WebServiceRest_Veiculo3(M) \
  M(Placa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Reboques, ::transport::Dominio::ObjetosDeValor::WebService::Rest::ArrayOfVeiculo, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Veiculo3, ::soap::TRemotable, WebServiceRest_Veiculo3)
SOAP_ELEMENT_CLASS(Veiculo, Veiculo3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.Rest.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/WebServiceRestFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/RestUnileverFwd.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest {

#define WebServiceRest_DocumentoTransporte2(M) \
  M(DataCriacaoCarga, QString, 5) \
  M(DataInicioCarregamento, QString, 5) \
  M(DataTerminoCarregamento, QString, 5) \
  M(DocumentoGlobalizado, bool, 1) \
  M(ExternalID1, QString, 5) \
  M(ExternalID2, QString, 5) \
  M(Filial, ::transport::Dominio::ObjetosDeValor::Filial3*, 5) \
  M(InformacoesAdicionais, ::transport::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais2*, 5) \
  M(Lacres, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::WebService::Rest::ArrayOfMotorista, 5) \
  M(NumeroCarga, QString, 5) \
  M(Pedido, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever::ArrayOfPedido2, 5) \
  M(TipoCargaEmbarcador, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador2*, 5) \
  M(TipoDT, ::transport::Dominio::ObjetosDeValor::WebService::TipoDT2*, 5) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, 5) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(UnidadeNegocio, ::transport::Dominio::ObjetosDeValor::WebService::UnidadeNegocio2*, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::WebService::Rest::Veiculo3*, 5)
SOAP_CLASS(DocumentoTransporte2, ::soap::TRemotable, WebServiceRest_DocumentoTransporte2)
SOAP_ELEMENT_CLASS(DocumentoTransporte, DocumentoTransporte2)

#define WebServiceRest_Motorista4(M) \
  M(CPF, QString, 5) \
  M(Nome, QString, 5)
SOAP_CLASS(Motorista4, ::soap::TRemotable, WebServiceRest_Motorista4)
SOAP_ELEMENT_CLASS(Motorista, Motorista4)

#define WebServiceRest_Veiculo3(M) \
  M(Placa, QString, 5) \
  M(Reboques, ::transport::Dominio::ObjetosDeValor::WebService::Rest::ArrayOfVeiculo, 5)
SOAP_CLASS(Veiculo3, ::soap::TRemotable, WebServiceRest_Veiculo3)
SOAP_ELEMENT_CLASS(Veiculo, Veiculo3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest

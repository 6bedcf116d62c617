#pragma once
// The WSMDFe unit's own types of Dominio.ObjetosDeValor.WebService.MDFe.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceMDFeMDFeFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorCargaMDFeFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradoresMDFe.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/ObjetosDeValorMDFeMDFeFwd.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::WebService::MDFe {

#define WebServiceMDFeMDFe_MDFe2_MEMBERS(M) \
  M(Chave, QString, 5) \
  M(ChavesDeCTe, ::transport::SerializationArrays::ArrayOfstring, 5) \
  M(DataAutorizacao, ::soap::TXSDateTime*, 1) \
  M(DataEmissao, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(PDF, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(ProtocoloAutorizacao, QString, 5) \
  M(ProtocolosDeCTe, ::transport::SerializationArrays::ArrayOfint, 5) \
  M(Serie, std::int32_t, 1) \
  M(StatusMDFe, ::transport::Dominio::Enumeradores::StatusMDFe, 1) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(UFDestino, QString, 5) \
  M(UFOrigem, QString, 5) \
  M(XML, QString, 5) \
  M(XMLAutorizacao, QString, 5)
SOAP_CLASS(MDFe2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFe2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFe, MDFe2)

#define WebServiceMDFeMDFe_MDFeManual2_MEMBERS(M) \
  M(ListaCIOT, ::transport::Dominio::ObjetosDeValor::MDFe::ArrayOfCIOT, 5) \
  M(ListaValePedagio, ::transport::Dominio::ObjetosDeValor::MDFe::ArrayOfValePedagio, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(ProtocolosDasCargas, ::transport::SerializationArrays::ArrayOfint, 5) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5)
SOAP_CLASS(MDFeManual2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFeManual2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFeManual, MDFeManual2)

#define WebServiceMDFeMDFe_MDFeAquaviario2_MEMBERS(M) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(MDFe, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::MDFe2*, 5) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(PortoDesembarque, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(PortoEmbarque, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, 5) \
  M(TerminaisDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTerminalPorto, 5) \
  M(TerminaisOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTerminalPorto, 5) \
  M(TipoModalMDFe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe, 1) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Empresa4*, 5) \
  M(UsarDadosCTe, bool, 1) \
  M(UsarSeguroCTe, bool, 1) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(MDFeAquaviario2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFeAquaviario2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFeAquaviario, MDFeAquaviario2)

#define WebServiceMDFeMDFe_ProtocoloMDFeManual2_MEMBERS(M) \
  M(protocoloMDFeManual, std::int32_t, 1)
SOAP_CLASS(ProtocoloMDFeManual2, ::soap::TRemotable, WebServiceMDFeMDFe_ProtocoloMDFeManual2_MEMBERS)
SOAP_ELEMENT_CLASS(ProtocoloMDFeManual, ProtocoloMDFeManual2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::MDFe

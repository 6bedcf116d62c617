/*
 * Declares four MDFe records as data-contract classes. Each has a member-list macro whose entries
 * read M(name, type, options); SOAP_CLASS turns that list into the member class with suffix 2, and
 * SOAP_ELEMENT_CLASS makes the element class from it. Other records are held through pointers and
 * ArrayOf types from the Fwd headers. Enumerations held by value come from their full headers, and
 * ArrayOfstring and ArrayOfint come from SerializationArrays.h.
 */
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

// Entries are in alphabetical order of name. Strings, record pointers and arrays are Optional and
// Nillable, while ints, the enumeration and the TXSDateTime pointer are only Optional. Dates
// therefore come in two forms: DataAutorizacao is a TXSDateTime pointer and DataEmissao is a plain
// string. ChavesDeCTe is a list of strings and ProtocolosDeCTe a list of ints.
// TransportadoraEmitente is an Empresa3 from Embarcador::Pessoas.
#define WebServiceMDFeMDFe_MDFe2_MEMBERS(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChavesDeCTe, ::transport::SerializationArrays::ArrayOfstring, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAutorizacao, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(PDF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(ProtocoloAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocolosDeCTe, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, std::int32_t, soap::opt::Optional) \
  M(StatusMDFe, ::transport::Dominio::Enumeradores::StatusMDFe, soap::opt::Optional) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(UFDestino, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UFOrigem, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XML, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XMLAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable)
// MDFe2 is also the item type of ArrayOfMDFe and the type of MDFeAquaviario2's MDFe member, so
// changing this list changes both. The records below follow the same pattern. MDFeAquaviario2
// types its TransportadoraEmitente as Empresa4 from Dominio::ObjetosDeValor, not Empresa3 as here.
// ProtocoloMDFeManual2's only member starts with a lowercase letter; keep it as it stands.
SOAP_CLASS(MDFe2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFe2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFe, MDFe2)

#define WebServiceMDFeMDFe_MDFeManual2_MEMBERS(M) \
  M(ListaCIOT, ::transport::Dominio::ObjetosDeValor::MDFe::ArrayOfCIOT, soap::opt::Optional | soap::opt::Nillable) \
  M(ListaValePedagio, ::transport::Dominio::ObjetosDeValor::MDFe::ArrayOfValePedagio, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocolosDasCargas, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(MDFeManual2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFeManual2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFeManual, MDFeManual2)

#define WebServiceMDFeMDFe_MDFeAquaviario2_MEMBERS(M) \
  M(Destino, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(MDFe, ::transport::Dominio::ObjetosDeValor::WebService::MDFe::MDFe2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Origem, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoDesembarque, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(PortoEmbarque, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Porto2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminaisDestino, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTerminalPorto, soap::opt::Optional | soap::opt::Nillable) \
  M(TerminaisOrigem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTerminalPorto, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoModalMDFe, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModalMDFe, soap::opt::Optional) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Empresa4*, soap::opt::Optional | soap::opt::Nillable) \
  M(UsarDadosCTe, bool, soap::opt::Optional) \
  M(UsarSeguroCTe, bool, soap::opt::Optional) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(MDFeAquaviario2, ::soap::TRemotable, WebServiceMDFeMDFe_MDFeAquaviario2_MEMBERS)
SOAP_ELEMENT_CLASS(MDFeAquaviario, MDFeAquaviario2)

#define WebServiceMDFeMDFe_ProtocoloMDFeManual2_MEMBERS(M) \
  M(protocoloMDFeManual, std::int32_t, soap::opt::Optional)
SOAP_CLASS(ProtocoloMDFeManual2, ::soap::TRemotable, WebServiceMDFeMDFe_ProtocoloMDFeManual2_MEMBERS)
SOAP_ELEMENT_CLASS(ProtocoloMDFeManual, ProtocoloMDFeManual2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::MDFe

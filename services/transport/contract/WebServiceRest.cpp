// Wire names of the Dominio.ObjetosDeValor.WebService.Rest records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/WebServiceRest.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/DominioObjetosDeValor.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"
#include "services/transport/contract/RestUnilever.h"

namespace transport::Dominio::ObjetosDeValor::WebService::Rest {

// The C++ name's digit is not part of the XML name: Motorista4 registers as "Motorista" and
// Veiculo3 as "Veiculo", the same names their element classes and the array items use.
SOAP_CLASS_IMPL(DocumentoTransporte2, WebServiceRest_DocumentoTransporte2, kNs, "DocumentoTransporte")
SOAP_ELEMENT_CLASS_IMPL(DocumentoTransporte, kNs, "DocumentoTransporte")
SOAP_CLASS_IMPL(Motorista4, WebServiceRest_Motorista4, kNs, "Motorista")
SOAP_ELEMENT_CLASS_IMPL(Motorista, kNs, "Motorista")
SOAP_CLASS_IMPL(Veiculo3, WebServiceRest_Veiculo3, kNs, "Veiculo")
SOAP_ELEMENT_CLASS_IMPL(Veiculo, kNs, "Veiculo")

SOAP_ARRAY_IMPL(ArrayOfMotorista, kNs, "ArrayOfMotorista", "Motorista")
SOAP_ARRAY_IMPL(ArrayOfVeiculo, kNs, "ArrayOfVeiculo", "Veiculo")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Static, so the returned span stays valid after the call. It holds 8 entries: three class
  // pairs, then ArrayOfMotorista and ArrayOfVeiculo. A new type needs an IMPL line above and an
  // entry here.
  static const ::soap::TypeInfo* const all[] = {
      &DocumentoTransporte2::soapType, &DocumentoTransporte::soapType,
      &Motorista4::soapType, &Motorista::soapType,
      &Veiculo3::soapType, &Veiculo::soapType,
      &ArrayOfMotorista::soapType,
      &ArrayOfVeiculo::soapType,
  };
  // The 8-element array becomes a span of size 8; the pointers are not copied.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::WebService::Rest

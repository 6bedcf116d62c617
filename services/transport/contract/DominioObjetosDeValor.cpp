// Wire names of the Dominio.ObjetosDeValor records and arrays (each record with
// its element class), and the list of every type of the namespace.

#include "services/transport/contract/DominioObjetosDeValor.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorLogistica.h"

namespace transport::Dominio::ObjetosDeValor {

// Each record is bound twice under one wire name: first the member class with its list macro, then
// the element class with only namespace and name, so Cliente2 and Cliente both travel as
// "Cliente". The array line binds ArrayOfMotorista3 to "ArrayOfMotorista" with items named
// "Motorista".
SOAP_CLASS_IMPL(Cliente2, DominioObjetosDeValor_Cliente2, kNs, "Cliente")
SOAP_ELEMENT_CLASS_IMPL(Cliente, kNs, "Cliente")
SOAP_CLASS_IMPL(Empresa4, DominioObjetosDeValor_Empresa4, kNs, "Empresa")
SOAP_ELEMENT_CLASS_IMPL(Empresa2, kNs, "Empresa")
SOAP_CLASS_IMPL(Filial3, DominioObjetosDeValor_Filial3, kNs, "Filial")
SOAP_ELEMENT_CLASS_IMPL(Filial, kNs, "Filial")
SOAP_CLASS_IMPL(Localidade2, DominioObjetosDeValor_Localidade2, kNs, "Localidade")
SOAP_ELEMENT_CLASS_IMPL(Localidade, kNs, "Localidade")
SOAP_CLASS_IMPL(Motorista5, DominioObjetosDeValor_Motorista5, kNs, "Motorista")
SOAP_ELEMENT_CLASS_IMPL(Motorista2, kNs, "Motorista")

SOAP_ARRAY_IMPL(ArrayOfMotorista3, kNs, "ArrayOfMotorista", "Motorista")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // Built once, on the first call; five records give ten entries, plus one array, eleven in all. A
  // type bound above but left out here is not returned by soapTypes.
  static const ::soap::TypeInfo* const all[] = {
      &Cliente2::soapType, &Cliente::soapType,
      &Empresa4::soapType, &Empresa2::soapType,
      &Filial3::soapType, &Filial::soapType,
      &Localidade2::soapType, &Localidade::soapType,
      &Motorista5::soapType, &Motorista2::soapType,
      &ArrayOfMotorista3::soapType,
  };
  // The array is static, so the returned span stays valid after the call and views the same
  // storage on every call.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor

// Wire names of the Dominio.ObjetosDeValor.Embarcador.Frota records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorFrota.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFinanceiro.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota {

// Each record is bound twice to the same wire name in kNs: SOAP_CLASS_IMPL takes the member class
// with its member-list macro from the header, and SOAP_ELEMENT_CLASS_IMPL takes the element class.
// The wire name comes from the string argument, not the class name, so Veiculo4 and Veiculo2 both
// map to "Veiculo". A rename on either side has to be matched in the string by hand. Members of
// these records refer to types of the Carga, Financeiro and Pessoas namespaces, whose full headers
// are included above.
SOAP_CLASS_IMPL(Equipamento2, EmbarcadorFrota_Equipamento2, kNs, "Equipamento")
SOAP_ELEMENT_CLASS_IMPL(Equipamento, kNs, "Equipamento")
SOAP_CLASS_IMPL(Marca2, EmbarcadorFrota_Marca2, kNs, "Marca")
SOAP_ELEMENT_CLASS_IMPL(Marca, kNs, "Marca")
SOAP_CLASS_IMPL(Modelo2, EmbarcadorFrota_Modelo2, kNs, "Modelo")
SOAP_ELEMENT_CLASS_IMPL(Modelo, kNs, "Modelo")
SOAP_CLASS_IMPL(Proprietario2, EmbarcadorFrota_Proprietario2, kNs, "Proprietario")
SOAP_ELEMENT_CLASS_IMPL(Proprietario, kNs, "Proprietario")
SOAP_CLASS_IMPL(SegmentoVeiculo2, EmbarcadorFrota_SegmentoVeiculo2, kNs, "SegmentoVeiculo")
SOAP_ELEMENT_CLASS_IMPL(SegmentoVeiculo, kNs, "SegmentoVeiculo")
SOAP_CLASS_IMPL(TecnologiaRastreador2, EmbarcadorFrota_TecnologiaRastreador2, kNs, "TecnologiaRastreador")
SOAP_ELEMENT_CLASS_IMPL(TecnologiaRastreador, kNs, "TecnologiaRastreador")
SOAP_CLASS_IMPL(TipoComunicacaoRastreador2, EmbarcadorFrota_TipoComunicacaoRastreador2, kNs, "TipoComunicacaoRastreador")
SOAP_ELEMENT_CLASS_IMPL(TipoComunicacaoRastreador, kNs, "TipoComunicacaoRastreador")
SOAP_CLASS_IMPL(Veiculo4, EmbarcadorFrota_Veiculo4, kNs, "Veiculo")
SOAP_ELEMENT_CLASS_IMPL(Veiculo2, kNs, "Veiculo")

SOAP_ARRAY_IMPL(ArrayOfEquipamento, kNs, "ArrayOfEquipamento", "Equipamento")
SOAP_ARRAY_IMPL(ArrayOfVeiculo2, kNs, "ArrayOfVeiculo", "Veiculo")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // A function-local static array holds one address per type registered above. It has 8 records ×
  // 2 classes + 2 arrays = 18 entries, in this order: member class then element class for each
  // record in header order, then the arrays. A type given an _IMPL line above but not listed here
  // is missing from the span that soapTypes returns.
  static const ::soap::TypeInfo* const all[] = {
      &Equipamento2::soapType, &Equipamento::soapType,
      &Marca2::soapType, &Marca::soapType,
      &Modelo2::soapType, &Modelo::soapType,
      &Proprietario2::soapType, &Proprietario::soapType,
      &SegmentoVeiculo2::soapType, &SegmentoVeiculo::soapType,
      &TecnologiaRastreador2::soapType, &TecnologiaRastreador::soapType,
      &TipoComunicacaoRastreador2::soapType, &TipoComunicacaoRastreador::soapType,
      &Veiculo4::soapType, &Veiculo2::soapType,
      &ArrayOfEquipamento::soapType,
      &ArrayOfVeiculo2::soapType,
  };
  // The array converts to a span over the static storage, so the view stays valid after the call
  // and its size is the entry count, 18.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota

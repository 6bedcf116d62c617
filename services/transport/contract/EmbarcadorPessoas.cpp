// Wire names of the Dominio.ObjetosDeValor.Embarcador.Pessoas records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorPessoas.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/ObjetosDeValorWebService.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas {

// Each record is registered twice under one wire name: first the member class, which also receives
// the header's member-list macro, and then the element class, both in kNs. Empresa3 is registered
// as "Empresa".
SOAP_CLASS_IMPL(Banco2, EmbarcadorPessoas_Banco2, kNs, "Banco")
SOAP_ELEMENT_CLASS_IMPL(Banco, kNs, "Banco")
SOAP_CLASS_IMPL(Certificado2, EmbarcadorPessoas_Certificado2, kNs, "Certificado")
SOAP_ELEMENT_CLASS_IMPL(Certificado, kNs, "Certificado")
SOAP_CLASS_IMPL(DadosBancarios2, EmbarcadorPessoas_DadosBancarios2, kNs, "DadosBancarios")
SOAP_ELEMENT_CLASS_IMPL(DadosBancarios, kNs, "DadosBancarios")
SOAP_CLASS_IMPL(Empresa3, EmbarcadorPessoas_Empresa3, kNs, "Empresa")
SOAP_ELEMENT_CLASS_IMPL(Empresa, kNs, "Empresa")
SOAP_CLASS_IMPL(GrupoPessoa2, EmbarcadorPessoas_GrupoPessoa2, kNs, "GrupoPessoa")
SOAP_ELEMENT_CLASS_IMPL(GrupoPessoa, kNs, "GrupoPessoa")
SOAP_CLASS_IMPL(Pessoa2, EmbarcadorPessoas_Pessoa2, kNs, "Pessoa")
SOAP_ELEMENT_CLASS_IMPL(Pessoa, kNs, "Pessoa")

SOAP_ARRAY_IMPL(ArrayOfDadosBancarios, kNs, "ArrayOfDadosBancarios", "DadosBancarios")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // The array holds thirteen entries: the six record pairs in header order, then the single array
  // type. Because it is a function-local static, it is initialized once, on the first call. A type
  // added to the header but not to this list is left out of what soapTypes returns.
  static const ::soap::TypeInfo* const all[] = {
      &Banco2::soapType, &Banco::soapType,
      &Certificado2::soapType, &Certificado::soapType,
      &DadosBancarios2::soapType, &DadosBancarios::soapType,
      &Empresa3::soapType, &Empresa::soapType,
      &GrupoPessoa2::soapType, &GrupoPessoa::soapType,
      &Pessoa2::soapType, &Pessoa::soapType,
      &ArrayOfDadosBancarios::soapType,
  };
  // The span points into the static array, so it stays valid after the call returns.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas

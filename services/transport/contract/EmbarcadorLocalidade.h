/*
 * Declares the Localidade address records as X-macro member lists, which SOAP_CLASS expands on
 * ::soap::TRemotable and pairs with element classes. Endereco2 is the central record. It points to
 * EnderecoDadosComplementares2 for extra address data and, for Cidade, to Localidade2 of the
 * Dominio.ObjetosDeValor namespace, which it reaches through that namespace's Fwd header. No
 * enumeration or array types are used, so only Fwd headers are included.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Localidade.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade {

// Every Endereco2 member is a string or a record pointer and carries both Optional and Nillable.
// Latitude and Longitude travel as strings, not numbers. Order is byte-wise by name, so
// DDDTelefone precedes DadosComplementares and Telefone precedes Telefone2; new members must keep
// that order.
#define EmbarcadorLocalidade_Endereco2(M) \
  M(Bairro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CEP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CEPSemFormato, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Cidade, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoTelefonicoPais, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Complemento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DDDTelefone, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DadosComplementares, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares2*, soap::opt::Optional | soap::opt::Nillable) \
  M(EnderecoConcatenado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InscricaoEstadual, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Latitude, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Logradouro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Longitude, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(UF, QString, soap::opt::Optional | soap::opt::Nillable)
// Endereco2 holds the members and Endereco is its element class; the .cpp maps both to "Endereco".
// DadosComplementares points to the member class EnderecoDadosComplementares2. Among the records
// below, only Pais2 and Regiao2 have non-string members (CodigoPais, IBGELocalidadePolo), which
// are 32-bit integers flagged Optional only.
SOAP_CLASS(Endereco2, ::soap::TRemotable, EmbarcadorLocalidade_Endereco2)
SOAP_ELEMENT_CLASS(Endereco, Endereco2)

#define EmbarcadorLocalidade_EnderecoDadosComplementares2(M) \
  M(Bairro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Complemento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroLote, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(EnderecoDadosComplementares2, ::soap::TRemotable, EmbarcadorLocalidade_EnderecoDadosComplementares2)
SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)

#define EmbarcadorLocalidade_Pais2(M) \
  M(CodigoPais, std::int32_t, soap::opt::Optional) \
  M(NomePais, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SiglaPais, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Pais2, ::soap::TRemotable, EmbarcadorLocalidade_Pais2)
SOAP_ELEMENT_CLASS(Pais, Pais2)

#define EmbarcadorLocalidade_Regiao2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracaoLocalidadePolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IBGELocalidadePolo, std::int32_t, soap::opt::Optional)
SOAP_CLASS(Regiao2, ::soap::TRemotable, EmbarcadorLocalidade_Regiao2)
SOAP_ELEMENT_CLASS(Regiao, Regiao2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade

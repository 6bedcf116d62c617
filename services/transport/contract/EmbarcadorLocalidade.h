#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Localidade.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade {

#define EmbarcadorLocalidade_Endereco2(M) \
  M(Bairro, QString, 5) \
  M(CEP, QString, 5) \
  M(CEPSemFormato, QString, 5) \
  M(Cidade, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoTelefonicoPais, QString, 5) \
  M(Complemento, QString, 5) \
  M(DDDTelefone, QString, 5) \
  M(DadosComplementares, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares2*, 5) \
  M(EnderecoConcatenado, QString, 5) \
  M(InscricaoEstadual, QString, 5) \
  M(Latitude, QString, 5) \
  M(Logradouro, QString, 5) \
  M(Longitude, QString, 5) \
  M(Numero, QString, 5) \
  M(Telefone, QString, 5) \
  M(Telefone2, QString, 5) \
  M(UF, QString, 5)
SOAP_CLASS(Endereco2, ::soap::TRemotable, EmbarcadorLocalidade_Endereco2)
SOAP_ELEMENT_CLASS(Endereco, Endereco2)

#define EmbarcadorLocalidade_EnderecoDadosComplementares2(M) \
  M(Bairro, QString, 5) \
  M(Complemento, QString, 5) \
  M(Endereco, QString, 5) \
  M(NumeroLote, QString, 5)
SOAP_CLASS(EnderecoDadosComplementares2, ::soap::TRemotable, EmbarcadorLocalidade_EnderecoDadosComplementares2)
SOAP_ELEMENT_CLASS(EnderecoDadosComplementares, EnderecoDadosComplementares2)

#define EmbarcadorLocalidade_Pais2(M) \
  M(CodigoPais, std::int32_t, 1) \
  M(NomePais, QString, 5) \
  M(SiglaPais, QString, 5)
SOAP_CLASS(Pais2, ::soap::TRemotable, EmbarcadorLocalidade_Pais2)
SOAP_ELEMENT_CLASS(Pais, Pais2)

#define EmbarcadorLocalidade_Regiao2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoIntegracaoLocalidadePolo, QString, 5) \
  M(Descricao, QString, 5) \
  M(IBGELocalidadePolo, std::int32_t, 1)
SOAP_CLASS(Regiao2, ::soap::TRemotable, EmbarcadorLocalidade_Regiao2)
SOAP_ELEMENT_CLASS(Regiao, Regiao2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade

/*
 * Declares the five records of Dominio.ObjetosDeValor and the soapTypes list of their type
 * descriptors. Each record is a member-list macro passed to SOAP_CLASS with ::soap::TRemotable as
 * base, followed by SOAP_ELEMENT_CLASS, which pairs an element class with it; the .cpp gives both
 * classes their wire names. Types from other namespaces come in through Fwd headers, except the
 * Embarcador enumerations, whose header is included whole. ArrayOfMotorista3 comes from this
 * namespace's Fwd header, where SOAP_ARRAY declares it over Motorista5 pointers. EmbarcadorCTe.h
 * reuses Localidade2 and ArrayOfMotorista3 from here.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/EmbarcadorLogisticaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor {

// Members sort in ordinal order of their names: CEP comes before CPFCNPJ, which comes before
// Cidade, because uppercase letters sort first. Since wire order comes from this list, a new
// member goes where its name sorts. Strings and arrays carry Optional | Nillable, while the bool,
// int32, double and enum members carry Optional alone. Codigo is double here, whereas Filial3,
// Localidade2 and Motorista5 declare Codigo as int32. DataCadastro is a QString, so it holds text
// as given rather than a TXSDateTime.
#define DominioObjetosDeValor_Cliente2(M) \
  M(Area, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Bairro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CEP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CPFCNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Cidade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Cidades, ::transport::SerializationArrays::ArrayOfanyType, soap::opt::Optional | soap::opt::Nillable) \
  M(ClassificacaoPessoaCor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, double, soap::opt::Optional) \
  M(CodigoAtividade, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoPais, std::int32_t, soap::opt::Optional) \
  M(Complemento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCadastro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoAtividade, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoPais, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Emails, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailsContador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailsContato, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailsTransportador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Exportacao, bool, soap::opt::Optional) \
  M(IM, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InscricaoSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Latitude, double, soap::opt::Optional) \
  M(Localidade, std::int32_t, soap::opt::Optional) \
  M(Longitude, double, soap::opt::Optional) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeFantasia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroDocumentoExportacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PontoTransbordo, bool, soap::opt::Optional) \
  M(RGIE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Raio, std::int32_t, soap::opt::Optional) \
  M(RazaoSocial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SalvarEndereco, bool, soap::opt::Optional) \
  M(SiglaPais, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(StatusEmails, bool, soap::opt::Optional) \
  M(StatusEmailsContador, bool, soap::opt::Optional) \
  M(StatusEmailsContato, bool, soap::opt::Optional) \
  M(StatusEmailsTransportador, bool, soap::opt::Optional) \
  M(Subareas, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::ArrayOfSubareaCliente, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone1, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone2, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Tipo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoArea, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea, soap::opt::Optional) \
  M(UF, QString, soap::opt::Optional | soap::opt::Nillable)
// SOAP_CLASS declares Cliente2 from the list above on ::soap::TRemotable, and SOAP_ELEMENT_CLASS
// ties the element class Cliente to it. The other four records repeat these two lines, and the
// suffixes of a pair need not match (Empresa4 with Empresa2, Filial3 with Filial). In Empresa4,
// OptanteSimplesNacional is the one bool in this file marked Nillable, so copying flags from a
// neighbouring member can change a member's XML options. Localidade2 holds Pais2 and Regiao2
// through pointers, which the Fwd header's declarations suffice for. Motorista5 is the item type
// of ArrayOfMotorista3.
SOAP_CLASS(Cliente2, ::soap::TRemotable, DominioObjetosDeValor_Cliente2)
SOAP_ELEMENT_CLASS(Cliente, Cliente2)

#define DominioObjetosDeValor_Empresa4(M) \
  M(ANTT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Bairro, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CEP, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CNAE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIBGECidade, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Complemento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Contato, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoANTT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataFinalCertificado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataInicialCertificado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataValidadeANTT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Email, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailAdministrativo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailContador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Fax, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InscricaoEstadual, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Inscricao_ST, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeContador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeFantasia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OptanteSimplesNacional, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(RazaoSocial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Responsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SenhaCertificado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SerieCertificado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(StatusEmail, bool, soap::opt::Optional) \
  M(StatusEmailAdministrativo, bool, soap::opt::Optional) \
  M(StatusEmailContador, bool, soap::opt::Optional) \
  M(Suframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TelefoneContador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TelefoneContato, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoInclusaoPedagioBaseCalculoICMS, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS, soap::opt::Optional)
SOAP_CLASS(Empresa4, ::soap::TRemotable, DominioObjetosDeValor_Empresa4)
SOAP_ELEMENT_CLASS(Empresa2, Empresa4)

#define DominioObjetosDeValor_Filial3(M) \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(NomeFantasia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RazaoSocial, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Filial3, ::soap::TRemotable, DominioObjetosDeValor_Filial3)
SOAP_ELEMENT_CLASS(Filial, Filial3)

#define DominioObjetosDeValor_Localidade2(M) \
  M(Atualizar, bool, soap::opt::Optional) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IBGE, std::int32_t, soap::opt::Optional) \
  M(Pais, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Regiao, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(SiglaUF, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Localidade2, ::soap::TRemotable, DominioObjetosDeValor_Localidade2)
SOAP_ELEMENT_CLASS(Localidade, Localidade2)

#define DominioObjetosDeValor_Motorista5(M) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Excluir, bool, soap::opt::Optional) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Motorista5, ::soap::TRemotable, DominioObjetosDeValor_Motorista5)
SOAP_ELEMENT_CLASS(Motorista2, Motorista5)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/EmbarcadorLogisticaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor {

#define DominioObjetosDeValor_Cliente2(M) \
  M(Area, QString, 5) \
  M(Bairro, QString, 5) \
  M(CEP, QString, 5) \
  M(CPFCNPJ, QString, 5) \
  M(Cidade, QString, 5) \
  M(Cidades, ::transport::SerializationArrays::ArrayOfanyType, 5) \
  M(ClassificacaoPessoaCor, QString, 5) \
  M(Codigo, double, 1) \
  M(CodigoAtividade, std::int32_t, 1) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoPais, std::int32_t, 1) \
  M(Complemento, QString, 5) \
  M(DataCadastro, QString, 5) \
  M(DescricaoAtividade, QString, 5) \
  M(DescricaoPais, QString, 5) \
  M(Emails, QString, 5) \
  M(EmailsContador, QString, 5) \
  M(EmailsContato, QString, 5) \
  M(EmailsTransportador, QString, 5) \
  M(Endereco, QString, 5) \
  M(Exportacao, bool, 1) \
  M(IM, QString, 5) \
  M(InscricaoSuframa, QString, 5) \
  M(Latitude, double, 1) \
  M(Localidade, std::int32_t, 1) \
  M(Longitude, double, 1) \
  M(Nome, QString, 5) \
  M(NomeFantasia, QString, 5) \
  M(Numero, QString, 5) \
  M(NumeroDocumentoExportacao, QString, 5) \
  M(PontoTransbordo, bool, 1) \
  M(RGIE, QString, 5) \
  M(Raio, std::int32_t, 1) \
  M(RazaoSocial, QString, 5) \
  M(SalvarEndereco, bool, 1) \
  M(SiglaPais, QString, 5) \
  M(StatusEmails, bool, 1) \
  M(StatusEmailsContador, bool, 1) \
  M(StatusEmailsContato, bool, 1) \
  M(StatusEmailsTransportador, bool, 1) \
  M(Subareas, ::transport::Dominio::ObjetosDeValor::Embarcador::Logistica::ArrayOfSubareaCliente, 5) \
  M(Telefone1, QString, 5) \
  M(Telefone2, QString, 5) \
  M(Tipo, QString, 5) \
  M(TipoArea, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea, 1) \
  M(UF, QString, 5)
SOAP_CLASS(Cliente2, ::soap::TRemotable, DominioObjetosDeValor_Cliente2)
SOAP_ELEMENT_CLASS(Cliente, Cliente2)

#define DominioObjetosDeValor_Empresa4(M) \
  M(ANTT, QString, 5) \
  M(Bairro, QString, 5) \
  M(CEP, QString, 5) \
  M(CNAE, QString, 5) \
  M(CNPJ, QString, 5) \
  M(CodigoIBGECidade, std::int32_t, 1) \
  M(CodigoIntegracao, QString, 5) \
  M(Complemento, QString, 5) \
  M(Contato, QString, 5) \
  M(DataEmissaoANTT, QString, 5) \
  M(DataFinalCertificado, QString, 5) \
  M(DataInicialCertificado, QString, 5) \
  M(DataValidadeANTT, QString, 5) \
  M(Email, QString, 5) \
  M(EmailAdministrativo, QString, 5) \
  M(EmailContador, QString, 5) \
  M(Endereco, QString, 5) \
  M(Fax, QString, 5) \
  M(InscricaoEstadual, QString, 5) \
  M(Inscricao_ST, QString, 5) \
  M(NomeContador, QString, 5) \
  M(NomeFantasia, QString, 5) \
  M(Numero, QString, 5) \
  M(OptanteSimplesNacional, bool, 5) \
  M(RazaoSocial, QString, 5) \
  M(Responsavel, QString, 5) \
  M(SenhaCertificado, QString, 5) \
  M(SerieCertificado, QString, 5) \
  M(Status, QString, 5) \
  M(StatusEmail, bool, 1) \
  M(StatusEmailAdministrativo, bool, 1) \
  M(StatusEmailContador, bool, 1) \
  M(Suframa, QString, 5) \
  M(Telefone, QString, 5) \
  M(TelefoneContador, QString, 5) \
  M(TelefoneContato, QString, 5) \
  M(TipoInclusaoPedagioBaseCalculoICMS, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS, 1)
SOAP_CLASS(Empresa4, ::soap::TRemotable, DominioObjetosDeValor_Empresa4)
SOAP_ELEMENT_CLASS(Empresa2, Empresa4)

#define DominioObjetosDeValor_Filial3(M) \
  M(CNPJ, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(NomeFantasia, QString, 5) \
  M(RazaoSocial, QString, 5)
SOAP_CLASS(Filial3, ::soap::TRemotable, DominioObjetosDeValor_Filial3)
SOAP_ELEMENT_CLASS(Filial, Filial3)

#define DominioObjetosDeValor_Localidade2(M) \
  M(Atualizar, bool, 1) \
  M(Codigo, std::int32_t, 1) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(IBGE, std::int32_t, 1) \
  M(Pais, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais2*, 5) \
  M(Regiao, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao2*, 5) \
  M(SiglaUF, QString, 5)
SOAP_CLASS(Localidade2, ::soap::TRemotable, DominioObjetosDeValor_Localidade2)
SOAP_ELEMENT_CLASS(Localidade, Localidade2)

#define DominioObjetosDeValor_Motorista5(M) \
  M(Ativo, bool, 1) \
  M(CPF, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(Excluir, bool, 1) \
  M(Nome, QString, 5)
SOAP_CLASS(Motorista5, ::soap::TRemotable, DominioObjetosDeValor_Motorista5)
SOAP_ELEMENT_CLASS(Motorista2, Motorista5)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor

/*
 * Declares six records through one pattern: an X-macro lists each record's members, SOAP_CLASS
 * builds the member class on soap::TRemotable from that list, and SOAP_ELEMENT_CLASS declares the
 * element class over it. Records refer to one another only through member-class pointers. That
 * lets DadosBancarios2 hold a Pessoa2* while Pessoa2 holds a DadosBancarios2*, and the class
 * declarations in the Fwd header let that cycle compile. Members typed from other namespaces, such
 * as Endereco2, MesoRegiao2, the Carga arrays and the enumerations, come from the included
 * headers. The .cpp pairs each class with its wire name and lists every type in soapTypes.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Pessoas.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas {

// The list takes the per-member macro M as a parameter, so SOAP_CLASS below and SOAP_CLASS_IMPL in
// the .cpp expand the same entries; adding, removing or reordering an entry here changes both. In
// this header every QString and every pointer to a record is Optional | Nillable. Most bool, int32
// and enumeration members are only Optional. The exceptions are some bools such as Ativo and
// GerarCIOT and the enumerations IndicadorIE, TipoFavorecidoCIOT and TipoPagamentoCIOT, which also
// take Nillable, while Certificado2's two TXSDateTime pointers take only Optional.
#define EmbarcadorPessoas_Banco2(M) \
  M(CodigoBanco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeBanco, QString, soap::opt::Optional | soap::opt::Nillable)
// Banco2 is the member class that other records point to, since DadosBancarios2::Banco is a
// Banco2*; Banco on the next line is the element class over it, and the .cpp registers both as
// "Banco". The same sequence of list macro, then SOAP_CLASS, then SOAP_ELEMENT_CLASS repeats for
// each record below. Each list macro has to be defined before the SOAP_CLASS that names it,
// because the macro is invoked when SOAP_CLASS expands.
SOAP_CLASS(Banco2, ::soap::TRemotable, EmbarcadorPessoas_Banco2)
SOAP_ELEMENT_CLASS(Banco, Banco2)

#define EmbarcadorPessoas_Certificado2(M) \
  M(CertificadoAtivo, bool, soap::opt::Optional) \
  M(DataFim, ::soap::TXSDateTime*, soap::opt::Optional) \
  M(DataInicio, ::soap::TXSDateTime*, soap::opt::Optional)
SOAP_CLASS(Certificado2, ::soap::TRemotable, EmbarcadorPessoas_Certificado2)
SOAP_ELEMENT_CLASS(Certificado, Certificado2)

#define EmbarcadorPessoas_DadosBancarios2(M) \
  M(Agencia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Banco, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DigitoAgencia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroConta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PortadorConta, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoContaBanco, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco, soap::opt::Optional)
SOAP_CLASS(DadosBancarios2, ::soap::TRemotable, EmbarcadorPessoas_DadosBancarios2)
SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)

#define EmbarcadorPessoas_Empresa3(M) \
  M(Atividade, std::int32_t, soap::opt::Optional) \
  M(Ativo, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Certificado, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado2*, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Emails, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmissaoDocumentosForaDoSistema, bool, soap::opt::Optional) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InscricaoMunicipal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InscricaoST, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(LiberacaoParaPagamentoAutomatico, bool, soap::opt::Optional) \
  M(NomeFantasia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RNTRC, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RazaoSocial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RegimeTributario, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario, soap::opt::Optional) \
  M(SimplesNacional, bool, soap::opt::Optional)
SOAP_CLASS(Empresa3, ::soap::TRemotable, EmbarcadorPessoas_Empresa3)
SOAP_ELEMENT_CLASS(Empresa, Empresa3)

#define EmbarcadorPessoas_GrupoPessoa2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ModelosVeiculares, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfModeloVeicular, soap::opt::Optional | soap::opt::Nillable) \
  M(TiposOperacaoes, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTipoOperacao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(GrupoPessoa2, ::soap::TRemotable, EmbarcadorPessoas_GrupoPessoa2)
SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)

#define EmbarcadorPessoas_Pessoa2(M) \
  M(AdicionarComoOutroEndereco, bool, soap::opt::Optional) \
  M(AtualizarEnderecoPessoa, bool, soap::opt::Optional) \
  M(CNAE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CPFCNPJ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Cliente, bool, soap::opt::Optional) \
  M(ClienteExterior, bool, soap::opt::Optional) \
  M(Codigo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoAtividade, std::int32_t, soap::opt::Optional) \
  M(CodigoCategoria, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoDocumentoFornecedor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Email, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(EmailFatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ExigeAgendamento, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(ExigirNumeroControleCliente, bool, soap::opt::Optional) \
  M(ExigirNumeroNumeroReferenciaCliente, bool, soap::opt::Optional) \
  M(Fornecedor, bool, soap::opt::Optional) \
  M(GerarCIOT, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(GrupoPessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(IM, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(InativarCliente, bool, soap::opt::Optional) \
  M(IndicadorIE, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE, soap::opt::Optional | soap::opt::Nillable) \
  M(MesoRegiao, ::transport::Dominio::ObjetosDeValor::WebService::MesoRegiao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NaoEObrigatorioInformarNfeNaColeta, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(NaoEnviarParaDocsys, bool, soap::opt::Optional) \
  M(NaoExigePreenchimentoDeChecklistEntrega, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(NomeFantasia, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCUITRUIT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCartaoCIOT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ParametroRateioFormulaExclusivo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula, soap::opt::Optional) \
  M(RGIE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RNTRC, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RaioEmMetros, std::int32_t, soap::opt::Optional) \
  M(RazaoSocial, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(RegimeTributario, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario, soap::opt::Optional) \
  M(TipoEmissaoCTeDocumentosExclusivo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos, soap::opt::Optional) \
  M(TipoFavorecidoCIOT, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPagamentoCIOT, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPessoa, ::transport::Dominio::Enumeradores::TipoPessoa, soap::opt::Optional)
SOAP_CLASS(Pessoa2, ::soap::TRemotable, EmbarcadorPessoas_Pessoa2)
SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas

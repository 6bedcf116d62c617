#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Pessoas.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorLocalidadeFwd.h"
#include "services/transport/contract/ObjetosDeValorWebServiceFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas {

#define EmbarcadorPessoas_Banco2(M) \
  M(CodigoBanco, QString, 5) \
  M(NomeBanco, QString, 5)
SOAP_CLASS(Banco2, ::soap::TRemotable, EmbarcadorPessoas_Banco2)
SOAP_ELEMENT_CLASS(Banco, Banco2)

#define EmbarcadorPessoas_Certificado2(M) \
  M(CertificadoAtivo, bool, 1) \
  M(DataFim, ::soap::TXSDateTime*, 1) \
  M(DataInicio, ::soap::TXSDateTime*, 1)
SOAP_CLASS(Certificado2, ::soap::TRemotable, EmbarcadorPessoas_Certificado2)
SOAP_ELEMENT_CLASS(Certificado, Certificado2)

#define EmbarcadorPessoas_DadosBancarios2(M) \
  M(Agencia, QString, 5) \
  M(Banco, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco2*, 5) \
  M(DigitoAgencia, QString, 5) \
  M(NumeroConta, QString, 5) \
  M(PortadorConta, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(TipoContaBanco, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco, 1)
SOAP_CLASS(DadosBancarios2, ::soap::TRemotable, EmbarcadorPessoas_DadosBancarios2)
SOAP_ELEMENT_CLASS(DadosBancarios, DadosBancarios2)

#define EmbarcadorPessoas_Empresa3(M) \
  M(Atividade, std::int32_t, 1) \
  M(Ativo, bool, 5) \
  M(CNPJ, QString, 5) \
  M(Certificado, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado2*, 5) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, 5) \
  M(Emails, QString, 5) \
  M(EmissaoDocumentosForaDoSistema, bool, 1) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(IE, QString, 5) \
  M(InscricaoMunicipal, QString, 5) \
  M(InscricaoST, QString, 5) \
  M(LiberacaoParaPagamentoAutomatico, bool, 1) \
  M(NomeFantasia, QString, 5) \
  M(RNTRC, QString, 5) \
  M(RazaoSocial, QString, 5) \
  M(RegimeTributario, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario, 1) \
  M(SimplesNacional, bool, 1)
SOAP_CLASS(Empresa3, ::soap::TRemotable, EmbarcadorPessoas_Empresa3)
SOAP_ELEMENT_CLASS(Empresa, Empresa3)

#define EmbarcadorPessoas_GrupoPessoa2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(ModelosVeiculares, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfModeloVeicular, 5) \
  M(TiposOperacaoes, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfTipoOperacao, 5)
SOAP_CLASS(GrupoPessoa2, ::soap::TRemotable, EmbarcadorPessoas_GrupoPessoa2)
SOAP_ELEMENT_CLASS(GrupoPessoa, GrupoPessoa2)

#define EmbarcadorPessoas_Pessoa2(M) \
  M(AdicionarComoOutroEndereco, bool, 1) \
  M(AtualizarEnderecoPessoa, bool, 1) \
  M(CNAE, QString, 5) \
  M(CPFCNPJ, QString, 5) \
  M(Cliente, bool, 1) \
  M(ClienteExterior, bool, 1) \
  M(Codigo, QString, 5) \
  M(CodigoAtividade, std::int32_t, 1) \
  M(CodigoCategoria, QString, 5) \
  M(CodigoDocumento, QString, 5) \
  M(CodigoDocumentoFornecedor, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(DadosBancarios, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios2*, 5) \
  M(Email, QString, 5) \
  M(EmailFatura, QString, 5) \
  M(Endereco, ::transport::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco2*, 5) \
  M(ExigeAgendamento, bool, 5) \
  M(ExigirNumeroControleCliente, bool, 1) \
  M(ExigirNumeroNumeroReferenciaCliente, bool, 1) \
  M(Fornecedor, bool, 1) \
  M(GerarCIOT, bool, 5) \
  M(GrupoPessoa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, 5) \
  M(IM, QString, 5) \
  M(InativarCliente, bool, 1) \
  M(IndicadorIE, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE, 5) \
  M(MesoRegiao, ::transport::Dominio::ObjetosDeValor::WebService::MesoRegiao2*, 5) \
  M(NaoEObrigatorioInformarNfeNaColeta, bool, 5) \
  M(NaoEnviarParaDocsys, bool, 1) \
  M(NaoExigePreenchimentoDeChecklistEntrega, bool, 5) \
  M(NomeFantasia, QString, 5) \
  M(NumeroCUITRUIT, QString, 5) \
  M(NumeroCartaoCIOT, QString, 5) \
  M(Observacao, QString, 5) \
  M(ParametroRateioFormulaExclusivo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula, 1) \
  M(RGIE, QString, 5) \
  M(RNTRC, QString, 5) \
  M(RaioEmMetros, std::int32_t, 1) \
  M(RazaoSocial, QString, 5) \
  M(RegimeTributario, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario, 1) \
  M(TipoEmissaoCTeDocumentosExclusivo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos, 1) \
  M(TipoFavorecidoCIOT, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT, 5) \
  M(TipoPagamentoCIOT, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT, 5) \
  M(TipoPessoa, ::transport::Dominio::Enumeradores::TipoPessoa, 1)
SOAP_CLASS(Pessoa2, ::soap::TRemotable, EmbarcadorPessoas_Pessoa2)
SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas

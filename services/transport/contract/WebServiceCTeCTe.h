/*
 * Declares thirteen more records of the CTe web-service namespace. Each is built by SOAP_CLASS
 * from an X-macro member list and paired with an element class. CCe2 and CamposCCe2 both hold an
 * ArrayOfCampoCCe, and FaturasCTe2 nests its invoices as an ArrayOfFaturas. CTeFatura2 has the 19
 * non-array members of FaturasCTe2 plus all 6 members of Faturas2, 25 in all, in one merged
 * alphabetical order. Titulo2 and CTeComplementar3 point to the CTe4 record of WebServiceCTe.h,
 * while DadosCTes2's ListaCte is the Embarcador.CTe ArrayOfCTe, not this namespace's ArrayOfCTe2.
 */
#pragma once
// The WSCTe unit's own types of Dominio.ObjetosDeValor.WebService.CTe.
#include "soap/Declare.h"
#include "services/transport/contract/WebServiceCTeCTeFwd.h"
#include "services/transport/contract/DominioEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorCTeFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorEnumeradoresCTe.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/WebServiceCTeFwd.h"
#include "services/transport/contract/WebServiceOcorrenciaCTeFwd.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

// CCe2 dates are TXSDateTime pointers that may be nil, unlike the QString dates of FaturasCTe2 and
// CTe4. CampoCCe is the array of changed fields, the same type that CamposCCe2 wraps as its only
// member. As in the other lists, entries are in case-sensitive alphabetical order, and that order
// is the wire order. Only SituacaoFatura, in Faturas2 and CTeFatura2, marks an enum as Nillable.
// Every other bool, integer and enum entry in this file is Optional only.
#define WebServiceCTeCTe_CCe2_MEMBERS(M) \
  M(CampoCCe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCampoCCe, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoErroSefaz, std::int32_t, soap::opt::Optional) \
  M(CodigoIntegrador, std::int32_t, soap::opt::Optional) \
  M(DataEmissao, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetornoSefaz, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(Log, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MensagemRetornoSefaz, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroSequencialEvento, std::int32_t, soap::opt::Optional) \
  M(Protocolo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, ::transport::Dominio::Enumeradores::StatusCCe, soap::opt::Optional)
// SOAP_CLASS needs the list macro to be defined above it. WebServiceCTeCTe.cpp passes the same
// macro name to SOAP_CLASS_IMPL, so renaming it on one side only leaves the other expansion
// undefined and stops the build. CCe is the element class for CCe2.
SOAP_CLASS(CCe2, ::soap::TRemotable, WebServiceCTeCTe_CCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CCe, CCe2)

#define WebServiceCTeCTe_CampoCCe2_MEMBERS(M) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(GrupoCampo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IndicadorRepeticao, bool, soap::opt::Optional) \
  M(NomeCampo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroItemAlterado, std::int32_t, soap::opt::Optional) \
  M(QuantidadeCaracteres, std::int32_t, soap::opt::Optional) \
  M(QuantidadeDecimais, std::int32_t, soap::opt::Optional) \
  M(QuantidadeInteiros, std::int32_t, soap::opt::Optional) \
  M(TipoCampo, ::transport::Dominio::Enumeradores::TipoCampoCCe, soap::opt::Optional) \
  M(ValorAlterado, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CampoCCe2, ::soap::TRemotable, WebServiceCTeCTe_CampoCCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CampoCCe, CampoCCe2)

#define WebServiceCTeCTe_CamposCCe2_MEMBERS(M) \
  M(CampoCCe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCampoCCe, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CamposCCe2, ::soap::TRemotable, WebServiceCTeCTe_CamposCCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CamposCCe, CamposCCe2)

#define WebServiceCTeCTe_FaturasCTe2_MEMBERS(M) \
  M(Banco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimentoFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Desconto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Faturas, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfFaturas, soap::opt::Optional | soap::opt::Nillable) \
  M(Favorecido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControle, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFaturaIndividual, std::int32_t, soap::opt::Optional) \
  M(PDFBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PDFCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(ValorIndividual, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(FaturasCTe2, ::soap::TRemotable, WebServiceCTeCTe_FaturasCTe2_MEMBERS)
SOAP_ELEMENT_CLASS(FaturasCTe, FaturasCTe2)

#define WebServiceCTeCTe_Faturas2_MEMBERS(M) \
  M(DataEmissaoFatura, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFaturaFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFaturaAgrupado, std::int32_t, soap::opt::Optional) \
  M(PDFFatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SituacaoFatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorAgrupado, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Faturas2, ::soap::TRemotable, WebServiceCTeCTe_Faturas2_MEMBERS)
SOAP_ELEMENT_CLASS(Faturas, Faturas2)

#define WebServiceCTeCTe_CTeFatura2_MEMBERS(M) \
  M(Banco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFatura, ::soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFaturaFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimentoFormatado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Desconto, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Favorecido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControle, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFaturaAgrupado, std::int32_t, soap::opt::Optional) \
  M(NumeroFaturaIndividual, std::int32_t, soap::opt::Optional) \
  M(PDFBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PDFCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PDFFatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(SituacaoFatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorAgrupado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIndividual, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CTeFatura2, ::soap::TRemotable, WebServiceCTeCTe_CTeFatura2_MEMBERS)
SOAP_ELEMENT_CLASS(CTeFatura, CTeFatura2)

#define WebServiceCTeCTe_Titulo2_MEMBERS(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTe4*, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPagamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataVencimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(StatusPagamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo, soap::opt::Optional) \
  M(ValorTitulo, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Titulo2, ::soap::TRemotable, WebServiceCTeCTe_Titulo2_MEMBERS)
SOAP_ELEMENT_CLASS(Titulo, Titulo2)

#define WebServiceCTeCTe_SituacaoCTe2_MEMBERS(M) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCTe, std::int32_t, soap::opt::Optional) \
  M(SituacaoDocumento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento, soap::opt::Optional)
SOAP_CLASS(SituacaoCTe2, ::soap::TRemotable, WebServiceCTeCTe_SituacaoCTe2_MEMBERS)
SOAP_ELEMENT_CLASS(SituacaoCTe, SituacaoCTe2)

#define WebServiceCTeCTe_CTeComplementar3_MEMBERS(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTe4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Ocorrencia, ::transport::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCTeComplementado, std::int32_t, soap::opt::Optional)
SOAP_CLASS(CTeComplementar3, ::soap::TRemotable, WebServiceCTeCTe_CTeComplementar3_MEMBERS)
SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar3)

#define WebServiceCTeCTe_DadosCTes2_MEMBERS(M) \
  M(ListaCte, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloDaCarga, std::int32_t, soap::opt::Optional)
SOAP_CLASS(DadosCTes2, ::soap::TRemotable, WebServiceCTeCTe_DadosCTes2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosCTes, DadosCTes2)

#define WebServiceCTeCTe_DadosDoMercante2_MEMBERS(M) \
  M(ChaveCte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroManifesto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroManifestoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DadosDoMercante2, ::soap::TRemotable, WebServiceCTeCTe_DadosDoMercante2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosDoMercante, DadosDoMercante2)

#define WebServiceCTeCTe_RequestAnulacaoGerencial2_MEMBERS(M) \
  M(ChaveCte, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Motivo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional)
SOAP_CLASS(RequestAnulacaoGerencial2, ::soap::TRemotable, WebServiceCTeCTe_RequestAnulacaoGerencial2_MEMBERS)
SOAP_ELEMENT_CLASS(RequestAnulacaoGerencial, RequestAnulacaoGerencial2)

#define WebServiceCTeCTe_CTeAverbacao2_MEMBERS(M) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroControle, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(XMLAverbacaoDefinitiva, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XMLAverbacaoProvisoria, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CTeAverbacao2, ::soap::TRemotable, WebServiceCTeCTe_CTeAverbacao2_MEMBERS)
SOAP_ELEMENT_CLASS(CTeAverbacao, CTeAverbacao2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

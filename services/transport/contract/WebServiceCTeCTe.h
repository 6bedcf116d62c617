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

#define WebServiceCTeCTe_CCe2_MEMBERS(M) \
  M(CampoCCe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCampoCCe, 5) \
  M(ChaveCTe, QString, 5) \
  M(CodigoErroSefaz, std::int32_t, 1) \
  M(CodigoIntegrador, std::int32_t, 1) \
  M(DataEmissao, ::soap::TXSDateTime*, 5) \
  M(DataRetornoSefaz, ::soap::TXSDateTime*, 5) \
  M(Log, QString, 5) \
  M(MensagemRetornoSefaz, QString, 5) \
  M(NumeroSequencialEvento, std::int32_t, 1) \
  M(Protocolo, QString, 5) \
  M(Status, ::transport::Dominio::Enumeradores::StatusCCe, 1)
SOAP_CLASS(CCe2, ::soap::TRemotable, WebServiceCTeCTe_CCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CCe, CCe2)

#define WebServiceCTeCTe_CampoCCe2_MEMBERS(M) \
  M(Descricao, QString, 5) \
  M(GrupoCampo, QString, 5) \
  M(IndicadorRepeticao, bool, 1) \
  M(NomeCampo, QString, 5) \
  M(NumeroItemAlterado, std::int32_t, 1) \
  M(QuantidadeCaracteres, std::int32_t, 1) \
  M(QuantidadeDecimais, std::int32_t, 1) \
  M(QuantidadeInteiros, std::int32_t, 1) \
  M(TipoCampo, ::transport::Dominio::Enumeradores::TipoCampoCCe, 1) \
  M(ValorAlterado, QString, 5)
SOAP_CLASS(CampoCCe2, ::soap::TRemotable, WebServiceCTeCTe_CampoCCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CampoCCe, CampoCCe2)

#define WebServiceCTeCTe_CamposCCe2_MEMBERS(M) \
  M(CampoCCe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCampoCCe, 5)
SOAP_CLASS(CamposCCe2, ::soap::TRemotable, WebServiceCTeCTe_CamposCCe2_MEMBERS)
SOAP_ELEMENT_CLASS(CamposCCe, CamposCCe2)

#define WebServiceCTeCTe_FaturasCTe2_MEMBERS(M) \
  M(Banco, QString, 5) \
  M(Chave, QString, 5) \
  M(DataEmissao, QString, 5) \
  M(DataEmissaoFormatado, QString, 5) \
  M(DataVencimento, QString, 5) \
  M(DataVencimentoFormatado, QString, 5) \
  M(Desconto, ::soap::TXSDecimal*, 1) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Faturas, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfFaturas, 5) \
  M(Favorecido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroBoleto, QString, 5) \
  M(NumeroControle, QString, 5) \
  M(NumeroFaturaIndividual, std::int32_t, 1) \
  M(PDFBoleto, QString, 5) \
  M(PDFCTe, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(ValorIndividual, ::soap::TXSDecimal*, 1) \
  M(ValorTotal, ::soap::TXSDecimal*, 1) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(FaturasCTe2, ::soap::TRemotable, WebServiceCTeCTe_FaturasCTe2_MEMBERS)
SOAP_ELEMENT_CLASS(FaturasCTe, FaturasCTe2)

#define WebServiceCTeCTe_Faturas2_MEMBERS(M) \
  M(DataEmissaoFatura, ::soap::TXSDateTime*, 5) \
  M(DataEmissaoFaturaFormatado, QString, 5) \
  M(NumeroFaturaAgrupado, std::int32_t, 1) \
  M(PDFFatura, QString, 5) \
  M(SituacaoFatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura, 5) \
  M(ValorAgrupado, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Faturas2, ::soap::TRemotable, WebServiceCTeCTe_Faturas2_MEMBERS)
SOAP_ELEMENT_CLASS(Faturas, Faturas2)

#define WebServiceCTeCTe_CTeFatura2_MEMBERS(M) \
  M(Banco, QString, 5) \
  M(Chave, QString, 5) \
  M(DataEmissao, QString, 5) \
  M(DataEmissaoFatura, ::soap::TXSDateTime*, 5) \
  M(DataEmissaoFaturaFormatado, QString, 5) \
  M(DataEmissaoFormatado, QString, 5) \
  M(DataVencimento, QString, 5) \
  M(DataVencimentoFormatado, QString, 5) \
  M(Desconto, ::soap::TXSDecimal*, 1) \
  M(Empresa, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(Favorecido, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroBoleto, QString, 5) \
  M(NumeroControle, QString, 5) \
  M(NumeroFaturaAgrupado, std::int32_t, 1) \
  M(NumeroFaturaIndividual, std::int32_t, 1) \
  M(PDFBoleto, QString, 5) \
  M(PDFCTe, QString, 5) \
  M(PDFFatura, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(SituacaoFatura, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura, 5) \
  M(ValorAgrupado, ::soap::TXSDecimal*, 1) \
  M(ValorIndividual, ::soap::TXSDecimal*, 1) \
  M(ValorTotal, ::soap::TXSDecimal*, 1) \
  M(Viagem, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem2*, 5)
SOAP_CLASS(CTeFatura2, ::soap::TRemotable, WebServiceCTeCTe_CTeFatura2_MEMBERS)
SOAP_ELEMENT_CLASS(CTeFatura, CTeFatura2)

#define WebServiceCTeCTe_Titulo2_MEMBERS(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTe4*, 5) \
  M(DataPagamento, QString, 5) \
  M(DataVencimento, QString, 5) \
  M(StatusPagamento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo, 1) \
  M(ValorTitulo, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Titulo2, ::soap::TRemotable, WebServiceCTeCTe_Titulo2_MEMBERS)
SOAP_ELEMENT_CLASS(Titulo, Titulo2)

#define WebServiceCTeCTe_SituacaoCTe2_MEMBERS(M) \
  M(ChaveCTe, QString, 5) \
  M(ProtocoloCTe, std::int32_t, 1) \
  M(SituacaoDocumento, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento, 1)
SOAP_CLASS(SituacaoCTe2, ::soap::TRemotable, WebServiceCTeCTe_SituacaoCTe2_MEMBERS)
SOAP_ELEMENT_CLASS(SituacaoCTe, SituacaoCTe2)

#define WebServiceCTeCTe_CTeComplementar3_MEMBERS(M) \
  M(CTe, ::transport::Dominio::ObjetosDeValor::WebService::CTe::CTe4*, 5) \
  M(Ocorrencia, ::transport::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia2*, 5) \
  M(ProtocoloCTeComplementado, std::int32_t, 1)
SOAP_CLASS(CTeComplementar3, ::soap::TRemotable, WebServiceCTeCTe_CTeComplementar3_MEMBERS)
SOAP_ELEMENT_CLASS(CTeComplementar, CTeComplementar3)

#define WebServiceCTeCTe_DadosCTes2_MEMBERS(M) \
  M(ListaCte, ::transport::Dominio::ObjetosDeValor::Embarcador::CTe::ArrayOfCTe, 5) \
  M(ProtocoloDaCarga, std::int32_t, 1)
SOAP_CLASS(DadosCTes2, ::soap::TRemotable, WebServiceCTeCTe_DadosCTes2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosCTes, DadosCTes2)

#define WebServiceCTeCTe_DadosDoMercante2_MEMBERS(M) \
  M(ChaveCte, QString, 5) \
  M(NumeroCe, QString, 5) \
  M(NumeroManifesto, QString, 5) \
  M(NumeroManifestoTransbordo, QString, 5)
SOAP_CLASS(DadosDoMercante2, ::soap::TRemotable, WebServiceCTeCTe_DadosDoMercante2_MEMBERS)
SOAP_ELEMENT_CLASS(DadosDoMercante, DadosDoMercante2)

#define WebServiceCTeCTe_RequestAnulacaoGerencial2_MEMBERS(M) \
  M(ChaveCte, QString, 5) \
  M(Motivo, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1)
SOAP_CLASS(RequestAnulacaoGerencial2, ::soap::TRemotable, WebServiceCTeCTe_RequestAnulacaoGerencial2_MEMBERS)
SOAP_ELEMENT_CLASS(RequestAnulacaoGerencial, RequestAnulacaoGerencial2)

#define WebServiceCTeCTe_CTeAverbacao2_MEMBERS(M) \
  M(Chave, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroControle, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(XMLAverbacaoDefinitiva, QString, 5) \
  M(XMLAverbacaoProvisoria, QString, 5)
SOAP_CLASS(CTeAverbacao2, ::soap::TRemotable, WebServiceCTeCTe_CTeAverbacao2_MEMBERS)
SOAP_ELEMENT_CLASS(CTeAverbacao, CTeAverbacao2)

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.CTe.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/WebServiceCTeFwd.h"
#include "services/transport/contract/DominioObjetosDeValorFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorConfiguracaoContabilFwd.h"
#include "services/transport/contract/EmbarcadorFreteFwd.h"
#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/ObjetosDeValorCTeFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"
#include "services/transport/contract/SerializationArrays.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

#define WebServiceCTe_CTe4(M) \
  M(Afretamento, bool, 1) \
  M(AliquotaCofins, ::soap::TXSDecimal*, 1) \
  M(AliquotaISS, ::soap::TXSDecimal*, 1) \
  M(AliquotaIcmsDestinatario, ::soap::TXSDecimal*, 1) \
  M(AliquotaIcmsPobreza, ::soap::TXSDecimal*, 1) \
  M(AliquotaIcmsRemetente, ::soap::TXSDecimal*, 1) \
  M(AliquotaPis, ::soap::TXSDecimal*, 1) \
  M(CFOP, std::int32_t, 1) \
  M(CTeFaturadoExclusivamente, bool, 1) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, 5) \
  M(CentroResultadoDestinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, 5) \
  M(CentroResultadoEscrituracao, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, 5) \
  M(Chave, QString, 5) \
  M(ChaveCTeVinculado, QString, 5) \
  M(Containeres, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfContainer, 5) \
  M(ContasContabeis, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ArrayOfContaContabil, 5) \
  M(DataAnulacao, QString, 5) \
  M(DataAutorizacao, QString, 5) \
  M(DataCancelamento, QString, 5) \
  M(DataColeta, QString, 5) \
  M(DataETA, QString, 5) \
  M(DataEmbarque, QString, 5) \
  M(DataEmissao, QString, 5) \
  M(DataEmissaoBoleto, QString, 5) \
  M(DataEmissaoFatura, QString, 5) \
  M(DataEmissaoMDFeVinculado, QString, 5) \
  M(DataEntrega, QString, 5) \
  M(DataPreviaVencimento, QString, 5) \
  M(DataPrevisaoEntrega, QString, 5) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(DocumentoGlobalizado, bool, 1) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfDocumentosCTe, 5) \
  M(DocumentosAnterior, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeAnterior, 5) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(FlagDebitoIcms, bool, 1) \
  M(FlagDebitoPisCofins, bool, 1) \
  M(FlagIsendoContribuicoes, bool, 1) \
  M(FlagIsentoIcms, bool, 1) \
  M(FlagIsentoPisCofins, bool, 1) \
  M(InticativoRetencaoIss, bool, 1) \
  M(ItemServico, QString, 5) \
  M(LocalidadeFimPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(LocalidadeInicioPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, 5) \
  M(Lotacao, bool, 1) \
  M(MensagemRetornoSefaz, QString, 5) \
  M(Modelo, QString, 5) \
  M(MotivoCancelamento, QString, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(MunicipioColeta, QString, 5) \
  M(MunicipioEntrega, QString, 5) \
  M(MunicipioRemetente, QString, 5) \
  M(NaturezaOperacao, QString, 5) \
  M(NaturezaServico, QString, 5) \
  M(Numero, std::int32_t, 1) \
  M(NumeroBoleto, QString, 5) \
  M(NumeroCEFEEDER, QString, 5) \
  M(NumeroCEMercante, QString, 5) \
  M(NumeroCTeAnulacao, QString, 5) \
  M(NumeroCTeComplementar, QString, 5) \
  M(NumeroCTeDuplicado, QString, 5) \
  M(NumeroCTeOriginal, QString, 5) \
  M(NumeroCTeSubstituto, QString, 5) \
  M(NumeroCarga, QString, 5) \
  M(NumeroControle, QString, 5) \
  M(NumeroControleCTeAnulacao, QString, 5) \
  M(NumeroControleCTeComplementar, QString, 5) \
  M(NumeroControleCTeDuplicado, QString, 5) \
  M(NumeroControleCTeOriginal, QString, 5) \
  M(NumeroControleCTeSubstituto, QString, 5) \
  M(NumeroMDFeVinculado, QString, 5) \
  M(NumeroManifesto, QString, 5) \
  M(NumeroManifestoFEEDER, QString, 5) \
  M(NumeroManifestoTransbordo, QString, 5) \
  M(NumeroNFSePrefeitura, QString, 5) \
  M(NumeroProtocoloANTAQ, QString, 5) \
  M(NumeroTitulo, std::int32_t, 1) \
  M(ObservacoesContribuinte, ::transport::Dominio::ObjetosDeValor::CTe::ArrayOfObservacao2, 5) \
  M(OcorreuSinistroAvaria, bool, 1) \
  M(PDF, QString, 5) \
  M(PDFBoleto, QString, 5) \
  M(PercentualIcmsDestinatario, ::soap::TXSDecimal*, 1) \
  M(PercentualIcmsRemetente, ::soap::TXSDecimal*, 1) \
  M(Peso, ::soap::TXSDecimal*, 1) \
  M(PesoCubado, ::soap::TXSDecimal*, 1) \
  M(PesoFaturado, ::soap::TXSDecimal*, 1) \
  M(PossuiCTeComplementar, bool, 1) \
  M(PrazoPgtoCliente, QString, 5) \
  M(PrazoPgtoSacado, QString, 5) \
  M(ProdutoPredominante, QString, 5) \
  M(Protocolo, std::int32_t, 1) \
  M(ProtocoloAutorizacao, QString, 5) \
  M(ProtocoloCancelamentoInutilizacao, QString, 5) \
  M(ProtocoloCarga, std::int32_t, 1) \
  M(ProtocolosDePedidos, ::transport::SerializationArrays::ArrayOfint, 5) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(SFCSacado, QString, 5) \
  M(Serie, std::int32_t, 1) \
  M(SituacaoCTeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz, 1) \
  M(StatusMDFeVinculado, ::transport::Dominio::Enumeradores::StatusMDFe, 1) \
  M(TipoCTE, ::transport::Dominio::Enumeradores::TipoCTE, 1) \
  M(TipoDocumentoFiscal, QString, 5) \
  M(TipoIcms, QString, 5) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, 1) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, 5) \
  M(TipoServico, ::transport::Dominio::Enumeradores::TipoServico, 1) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, 1) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(ValorBaseIcms, ::soap::TXSDecimal*, 1) \
  M(ValorBaseIcmsDestinatario, ::soap::TXSDecimal*, 1) \
  M(ValorBaseIcmsPobreza, ::soap::TXSDecimal*, 1) \
  M(ValorBaseIcmsRemetente, ::soap::TXSDecimal*, 1) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, 5) \
  M(ValorIcmsDestinatario, ::soap::TXSDecimal*, 1) \
  M(ValorIcmsPobreza, ::soap::TXSDecimal*, 1) \
  M(ValorIcmsReduzido, ::soap::TXSDecimal*, 1) \
  M(ValorIcmsRemetente, ::soap::TXSDecimal*, 1) \
  M(ValorIss, ::soap::TXSDecimal*, 1) \
  M(ValorReducao, ::soap::TXSDecimal*, 1) \
  M(ValorTaxaFeeder, ::soap::TXSDecimal*, 1) \
  M(ValorTotalMercadoria, ::soap::TXSDecimal*, 1) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, 5) \
  M(VersaoCTE, QString, 5) \
  M(XML, QString, 5) \
  M(XMLAutorizacao, QString, 5) \
  M(XMLCancelamento, QString, 5)
SOAP_CLASS(CTe4, ::soap::TRemotable, WebServiceCTe_CTe4)
SOAP_ELEMENT_CLASS(CTe, CTe4)

#define WebServiceCTe_CTeAnterior2(M) \
  M(CNPJCPF, QString, 5) \
  M(ChaveCTe, QString, 5) \
  M(DataHoraEmissao, QString, 5) \
  M(IERG, QString, 5) \
  M(Notas, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeAnteriorNota, 5) \
  M(Numero, std::int32_t, 1) \
  M(PesoTotal, ::soap::TXSDecimal*, 1) \
  M(Serie, QString, 5) \
  M(TipoDocumento, QString, 5) \
  M(ValorMercadoria, ::soap::TXSDecimal*, 1) \
  M(ValorTotal, ::soap::TXSDecimal*, 1)
SOAP_CLASS(CTeAnterior2, ::soap::TRemotable, WebServiceCTe_CTeAnterior2)
SOAP_ELEMENT_CLASS(CTeAnterior, CTeAnterior2)

#define WebServiceCTe_CTeAnteriorNota2(M) \
  M(ChaveNFe, QString, 5) \
  M(CodigoProduto, QString, 5) \
  M(NCMPredominante, QString, 5) \
  M(Numero, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(ReferenciaEDI, QString, 5) \
  M(Serie, QString, 5)
SOAP_CLASS(CTeAnteriorNota2, ::soap::TRemotable, WebServiceCTe_CTeAnteriorNota2)
SOAP_ELEMENT_CLASS(CTeAnteriorNota, CTeAnteriorNota2)

#define WebServiceCTe_DocumentosCTe2(M) \
  M(ChaveNFe, QString, 5) \
  M(CodigoProduto, QString, 5) \
  M(Descricao, QString, 5) \
  M(NCMPredominante, QString, 5) \
  M(Numero, QString, 5) \
  M(NumeroCanhoto, QString, 5) \
  M(NumeroControleCliente, QString, 5) \
  M(NumeroReferenciaEDI, QString, 5) \
  M(PINSuframa, QString, 5) \
  M(Serie, QString, 5) \
  M(XML, QString, 5)
SOAP_CLASS(DocumentosCTe2, ::soap::TRemotable, WebServiceCTe_DocumentosCTe2)
SOAP_ELEMENT_CLASS(DocumentosCTe, DocumentosCTe2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

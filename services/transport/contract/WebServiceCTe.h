/*
 * Declares four records of the CTe web-service namespace: CTe4, CTeAnterior2, CTeAnteriorNota2 and
 * DocumentosCTe2. Each is built by SOAP_CLASS from an X-macro member list and paired with an
 * element class by SOAP_ELEMENT_CLASS. The records nest: CTe4 holds arrays of DocumentosCTe and
 * CTeAnterior, and CTeAnterior2 holds an array of CTeAnteriorNota. The array types and the records
 * of other namespaces come from the headers included here, and the enums from the enumerator
 * headers. WebServiceCTe.cpp passes each list macro to SOAP_CLASS_IMPL to bind the wire names, and
 * lists every type in soapTypes().
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.WebService.CTe.
// Members in wire order: name, declared type, XML options (soap::opt).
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

// Entries are in case-sensitive alphabetical order, with uppercase first, so CFOP and
// CTeFaturadoExclusivamente come before CentroResultado. Their order is the element order on the
// wire, so inserting or moving one changes the XML. Every QString, record pointer and array entry
// is Optional|Nillable. The bool, std::int32_t, enum and TXSDecimal* entries are Optional only, so
// they can be left out but never sent as nil. Dates are carried as QString text, not TXSDateTime.
// ProtocolosDePedidos is an int array from the serialization-arrays namespace. Destinatario,
// Expedidor, Recebedor, Remetente and Tomador share the Pessoa2 record type.
#define WebServiceCTe_CTe4(M) \
  M(Afretamento, bool, soap::opt::Optional) \
  M(AliquotaCofins, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AliquotaISS, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AliquotaIcmsDestinatario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AliquotaIcmsPobreza, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AliquotaIcmsRemetente, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(AliquotaPis, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CFOP, std::int32_t, soap::opt::Optional) \
  M(CTeFaturadoExclusivamente, bool, soap::opt::Optional) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, soap::opt::Optional | soap::opt::Nillable) \
  M(CentroResultadoDestinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, soap::opt::Optional | soap::opt::Nillable) \
  M(CentroResultadoEscrituracao, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado4*, soap::opt::Optional | soap::opt::Nillable) \
  M(Chave, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTeVinculado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Containeres, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfContainer, soap::opt::Optional | soap::opt::Nillable) \
  M(ContasContabeis, ::transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ArrayOfContaContabil, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAnulacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataColeta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataETA, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmbarque, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoFatura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEmissaoMDFeVinculado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPreviaVencimento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataPrevisaoEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Destinatario, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentoGlobalizado, bool, soap::opt::Optional) \
  M(Documentos, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfDocumentosCTe, soap::opt::Optional | soap::opt::Nillable) \
  M(DocumentosAnterior, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeAnterior, soap::opt::Optional | soap::opt::Nillable) \
  M(Expedidor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(FlagDebitoIcms, bool, soap::opt::Optional) \
  M(FlagDebitoPisCofins, bool, soap::opt::Optional) \
  M(FlagIsendoContribuicoes, bool, soap::opt::Optional) \
  M(FlagIsentoIcms, bool, soap::opt::Optional) \
  M(FlagIsentoPisCofins, bool, soap::opt::Optional) \
  M(InticativoRetencaoIss, bool, soap::opt::Optional) \
  M(ItemServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(LocalidadeFimPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(LocalidadeInicioPrestacao, ::transport::Dominio::ObjetosDeValor::Localidade2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Lotacao, bool, soap::opt::Optional) \
  M(MensagemRetornoSefaz, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Modelo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoCancelamento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(MunicipioColeta, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MunicipioEntrega, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(MunicipioRemetente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NaturezaOperacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NaturezaServico, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(NumeroBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCEFEEDER, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCEMercante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCTeAnulacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCTeComplementar, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCTeDuplicado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCTeOriginal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCTeSubstituto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCarga, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControle, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCTeAnulacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCTeComplementar, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCTeDuplicado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCTeOriginal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCTeSubstituto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroMDFeVinculado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroManifesto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroManifestoFEEDER, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroManifestoTransbordo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroNFSePrefeitura, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroProtocoloANTAQ, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroTitulo, std::int32_t, soap::opt::Optional) \
  M(ObservacoesContribuinte, ::transport::Dominio::ObjetosDeValor::CTe::ArrayOfObservacao2, soap::opt::Optional | soap::opt::Nillable) \
  M(OcorreuSinistroAvaria, bool, soap::opt::Optional) \
  M(PDF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PDFBoleto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PercentualIcmsDestinatario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PercentualIcmsRemetente, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Peso, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoCubado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PesoFaturado, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(PossuiCTeComplementar, bool, soap::opt::Optional) \
  M(PrazoPgtoCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PrazoPgtoSacado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProdutoPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Protocolo, std::int32_t, soap::opt::Optional) \
  M(ProtocoloAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCancelamentoInutilizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ProtocoloCarga, std::int32_t, soap::opt::Optional) \
  M(ProtocolosDePedidos, ::transport::SerializationArrays::ArrayOfint, soap::opt::Optional | soap::opt::Nillable) \
  M(Recebedor, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Remetente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(SFCSacado, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, std::int32_t, soap::opt::Optional) \
  M(SituacaoCTeSefaz, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz, soap::opt::Optional) \
  M(StatusMDFeVinculado, ::transport::Dominio::Enumeradores::StatusMDFe, soap::opt::Optional) \
  M(TipoCTE, ::transport::Dominio::Enumeradores::TipoCTE, soap::opt::Optional) \
  M(TipoDocumentoFiscal, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoIcms, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoModal, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal, soap::opt::Optional) \
  M(TipoOperacao, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoServico, ::transport::Dominio::Enumeradores::TipoServico, soap::opt::Optional) \
  M(TipoTomador, ::transport::Dominio::Enumeradores::TipoTomador, soap::opt::Optional) \
  M(Tomador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TransportadoraEmitente, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorBaseIcms, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorBaseIcmsDestinatario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorBaseIcmsPobreza, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorBaseIcmsRemetente, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorFrete, ::transport::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorIcmsDestinatario, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIcmsPobreza, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIcmsReduzido, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIcmsRemetente, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorIss, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorReducao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTaxaFeeder, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotalMercadoria, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Veiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo4*, soap::opt::Optional | soap::opt::Nillable) \
  M(VersaoCTE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XML, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XMLAutorizacao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XMLCancelamento, QString, soap::opt::Optional | soap::opt::Nillable)
// Expands the CTe4 list above, with soap::TRemotable as the base argument, and CTe is its element
// class. Titulo2 and CTeComplementar3 in WebServiceCTeCTe.h refer to CTe4 by pointer. The three
// smaller records below follow the same list, class and element-class pattern, with the same
// option rules.
SOAP_CLASS(CTe4, ::soap::TRemotable, WebServiceCTe_CTe4)
SOAP_ELEMENT_CLASS(CTe, CTe4)

#define WebServiceCTe_CTeAnterior2(M) \
  M(CNPJCPF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ChaveCTe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataHoraEmissao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(IERG, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Notas, ::transport::Dominio::ObjetosDeValor::WebService::CTe::ArrayOfCTeAnteriorNota, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, std::int32_t, soap::opt::Optional) \
  M(PesoTotal, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorMercadoria, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(ValorTotal, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(CTeAnterior2, ::soap::TRemotable, WebServiceCTe_CTeAnterior2)
SOAP_ELEMENT_CLASS(CTeAnterior, CTeAnterior2)

#define WebServiceCTe_CTeAnteriorNota2(M) \
  M(ChaveNFe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CTeAnteriorNota2, ::soap::TRemotable, WebServiceCTe_CTeAnteriorNota2)
SOAP_ELEMENT_CLASS(CTeAnteriorNota, CTeAnteriorNota2)

#define WebServiceCTe_DocumentosCTe2(M) \
  M(ChaveNFe, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoProduto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NCMPredominante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCanhoto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroControleCliente, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroReferenciaEDI, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PINSuframa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Serie, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XML, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(DocumentosCTe2, ::soap::TRemotable, WebServiceCTe_DocumentosCTe2)
SOAP_ELEMENT_CLASS(DocumentosCTe, DocumentosCTe2)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe

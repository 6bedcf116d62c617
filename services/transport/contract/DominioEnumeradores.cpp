// Wire names of the Dominio.Enumeradores enumerations.

#include "services/transport/contract/DominioEnumeradores.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::Enumeradores {

// Each line binds one enumeration declared in the header to its XML type name. The first argument
// is the C++ type; the second is the same value-list macro the header passed to SOAP_ENUM, so
// declaration and binding read one list of values. Every line passes the same kNs, so all twenty
// types share one XML namespace. The quoted wire name matches the C++ name for all of them except
// UnidadeMedida2, which travels as "UnidadeMedida". Changing a string changes the XML, not the C++
// code.
SOAP_ENUM_IMPL(FormaAverbacaoCTE, DE_FormaAverbacaoCTE, kNs, "FormaAverbacaoCTE")
SOAP_ENUM_IMPL(OpcaoSimNao, DE_OpcaoSimNao, kNs, "OpcaoSimNao")
SOAP_ENUM_IMPL(StatusAverbacaoCTe, DE_StatusAverbacaoCTe, kNs, "StatusAverbacaoCTe")
SOAP_ENUM_IMPL(StatusMDFe, DE_StatusMDFe, kNs, "StatusMDFe")
SOAP_ENUM_IMPL(TipoAmbiente, DE_TipoAmbiente, kNs, "TipoAmbiente")
SOAP_ENUM_IMPL(TipoAverbacaoCTe, DE_TipoAverbacaoCTe, kNs, "TipoAverbacaoCTe")
SOAP_ENUM_IMPL(TipoCTE, DE_TipoCTE, kNs, "TipoCTE")
SOAP_ENUM_IMPL(TipoDocumentoAnulacao, DE_TipoDocumentoAnulacao, kNs, "TipoDocumentoAnulacao")
SOAP_ENUM_IMPL(TipoDocumentoAverbacao, DE_TipoDocumentoAverbacao, kNs, "TipoDocumentoAverbacao")
SOAP_ENUM_IMPL(TipoDocumentoCTe, DE_TipoDocumentoCTe, kNs, "TipoDocumentoCTe")
SOAP_ENUM_IMPL(TipoImpressao, DE_TipoImpressao, kNs, "TipoImpressao")
SOAP_ENUM_IMPL(TipoPagamento, DE_TipoPagamento, kNs, "TipoPagamento")
SOAP_ENUM_IMPL(TipoPessoa, DE_TipoPessoa, kNs, "TipoPessoa")
SOAP_ENUM_IMPL(TipoPropostaFeeder, DE_TipoPropostaFeeder, kNs, "TipoPropostaFeeder")
SOAP_ENUM_IMPL(TipoProprietarioVeiculo, DE_TipoProprietarioVeiculo, kNs, "TipoProprietarioVeiculo")
SOAP_ENUM_IMPL(TipoRateioProdutos, DE_TipoRateioProdutos, kNs, "TipoRateioProdutos")
SOAP_ENUM_IMPL(TipoSeguro, DE_TipoSeguro, kNs, "TipoSeguro")
SOAP_ENUM_IMPL(TipoServico, DE_TipoServico, kNs, "TipoServico")
SOAP_ENUM_IMPL(TipoTomador, DE_TipoTomador, kNs, "TipoTomador")
SOAP_ENUM_IMPL(UnidadeMedida2, DE_UnidadeMedida2, kNs, "UnidadeMedida")

}  // namespace transport::Dominio::Enumeradores

// Wire names of the Dominio.ObjetosDeValor.Embarcador.Enumeradores enumerations
// that only the WSCTe unit registers.

#include "services/transport/contract/EmbarcadorEnumeradoresCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

// SOAP_ENUM_IMPL ties each enumeration to the list macro that its header also passes to SOAP_ENUM,
// to kNs from DataContractNamespaces.h, and to a wire name, which here always matches the C++
// name. All seven enumerations declared in EmbarcadorEnumeradoresCTe.h appear here exactly once,
// so a new header entry needs its line here too.
SOAP_ENUM_IMPL(TipoDocumentoRetorno, EmbarcadorEnumeradoresCTe_TipoDocumentoRetorno, kNs, "TipoDocumentoRetorno")
SOAP_ENUM_IMPL(SituacaoFatura, EmbarcadorEnumeradoresCTe_SituacaoFatura, kNs, "SituacaoFatura")
SOAP_ENUM_IMPL(StatusTitulo, EmbarcadorEnumeradoresCTe_StatusTitulo, kNs, "StatusTitulo")
SOAP_ENUM_IMPL(SituacaoDocumento, EmbarcadorEnumeradoresCTe_SituacaoDocumento, kNs, "SituacaoDocumento")
SOAP_ENUM_IMPL(SeguradoraAverbacao, EmbarcadorEnumeradoresCTe_SeguradoraAverbacao, kNs, "SeguradoraAverbacao")
SOAP_ENUM_IMPL(SituacaoAverbacaoFechamento, EmbarcadorEnumeradoresCTe_SituacaoAverbacaoFechamento, kNs, "SituacaoAverbacaoFechamento")
SOAP_ENUM_IMPL(ResponsavelSeguro, EmbarcadorEnumeradoresCTe_ResponsavelSeguro, kNs, "ResponsavelSeguro")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores

// Wire names of the Dominio.ObjetosDeValor.Embarcador.Escrituracao records that
// only the WSCTe unit registers (each record with its element class).

#include "services/transport/contract/EmbarcadorEscrituracaoCTe.h"

#include "services/transport/contract/DataContractNamespaces.h"
namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {

SOAP_CLASS_IMPL(RetornoIntegracaoPagamento2, EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS, kNs, "RetornoIntegracaoPagamento")
SOAP_ELEMENT_CLASS_IMPL(RetornoIntegracaoPagamento, kNs, "RetornoIntegracaoPagamento")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao

#include "services/transport/contract/EmbarcadorEscrituracaoCTe.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
}  // namespace

SOAP_CLASS_IMPL(RetornoIntegracaoPagamento2, EmbarcadorEscrituracaoCTe_RetornoIntegracaoPagamento2_MEMBERS, kNs, "RetornoIntegracaoPagamento")
SOAP_ELEMENT_CLASS_IMPL(RetornoIntegracaoPagamento, kNs, "RetornoIntegracaoPagamento")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao

#include "services/transport/contract/ObjetosDeValorEnumerador.h"

#include "soap/Namespaces.h"

namespace transport::Dominio::ObjetosDeValor::Enumerador {

namespace {
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Enumerador");
}

SOAP_ENUM_IMPL(OrgaoEmissorRG, OE_OrgaoEmissorRG, kNs, "OrgaoEmissorRG")

}  // namespace transport::Dominio::ObjetosDeValor::Enumerador

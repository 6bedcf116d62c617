// Wire names of the Dominio.ObjetosDeValor.Embarcador.CTe records and arrays
// that only the WSCTe unit registers (each record with its element class).

#include "services/transport/contract/EmbarcadorCTeCTe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {

// Registers two array contracts and four record pairs in the kNs namespace. Each SOAP_ARRAY_IMPL
// gives the array's own wire name and then the wire name of its items. Those item names match the
// DadosAverbacao and TokenCte records bound below. Each record passes a member list whose name
// ends in _MEMBERS and is paired with an element class under the same wire name.
SOAP_ARRAY_IMPL(ArrayOfDadosAverbacao, kNs, "ArrayOfDadosAverbacao", "DadosAverbacao")
SOAP_ARRAY_IMPL(ArrayOfTokenCte, kNs, "ArrayOfTokenCte", "TokenCte")
SOAP_CLASS_IMPL(TokenCte2, EmbarcadorCTeCTe_TokenCte2_MEMBERS, kNs, "TokenCte")
SOAP_ELEMENT_CLASS_IMPL(TokenCte, kNs, "TokenCte")
SOAP_CLASS_IMPL(DadosAverbacao2, EmbarcadorCTeCTe_DadosAverbacao2_MEMBERS, kNs, "DadosAverbacao")
SOAP_ELEMENT_CLASS_IMPL(DadosAverbacao, kNs, "DadosAverbacao")
SOAP_CLASS_IMPL(ApoliceSeguro2, EmbarcadorCTeCTe_ApoliceSeguro2_MEMBERS, kNs, "ApoliceSeguro")
SOAP_ELEMENT_CLASS_IMPL(ApoliceSeguro, kNs, "ApoliceSeguro")
SOAP_CLASS_IMPL(Seguradora2, EmbarcadorCTeCTe_Seguradora2_MEMBERS, kNs, "Seguradora")
SOAP_ELEMENT_CLASS_IMPL(Seguradora, kNs, "Seguradora")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe

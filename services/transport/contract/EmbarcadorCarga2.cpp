// More Dominio.ObjetosDeValor.Embarcador.Carga records bound to their wire names
// (FaixaTemperatura to TipoContainer), each with its element class;
// EmbarcadorCarga.cpp lists every type of the namespace.

#include "services/transport/contract/EmbarcadorCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorLocalidade.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/EmbarcadorUsuarios.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

// Each record is registered twice under one wire name in kNs: first its member class, with the
// same member-list macro name that the header passes to SOAP_CLASS, then its element class, which
// the header's SOAP_ELEMENT_CLASS pairs with it. The wire name comes from the string and not from
// the C++ name, so Motorista6 and Motorista3 both travel as "Motorista". Other records and the
// ArrayOf types hold the member class (Porto2*, Motorista6*), so a rename here must match
// EmbarcadorCargaFwd.h and the header's macro names. The order follows the forward declarations,
// sorted by wire name.
SOAP_CLASS_IMPL(FaixaTemperatura2, EmbarcadorCarga_FaixaTemperatura2, kNs, "FaixaTemperatura")
SOAP_ELEMENT_CLASS_IMPL(FaixaTemperatura, kNs, "FaixaTemperatura")
SOAP_CLASS_IMPL(FreteNegociado2, EmbarcadorCarga_FreteNegociado2, kNs, "FreteNegociado")
SOAP_ELEMENT_CLASS_IMPL(FreteNegociado, kNs, "FreteNegociado")
SOAP_CLASS_IMPL(FreteNegociadoAprovador2, EmbarcadorCarga_FreteNegociadoAprovador2, kNs, "FreteNegociadoAprovador")
SOAP_ELEMENT_CLASS_IMPL(FreteNegociadoAprovador, kNs, "FreteNegociadoAprovador")
SOAP_CLASS_IMPL(Funcionario2, EmbarcadorCarga_Funcionario2, kNs, "Funcionario")
SOAP_ELEMENT_CLASS_IMPL(Funcionario, kNs, "Funcionario")
SOAP_CLASS_IMPL(ModeloVeicular2, EmbarcadorCarga_ModeloVeicular2, kNs, "ModeloVeicular")
SOAP_ELEMENT_CLASS_IMPL(ModeloVeicular, kNs, "ModeloVeicular")
SOAP_CLASS_IMPL(Motorista6, EmbarcadorCarga_Motorista6, kNs, "Motorista")
SOAP_ELEMENT_CLASS_IMPL(Motorista3, kNs, "Motorista")
SOAP_CLASS_IMPL(MotoristaContato2, EmbarcadorCarga_MotoristaContato2, kNs, "MotoristaContato")
SOAP_ELEMENT_CLASS_IMPL(MotoristaContato, kNs, "MotoristaContato")
SOAP_CLASS_IMPL(Navio2, EmbarcadorCarga_Navio2, kNs, "Navio")
SOAP_ELEMENT_CLASS_IMPL(Navio, kNs, "Navio")
SOAP_CLASS_IMPL(Porto2, EmbarcadorCarga_Porto2, kNs, "Porto")
SOAP_ELEMENT_CLASS_IMPL(Porto, kNs, "Porto")
SOAP_CLASS_IMPL(PropostaComercial2, EmbarcadorCarga_PropostaComercial2, kNs, "PropostaComercial")
SOAP_ELEMENT_CLASS_IMPL(PropostaComercial, kNs, "PropostaComercial")
SOAP_CLASS_IMPL(Schedule2, EmbarcadorCarga_Schedule2, kNs, "Schedule")
SOAP_ELEMENT_CLASS_IMPL(Schedule, kNs, "Schedule")
SOAP_CLASS_IMPL(TerminalPorto2, EmbarcadorCarga_TerminalPorto2, kNs, "TerminalPorto")
SOAP_ELEMENT_CLASS_IMPL(TerminalPorto, kNs, "TerminalPorto")
SOAP_CLASS_IMPL(TipoCargaEmbarcador2, EmbarcadorCarga_TipoCargaEmbarcador2, kNs, "TipoCargaEmbarcador")
SOAP_ELEMENT_CLASS_IMPL(TipoCargaEmbarcador, kNs, "TipoCargaEmbarcador")
SOAP_CLASS_IMPL(TipoContainer2, EmbarcadorCarga_TipoContainer2, kNs, "TipoContainer")
SOAP_ELEMENT_CLASS_IMPL(TipoContainer, kNs, "TipoContainer")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

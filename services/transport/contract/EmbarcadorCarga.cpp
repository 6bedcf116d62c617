// Wire names of the Dominio.ObjetosDeValor.Embarcador.Carga records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

// Each record gets two lines. The first gives the member class, the same member-list macro name
// its header expands (here EmbarcadorCarga_AgrupamentoCarga2), the namespace constant kNs and a
// wire name. The second gives its element class with the same namespace and wire name. The wire
// name drops the C++ numeric suffix, which varies: BlocoCarregamento4 and BlocoCarregamento2 both
// become "BlocoCarregamento". The array lines follow the same rule, so ArrayOfMotorista2 is
// written as "ArrayOfMotorista" with items named "Motorista". Renaming or reordering a header
// member list changes what these lines generate as well.
SOAP_CLASS_IMPL(AgrupamentoCarga2, EmbarcadorCarga_AgrupamentoCarga2, kNs, "AgrupamentoCarga")
SOAP_ELEMENT_CLASS_IMPL(AgrupamentoCarga, kNs, "AgrupamentoCarga")
SOAP_CLASS_IMPL(Anexo2, EmbarcadorCarga_Anexo2, kNs, "Anexo")
SOAP_ELEMENT_CLASS_IMPL(Anexo, kNs, "Anexo")
SOAP_CLASS_IMPL(Averbacao2, EmbarcadorCarga_Averbacao2, kNs, "Averbacao")
SOAP_ELEMENT_CLASS_IMPL(Averbacao, kNs, "Averbacao")
SOAP_CLASS_IMPL(BlocoCarregamento4, EmbarcadorCarga_BlocoCarregamento4, kNs, "BlocoCarregamento")
SOAP_ELEMENT_CLASS_IMPL(BlocoCarregamento2, kNs, "BlocoCarregamento")
SOAP_CLASS_IMPL(CargaPedidoProduto2, EmbarcadorCarga_CargaPedidoProduto2, kNs, "CargaPedidoProduto")
SOAP_ELEMENT_CLASS_IMPL(CargaPedidoProduto, kNs, "CargaPedidoProduto")
SOAP_CLASS_IMPL(Carregamento3, EmbarcadorCarga_Carregamento3, kNs, "Carregamento")
SOAP_ELEMENT_CLASS_IMPL(Carregamento2, kNs, "Carregamento")
SOAP_CLASS_IMPL(CarregamentoPreCarga2, EmbarcadorCarga_CarregamentoPreCarga2, kNs, "CarregamentoPreCarga")
SOAP_ELEMENT_CLASS_IMPL(CarregamentoPreCarga, kNs, "CarregamentoPreCarga")
SOAP_CLASS_IMPL(CentroCusto2, EmbarcadorCarga_CentroCusto2, kNs, "CentroCusto")
SOAP_ELEMENT_CLASS_IMPL(CentroCusto, kNs, "CentroCusto")
SOAP_CLASS_IMPL(Container2, EmbarcadorCarga_Container2, kNs, "Container")
SOAP_ELEMENT_CLASS_IMPL(Container, kNs, "Container")
SOAP_CLASS_IMPL(Distribuicao2, EmbarcadorCarga_Distribuicao2, kNs, "Distribuicao")
SOAP_ELEMENT_CLASS_IMPL(Distribuicao, kNs, "Distribuicao")
SOAP_CLASS_IMPL(DivisaoCapacidadeModeloVeicular2, EmbarcadorCarga_DivisaoCapacidadeModeloVeicular2, kNs, "DivisaoCapacidadeModeloVeicular")
SOAP_ELEMENT_CLASS_IMPL(DivisaoCapacidadeModeloVeicular, kNs, "DivisaoCapacidadeModeloVeicular")
SOAP_CLASS_IMPL(Doca2, EmbarcadorCarga_Doca2, kNs, "Doca")
SOAP_ELEMENT_CLASS_IMPL(Doca, kNs, "Doca")
SOAP_CLASS_IMPL(EDINotfis2, EmbarcadorCarga_EDINotfis2, kNs, "EDINotfis")
SOAP_ELEMENT_CLASS_IMPL(EDINotfis, kNs, "EDINotfis")
SOAP_CLASS_IMPL(EmpresaResponsavel2, EmbarcadorCarga_EmpresaResponsavel2, kNs, "EmpresaResponsavel")
SOAP_ELEMENT_CLASS_IMPL(EmpresaResponsavel, kNs, "EmpresaResponsavel")

SOAP_ARRAY_IMPL(ArrayOfAnexo, kNs, "ArrayOfAnexo", "Anexo")
SOAP_ARRAY_IMPL(ArrayOfBlocoCarregamento2, kNs, "ArrayOfBlocoCarregamento", "BlocoCarregamento")
SOAP_ARRAY_IMPL(ArrayOfCargaPedidoProduto, kNs, "ArrayOfCargaPedidoProduto", "CargaPedidoProduto")
SOAP_ARRAY_IMPL(ArrayOfCarregamento, kNs, "ArrayOfCarregamento", "Carregamento")
SOAP_ARRAY_IMPL(ArrayOfContainer, kNs, "ArrayOfContainer", "Container")
SOAP_ARRAY_IMPL(ArrayOfDistribuicao, kNs, "ArrayOfDistribuicao", "Distribuicao")
SOAP_ARRAY_IMPL(ArrayOfDivisaoCapacidadeModeloVeicular, kNs, "ArrayOfDivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular")
SOAP_ARRAY_IMPL(ArrayOfEDINotfis, kNs, "ArrayOfEDINotfis", "EDINotfis")
SOAP_ARRAY_IMPL(ArrayOfFreteNegociadoAprovador, kNs, "ArrayOfFreteNegociadoAprovador", "FreteNegociadoAprovador")
SOAP_ARRAY_IMPL(ArrayOfModeloVeicular, kNs, "ArrayOfModeloVeicular", "ModeloVeicular")
SOAP_ARRAY_IMPL(ArrayOfMotorista2, kNs, "ArrayOfMotorista", "Motorista")
SOAP_ARRAY_IMPL(ArrayOfMotoristaContato, kNs, "ArrayOfMotoristaContato", "MotoristaContato")
SOAP_ARRAY_IMPL(ArrayOfSchedule, kNs, "ArrayOfSchedule", "Schedule")
SOAP_ARRAY_IMPL(ArrayOfTipoCargaEmbarcador, kNs, "ArrayOfTipoCargaEmbarcador", "TipoCargaEmbarcador")
SOAP_ARRAY_IMPL(ArrayOfTipoOperacao, kNs, "ArrayOfTipoOperacao", "TipoOperacao")
SOAP_ARRAY_IMPL(ArrayOfTransbordo, kNs, "ArrayOfTransbordo", "Transbordo")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // This is a function-local static, so C++ builds it once, on the first call, with thread-safe
  // initialization, and it lives for the rest of the program. It holds 82 pointers: the 33
  // member/element pairs in alphabetical order with the member class first, then the 16 array
  // types. Entries are addresses of each class's static soapType, so a type left out of this table
  // is absent from the returned list. Adding a record to the header needs a new pair here as well.
  static const ::soap::TypeInfo* const all[] = {
      &AgrupamentoCarga2::soapType, &AgrupamentoCarga::soapType,
      &Anexo2::soapType, &Anexo::soapType,
      &Averbacao2::soapType, &Averbacao::soapType,
      &BlocoCarregamento4::soapType, &BlocoCarregamento2::soapType,
      &CargaPedidoProduto2::soapType, &CargaPedidoProduto::soapType,
      &Carregamento3::soapType, &Carregamento2::soapType,
      &CarregamentoPreCarga2::soapType, &CarregamentoPreCarga::soapType,
      &CentroCusto2::soapType, &CentroCusto::soapType,
      &Container2::soapType, &Container::soapType,
      &Distribuicao2::soapType, &Distribuicao::soapType,
      &DivisaoCapacidadeModeloVeicular2::soapType, &DivisaoCapacidadeModeloVeicular::soapType,
      &Doca2::soapType, &Doca::soapType,
      &EDINotfis2::soapType, &EDINotfis::soapType,
      &EmpresaResponsavel2::soapType, &EmpresaResponsavel::soapType,
      &FaixaTemperatura2::soapType, &FaixaTemperatura::soapType,
      &FreteNegociado2::soapType, &FreteNegociado::soapType,
      &FreteNegociadoAprovador2::soapType, &FreteNegociadoAprovador::soapType,
      &Funcionario2::soapType, &Funcionario::soapType,
      &ModeloVeicular2::soapType, &ModeloVeicular::soapType,
      &Motorista6::soapType, &Motorista3::soapType,
      &MotoristaContato2::soapType, &MotoristaContato::soapType,
      &Navio2::soapType, &Navio::soapType,
      &Porto2::soapType, &Porto::soapType,
      &PropostaComercial2::soapType, &PropostaComercial::soapType,
      &Schedule2::soapType, &Schedule::soapType,
      &TerminalPorto2::soapType, &TerminalPorto::soapType,
      &TipoCargaEmbarcador2::soapType, &TipoCargaEmbarcador::soapType,
      &TipoContainer2::soapType, &TipoContainer::soapType,
      &TipoDetalhe2::soapType, &TipoDetalhe::soapType,
      &TipoOperacao2::soapType, &TipoOperacao::soapType,
      &Transbordo2::soapType, &Transbordo::soapType,
      &UnidadeDeMedida2::soapType, &UnidadeDeMedida::soapType,
      &Viagem2::soapType, &Viagem::soapType,
      &ArrayOfAnexo::soapType,
      &ArrayOfBlocoCarregamento2::soapType,
      &ArrayOfCargaPedidoProduto::soapType,
      &ArrayOfCarregamento::soapType,
      &ArrayOfContainer::soapType,
      &ArrayOfDistribuicao::soapType,
      &ArrayOfDivisaoCapacidadeModeloVeicular::soapType,
      &ArrayOfEDINotfis::soapType,
      &ArrayOfFreteNegociadoAprovador::soapType,
      &ArrayOfModeloVeicular::soapType,
      &ArrayOfMotorista2::soapType,
      &ArrayOfMotoristaContato::soapType,
      &ArrayOfSchedule::soapType,
      &ArrayOfTipoCargaEmbarcador::soapType,
      &ArrayOfTipoOperacao::soapType,
      &ArrayOfTransbordo::soapType,
  };
  // The array binds to the span by reference, which gives a size of 82 without a separate count.
  // Because the array is static, the span stays valid after the return; a non-static local would
  // not. With the element type const TypeInfo* const, callers can neither repoint entries nor
  // modify the TypeInfo objects.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Carga:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {

class AgrupamentoCarga2;  // AgrupamentoCarga, members
class AgrupamentoCarga;  // AgrupamentoCarga, element class
class Anexo2;  // Anexo, members
class Anexo;  // Anexo, element class
class Averbacao2;  // Averbacao, members
class Averbacao;  // Averbacao, element class
class BlocoCarregamento4;  // BlocoCarregamento, members
class BlocoCarregamento2;  // BlocoCarregamento, element class
class CargaPedidoProduto2;  // CargaPedidoProduto, members
class CargaPedidoProduto;  // CargaPedidoProduto, element class
class Carregamento3;  // Carregamento, members
class Carregamento2;  // Carregamento, element class
class CarregamentoPreCarga2;  // CarregamentoPreCarga, members
class CarregamentoPreCarga;  // CarregamentoPreCarga, element class
class CentroCusto2;  // CentroCusto, members
class CentroCusto;  // CentroCusto, element class
class Container2;  // Container, members
class Container;  // Container, element class
class Distribuicao2;  // Distribuicao, members
class Distribuicao;  // Distribuicao, element class
class DivisaoCapacidadeModeloVeicular2;  // DivisaoCapacidadeModeloVeicular, members
class DivisaoCapacidadeModeloVeicular;  // DivisaoCapacidadeModeloVeicular, element class
class Doca2;  // Doca, members
class Doca;  // Doca, element class
class EDINotfis2;  // EDINotfis, members
class EDINotfis;  // EDINotfis, element class
class EmpresaResponsavel2;  // EmpresaResponsavel, members
class EmpresaResponsavel;  // EmpresaResponsavel, element class
class FaixaTemperatura2;  // FaixaTemperatura, members
class FaixaTemperatura;  // FaixaTemperatura, element class
class FreteNegociado2;  // FreteNegociado, members
class FreteNegociado;  // FreteNegociado, element class
class FreteNegociadoAprovador2;  // FreteNegociadoAprovador, members
class FreteNegociadoAprovador;  // FreteNegociadoAprovador, element class
class Funcionario2;  // Funcionario, members
class Funcionario;  // Funcionario, element class
class ModeloVeicular2;  // ModeloVeicular, members
class ModeloVeicular;  // ModeloVeicular, element class
class Motorista6;  // Motorista, members
class Motorista3;  // Motorista, element class
class MotoristaContato2;  // MotoristaContato, members
class MotoristaContato;  // MotoristaContato, element class
class Navio2;  // Navio, members
class Navio;  // Navio, element class
class Porto2;  // Porto, members
class Porto;  // Porto, element class
class PropostaComercial2;  // PropostaComercial, members
class PropostaComercial;  // PropostaComercial, element class
class Schedule2;  // Schedule, members
class Schedule;  // Schedule, element class
class TerminalPorto2;  // TerminalPorto, members
class TerminalPorto;  // TerminalPorto, element class
class TipoCargaEmbarcador2;  // TipoCargaEmbarcador, members
class TipoCargaEmbarcador;  // TipoCargaEmbarcador, element class
class TipoContainer2;  // TipoContainer, members
class TipoContainer;  // TipoContainer, element class
class TipoDetalhe2;  // TipoDetalhe, members
class TipoDetalhe;  // TipoDetalhe, element class
class TipoOperacao2;  // TipoOperacao, members
class TipoOperacao;  // TipoOperacao, element class
class Transbordo2;  // Transbordo, members
class Transbordo;  // Transbordo, element class
class UnidadeDeMedida2;  // UnidadeDeMedida, members
class UnidadeDeMedida;  // UnidadeDeMedida, element class
class Viagem2;  // Viagem, members
class Viagem;  // Viagem, element class

SOAP_ARRAY(ArrayOfAnexo, Anexo2*)  // ArrayOfAnexo, items "Anexo"
SOAP_ARRAY(ArrayOfBlocoCarregamento2, BlocoCarregamento4*)  // ArrayOfBlocoCarregamento, items "BlocoCarregamento"
SOAP_ARRAY(ArrayOfCargaPedidoProduto, CargaPedidoProduto2*)  // ArrayOfCargaPedidoProduto, items "CargaPedidoProduto"
SOAP_ARRAY(ArrayOfCarregamento, Carregamento3*)  // ArrayOfCarregamento, items "Carregamento"
SOAP_ARRAY(ArrayOfContainer, Container2*)  // ArrayOfContainer, items "Container"
SOAP_ARRAY(ArrayOfDistribuicao, Distribuicao2*)  // ArrayOfDistribuicao, items "Distribuicao"
SOAP_ARRAY(ArrayOfDivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular2*)  // ArrayOfDivisaoCapacidadeModeloVeicular, items "DivisaoCapacidadeModeloVeicular"
SOAP_ARRAY(ArrayOfEDINotfis, EDINotfis2*)  // ArrayOfEDINotfis, items "EDINotfis"
SOAP_ARRAY(ArrayOfFreteNegociadoAprovador, FreteNegociadoAprovador2*)  // ArrayOfFreteNegociadoAprovador, items "FreteNegociadoAprovador"
SOAP_ARRAY(ArrayOfModeloVeicular, ModeloVeicular2*)  // ArrayOfModeloVeicular, items "ModeloVeicular"
SOAP_ARRAY(ArrayOfMotorista2, Motorista6*)  // ArrayOfMotorista, items "Motorista"
SOAP_ARRAY(ArrayOfMotoristaContato, MotoristaContato2*)  // ArrayOfMotoristaContato, items "MotoristaContato"
SOAP_ARRAY(ArrayOfSchedule, Schedule2*)  // ArrayOfSchedule, items "Schedule"
SOAP_ARRAY(ArrayOfTipoCargaEmbarcador, TipoCargaEmbarcador2*)  // ArrayOfTipoCargaEmbarcador, items "TipoCargaEmbarcador"
SOAP_ARRAY(ArrayOfTipoOperacao, TipoOperacao2*)  // ArrayOfTipoOperacao, items "TipoOperacao"
SOAP_ARRAY(ArrayOfTransbordo, Transbordo2*)  // ArrayOfTransbordo, items "Transbordo"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga

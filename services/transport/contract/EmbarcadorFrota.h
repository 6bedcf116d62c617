/*
 * Declares the Frota data-contract records as X-macro member lists. SOAP_CLASS turns each list
 * into a class built on ::soap::TRemotable, and SOAP_ELEMENT_CLASS pairs it with an element class
 * of the same record. Veiculo4 is the widest record and ties the others together. It points to
 * Modelo2 (which in turn points to Marca2), Proprietario2, SegmentoVeiculo2, TecnologiaRastreador2
 * and TipoComunicacaoRastreador2, and holds an ArrayOfEquipamento of Equipamento2 pointers. It
 * nests further vehicles through Reboques, an ArrayOfVeiculo2 of Veiculo4 pointers. Other
 * namespaces are reached through their Fwd headers, enumeration headers are included in full, and
 * the .cpp expands the same lists and collects every type in soapTypes.
 */
#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Frota.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota {

// Each M(name, type, options) entry names one member. The list is passed by macro name both to
// SOAP_CLASS here and to SOAP_CLASS_IMPL in the .cpp, so both expansions see the same members in
// the same order. Entries run in byte-wise name order, so in Veiculo4 RNTC comes before Reboques
// before Renavam, because N sorts before e; a new member belongs at its place in that order, not
// at the end. Value members (int32, bool, enumerations, TXSDecimal pointers) carry Optional only,
// while strings, record pointers and arrays add Nillable. In Veiculo4, PossuiTagValePedagio and
// TipoTagValePedagio add Nillable to a bool and an enumeration.
#define EmbarcadorFrota_Equipamento2(M) \
  M(AnoFabricacao, std::int32_t, soap::opt::Optional) \
  M(AnoModelo, std::int32_t, soap::opt::Optional) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CapacidadeTanque, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Chassi, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Cor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAquisicao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Hodometro, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Horimetro, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(Marca, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Modelo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Renavan, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Segmento, QString, soap::opt::Optional | soap::opt::Nillable)
// Equipamento2 carries the members and Equipamento is its element class; the .cpp binds both to
// the wire name "Equipamento". Pointers to Frota records in this header name the member classes
// (Marca2*, Modelo2*, Proprietario2* and so on), not the element classes, and ArrayOfEquipamento
// holds Equipamento2 pointers. In Equipamento2, Marca and Modelo are plain strings. Veiculo4
// instead points to a Modelo2 record and keeps brand and model texts in DescricaoMarcaVeiculo and
// DescricaoModeloVeiculo.
SOAP_CLASS(Equipamento2, ::soap::TRemotable, EmbarcadorFrota_Equipamento2)
SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)

#define EmbarcadorFrota_Marca2(M) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo, soap::opt::Optional)
SOAP_CLASS(Marca2, ::soap::TRemotable, EmbarcadorFrota_Marca2)
SOAP_ELEMENT_CLASS(Marca, Marca2)

#define EmbarcadorFrota_Modelo2(M) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CodigoFIPE, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Marca, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Marca2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroEixos, std::int32_t, soap::opt::Optional) \
  M(PossuiArla32, bool, soap::opt::Optional)
SOAP_CLASS(Modelo2, ::soap::TRemotable, EmbarcadorFrota_Modelo2)
SOAP_ELEMENT_CLASS(Modelo, Modelo2)

#define EmbarcadorFrota_Proprietario2(M) \
  M(CIOT, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(FornecedorValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCompraValePedagio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ResponsavelValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoTACVeiculo, ::transport::Dominio::Enumeradores::TipoProprietarioVeiculo, soap::opt::Optional) \
  M(TransportadorTerceiro, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorValePedagio, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(Proprietario2, ::soap::TRemotable, EmbarcadorFrota_Proprietario2)
SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)

#define EmbarcadorFrota_SegmentoVeiculo2(M) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SegmentoVeiculo2, ::soap::TRemotable, EmbarcadorFrota_SegmentoVeiculo2)
SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)

#define EmbarcadorFrota_TecnologiaRastreador2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoInterno, std::int32_t, soap::opt::Optional) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TecnologiaRastreador2, ::soap::TRemotable, EmbarcadorFrota_TecnologiaRastreador2)
SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)

#define EmbarcadorFrota_TipoComunicacaoRastreador2(M) \
  M(CodigoIntegracao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Descricao, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoComunicacaoRastreador2, ::soap::TRemotable, EmbarcadorFrota_TipoComunicacaoRastreador2)
SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)

#define EmbarcadorFrota_Veiculo4(M) \
  M(Anexos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfAnexo, soap::opt::Optional | soap::opt::Nillable) \
  M(AnoFabricacao, std::int32_t, soap::opt::Optional) \
  M(AnoModelo, std::int32_t, soap::opt::Optional) \
  M(Ativo, bool, soap::opt::Optional) \
  M(CapacidadeKG, std::int32_t, soap::opt::Optional) \
  M(CapacidadeM3, std::int32_t, soap::opt::Optional) \
  M(CapacidadeMaximaTanque, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado3*, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional) \
  M(Cor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataAquisicao, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataRetiradaCtrn, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataSuspensaoFim, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataSuspensaoInicio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DataValidadeGR, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoMarcaVeiculo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(DescricaoModeloVeiculo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Equipamentos, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfEquipamento, soap::opt::Optional | soap::opt::Nillable) \
  M(GrupoPessoaSegmento, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, soap::opt::Optional | soap::opt::Nillable) \
  M(KilometragemAtual, std::int32_t, soap::opt::Optional) \
  M(MaxGross, std::int32_t, soap::opt::Optional) \
  M(Modelo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo2*, soap::opt::Optional | soap::opt::Nillable) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, soap::opt::Optional | soap::opt::Nillable) \
  M(MotivoBloqueio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroCartaoValePedagio, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroChassi, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroContainer, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroEquipamentoRastreador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroFrota, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroMotor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(OrdemReboque, std::int32_t, soap::opt::Optional) \
  M(Placa, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(PossuiRastreador, bool, soap::opt::Optional) \
  M(PossuiTagValePedagio, bool, soap::opt::Optional | soap::opt::Nillable) \
  M(Proprietario, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario2*, soap::opt::Optional | soap::opt::Nillable) \
  M(RNTC, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Reboques, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfVeiculo2, soap::opt::Optional | soap::opt::Nillable) \
  M(Renavam, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(SegmentoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo2*, soap::opt::Optional | soap::opt::Nillable) \
  M(Tara, std::int32_t, soap::opt::Optional) \
  M(TaraContainer, std::int32_t, soap::opt::Optional) \
  M(TecnologiaRastreador, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoCarroceria, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria, soap::opt::Optional) \
  M(TipoComunicacaoRastreador, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador2*, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoPropriedadeVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo, soap::opt::Optional) \
  M(TipoRodado, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado, soap::opt::Optional) \
  M(TipoTagValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget, soap::opt::Optional | soap::opt::Nillable) \
  M(TipoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo, soap::opt::Optional) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, soap::opt::Optional | soap::opt::Nillable) \
  M(UF, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorContainerAverbacao, ::soap::TXSDecimal*, soap::opt::Optional) \
  M(XCampo, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(XTexto, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(Veiculo4, ::soap::TRemotable, EmbarcadorFrota_Veiculo4)
SOAP_ELEMENT_CLASS(Veiculo2, Veiculo4)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota

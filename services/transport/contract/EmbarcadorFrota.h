#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Frota.
// Members in wire order: name, declared type, XML options (1 optional, 4 nillable).
#include <span>

#include "services/transport/contract/EmbarcadorFrotaFwd.h"
#include "services/transport/contract/EmbarcadorCargaFwd.h"
#include "services/transport/contract/EmbarcadorFinanceiroFwd.h"
#include "services/transport/contract/EmbarcadorPessoasFwd.h"
#include "services/transport/contract/DominioEnumeradores.h"
#include "services/transport/contract/EmbarcadorEnumeradores.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota {

#define EmbarcadorFrota_Equipamento2(M) \
  M(AnoFabricacao, std::int32_t, 1) \
  M(AnoModelo, std::int32_t, 1) \
  M(Ativo, bool, 1) \
  M(CapacidadeTanque, ::soap::TXSDecimal*, 1) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado3*, 5) \
  M(Chassi, QString, 5) \
  M(Codigo, std::int32_t, 1) \
  M(Cor, QString, 5) \
  M(DataAquisicao, QString, 5) \
  M(Descricao, QString, 5) \
  M(Hodometro, ::soap::TXSDecimal*, 1) \
  M(Horimetro, ::soap::TXSDecimal*, 1) \
  M(Marca, QString, 5) \
  M(Modelo, QString, 5) \
  M(Numero, QString, 5) \
  M(Renavan, QString, 5) \
  M(Segmento, QString, 5)
SOAP_CLASS(Equipamento2, ::soap::TRemotable, EmbarcadorFrota_Equipamento2)
SOAP_ELEMENT_CLASS(Equipamento, Equipamento2)

#define EmbarcadorFrota_Marca2(M) \
  M(Ativo, bool, 1) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(TipoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo, 1)
SOAP_CLASS(Marca2, ::soap::TRemotable, EmbarcadorFrota_Marca2)
SOAP_ELEMENT_CLASS(Marca, Marca2)

#define EmbarcadorFrota_Modelo2(M) \
  M(Ativo, bool, 1) \
  M(CodigoFIPE, QString, 5) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5) \
  M(Marca, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Marca2*, 5) \
  M(NumeroEixos, std::int32_t, 1) \
  M(PossuiArla32, bool, 1)
SOAP_CLASS(Modelo2, ::soap::TRemotable, EmbarcadorFrota_Modelo2)
SOAP_ELEMENT_CLASS(Modelo, Modelo2)

#define EmbarcadorFrota_Proprietario2(M) \
  M(CIOT, QString, 5) \
  M(FornecedorValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(NumeroCompraValePedagio, QString, 5) \
  M(ResponsavelValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa2*, 5) \
  M(TipoTACVeiculo, ::transport::Dominio::Enumeradores::TipoProprietarioVeiculo, 1) \
  M(TransportadorTerceiro, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(ValorValePedagio, ::soap::TXSDecimal*, 1)
SOAP_CLASS(Proprietario2, ::soap::TRemotable, EmbarcadorFrota_Proprietario2)
SOAP_ELEMENT_CLASS(Proprietario, Proprietario2)

#define EmbarcadorFrota_SegmentoVeiculo2(M) \
  M(Codigo, std::int32_t, 1) \
  M(Descricao, QString, 5)
SOAP_CLASS(SegmentoVeiculo2, ::soap::TRemotable, EmbarcadorFrota_SegmentoVeiculo2)
SOAP_ELEMENT_CLASS(SegmentoVeiculo, SegmentoVeiculo2)

#define EmbarcadorFrota_TecnologiaRastreador2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(CodigoInterno, std::int32_t, 1) \
  M(Descricao, QString, 5)
SOAP_CLASS(TecnologiaRastreador2, ::soap::TRemotable, EmbarcadorFrota_TecnologiaRastreador2)
SOAP_ELEMENT_CLASS(TecnologiaRastreador, TecnologiaRastreador2)

#define EmbarcadorFrota_TipoComunicacaoRastreador2(M) \
  M(CodigoIntegracao, QString, 5) \
  M(Descricao, QString, 5)
SOAP_CLASS(TipoComunicacaoRastreador2, ::soap::TRemotable, EmbarcadorFrota_TipoComunicacaoRastreador2)
SOAP_ELEMENT_CLASS(TipoComunicacaoRastreador, TipoComunicacaoRastreador2)

#define EmbarcadorFrota_Veiculo4(M) \
  M(Anexos, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfAnexo, 5) \
  M(AnoFabricacao, std::int32_t, 1) \
  M(AnoModelo, std::int32_t, 1) \
  M(Ativo, bool, 1) \
  M(CapacidadeKG, std::int32_t, 1) \
  M(CapacidadeM3, std::int32_t, 1) \
  M(CapacidadeMaximaTanque, ::soap::TXSDecimal*, 1) \
  M(CentroResultado, ::transport::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado3*, 5) \
  M(Codigo, std::int32_t, 1) \
  M(Cor, QString, 5) \
  M(DataAquisicao, QString, 5) \
  M(DataRetiradaCtrn, QString, 5) \
  M(DataSuspensaoFim, QString, 5) \
  M(DataSuspensaoInicio, QString, 5) \
  M(DataValidadeGR, QString, 5) \
  M(DescricaoMarcaVeiculo, QString, 5) \
  M(DescricaoModeloVeiculo, QString, 5) \
  M(Equipamentos, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfEquipamento, 5) \
  M(GrupoPessoaSegmento, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa2*, 5) \
  M(KilometragemAtual, std::int32_t, 1) \
  M(MaxGross, std::int32_t, 1) \
  M(Modelo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo2*, 5) \
  M(ModeloVeicular, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular2*, 5) \
  M(MotivoBloqueio, QString, 5) \
  M(Motoristas, ::transport::Dominio::ObjetosDeValor::Embarcador::Carga::ArrayOfMotorista2, 5) \
  M(NumeroCartaoValePedagio, QString, 5) \
  M(NumeroChassi, QString, 5) \
  M(NumeroContainer, QString, 5) \
  M(NumeroEquipamentoRastreador, QString, 5) \
  M(NumeroFrota, QString, 5) \
  M(NumeroMotor, QString, 5) \
  M(OrdemReboque, std::int32_t, 1) \
  M(Placa, QString, 5) \
  M(PossuiRastreador, bool, 1) \
  M(PossuiTagValePedagio, bool, 5) \
  M(Proprietario, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario2*, 5) \
  M(RNTC, QString, 5) \
  M(Reboques, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::ArrayOfVeiculo2, 5) \
  M(Renavam, QString, 5) \
  M(SegmentoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo2*, 5) \
  M(Tara, std::int32_t, 1) \
  M(TaraContainer, std::int32_t, 1) \
  M(TecnologiaRastreador, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador2*, 5) \
  M(TipoCarroceria, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria, 1) \
  M(TipoComunicacaoRastreador, ::transport::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador2*, 5) \
  M(TipoPropriedadeVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo, 1) \
  M(TipoRodado, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado, 1) \
  M(TipoTagValePedagio, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget, 5) \
  M(TipoVeiculo, ::transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo, 1) \
  M(Transportador, ::transport::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa3*, 5) \
  M(UF, QString, 5) \
  M(ValorContainerAverbacao, ::soap::TXSDecimal*, 1) \
  M(XCampo, QString, 5) \
  M(XTexto, QString, 5)
SOAP_CLASS(Veiculo4, ::soap::TRemotable, EmbarcadorFrota_Veiculo4)
SOAP_ELEMENT_CLASS(Veiculo2, Veiculo4)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota

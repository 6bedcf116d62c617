#pragma once
// Data contract ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"
#include "services/other/ApisulLogIntegracaoModelo.h"

namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP {

#define AL_PreSMPModeloIntegracao2(M) \
  M(CNPJEmbarcador, QString, 5)                               \
  M(CNPJTransportadora, QString, 5)                           \
  M(DataInicioViagem, soap::TXSDateTime*, 1)                  \
  M(DocumentoControle, QString, 5)                            \
  M(IdTipoOperacao, int16_t, 1)                               \
  M(Motoristas, ArrayOfPreSMPMotoristaModeloIntegracao, 5)    \
  M(NomeRota, QString, 5)                                     \
  M(Observacao, QString, 5)                                   \
  M(Pontos, ArrayOfPreSMPPontoModeloIntegracao, 5)            \
  M(Rastreadores, ArrayOfPreSMPRastreadorModeloIntegracao, 5) \
  M(Veiculos, ArrayOfPreSMPVeiculoModeloIntegracao, 5)
SOAP_CLASS(PreSMPModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPModeloIntegracao, PreSMPModeloIntegracao2)

#define AL_PreSMPMotoristaModeloIntegracao2(M) \
  M(IdTipoDocumento, int16_t, 1) \
  M(IdTipoMotorista, int16_t, 1) \
  M(Nome, QString, 5)            \
  M(NumeroDocumento, QString, 5) \
  M(Sobrenome, QString, 5)
SOAP_CLASS(PreSMPMotoristaModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPMotoristaModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2)

#define AL_PreSMPVeiculoModeloIntegracao2(M) \
  M(ANTT, QString, 5)                \
  M(Altura, int32_t, 5)              \
  M(AnoFabricacao, int16_t, 5)       \
  M(AnoModelo, int16_t, 5)           \
  M(Autonomo, bool, 5)               \
  M(Capacidade, int32_t, 5)          \
  M(Chassi, QString, 5)              \
  M(Emblemado, bool, 5)              \
  M(EmitenteCNPJ, QString, 5)        \
  M(Frota, QString, 5)               \
  M(IdCor, int16_t, 5)               \
  M(IdPerfil, int16_t, 5)            \
  M(IdTipoClassificacao, int16_t, 5) \
  M(IdTipoCombustivel, int16_t, 5)   \
  M(IdTipoFaturamento, uint8_t, 5)   \
  M(Largura, int32_t, 5)             \
  M(Marca, QString, 5)               \
  M(Modelo, QString, 5)              \
  M(Observacao, QString, 5)          \
  M(Placa, QString, 5)               \
  M(Profundidade, int32_t, 5)        \
  M(Renavam, QString, 5)             \
  M(TipoVeiculo, QString, 5)
SOAP_CLASS(PreSMPVeiculoModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPVeiculoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2)

#define AL_PreSMPRastreadorModeloIntegracao2(M) \
  M(EmitenteCNPJ, QString, 5)      \
  M(EquipamentoMovel, bool, 1)     \
  M(IdFabricante, int32_t, 1)      \
  M(IdTipoComunicacao, uint8_t, 1) \
  M(Numero, QString, 5)
SOAP_CLASS(PreSMPRastreadorModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPRastreadorModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2)

#define AL_PreSMPPontoModeloIntegracao2(M) \
  M(Apelido, QString, 5)                                                       \
  M(ApelidoRota, QString, 5)                                                   \
  M(CEP, QString, 5)                                                           \
  M(CNPJ, QString, 5)                                                          \
  M(Cargas, ArrayOfPreSMPPontoCargaModeloIntegracao, 5)                        \
  M(Cidade, QString, 5)                                                        \
  M(CodigoIBGECidade, int32_t, 5)                                              \
  M(Coordenadas, ::other::ApisulLog::Integracao::Modelo::ArrayOfCoordenada, 5) \
  M(Endereco, QString, 5)                                                      \
  M(Estado, QString, 5)                                                        \
  M(IdTipoPontoSMP, uint8_t, 1)                                                \
  M(Identificador, QString, 5)                                                 \
  M(JanelaFinal, soap::TXSDateTime*, 5)                                        \
  M(JanelaInicial, soap::TXSDateTime*, 5)                                      \
  M(NomeRota, QString, 5)                                                      \
  M(Pais, QString, 5)                                                          \
  M(PrevisaoChegada, soap::TXSDateTime*, 5)                                    \
  M(Raio, int32_t, 5)                                                          \
  M(Telefone, QString, 5)                                                      \
  M(TempoPermanencia, int32_t, 5)
SOAP_CLASS(PreSMPPontoModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPPontoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2)

#define AL_PreSMPPontoCargaModeloIntegracao2(M) \
  M(CNPJRemetente, QString, 5)        \
  M(Projeto, QString, 5)              \
  M(TipoCarga, QString, 5)            \
  M(ValorCarga, soap::TXSDecimal*, 1)
SOAP_CLASS(PreSMPPontoCargaModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPPontoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2)

}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP

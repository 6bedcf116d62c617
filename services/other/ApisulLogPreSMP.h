/*
 * Declares the PreSMP model. PreSMPModeloIntegracao2 sits at the top and holds arrays of
 * Motoristas, Pontos, Rastreadores and Veiculos, and each ponto holds its own Cargas array and
 * Coordenadas. Each of the six member classes derives from BaseModeloIntegracao2 and is paired
 * with an element class of the same name without the suffix 2. Every member is Optional, and most
 * strings, arrays and many numbers are also Nillable. Rows in every list follow case-sensitive
 * name order with uppercase first, so ANTT precedes Altura and IdTipoPontoSMP precedes
 * Identificador.
 */
#pragma once
// Data contract ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"
#include "services/other/ApisulLogIntegracaoModelo.h"

namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP {

// Only DataInicioViagem and IdTipoOperacao lack Nillable in this list; every string and every
// array here may also be nil. IdTipoOperacao is an int16_t, limited to -32768..32767. The four
// array members use array types from this namespace whose items, as bound in the .cpp, are the
// classes declared below in this header. DataInicioViagem is held through a soap::TXSDateTime
// pointer rather than by value.
#define AL_PreSMPModeloIntegracao2(M) \
  M(CNPJEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable)                               \
  M(CNPJTransportadora, QString, soap::opt::Optional | soap::opt::Nillable)                           \
  M(DataInicioViagem, soap::TXSDateTime*, soap::opt::Optional)                  \
  M(DocumentoControle, QString, soap::opt::Optional | soap::opt::Nillable)                            \
  M(IdTipoOperacao, int16_t, soap::opt::Optional)                               \
  M(Motoristas, ArrayOfPreSMPMotoristaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)    \
  M(NomeRota, QString, soap::opt::Optional | soap::opt::Nillable)                                     \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable)                                   \
  M(Pontos, ArrayOfPreSMPPontoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)            \
  M(Rastreadores, ArrayOfPreSMPRastreadorModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Veiculos, ArrayOfPreSMPVeiculoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
// The flags differ between the lists below. In the Veiculo list every row sets both flags,
// including its bools and integers. The Rastreador list keeps EquipamentoMovel, IdFabricante and
// IdTipoComunicacao Optional only, the Ponto list does the same for IdTipoPontoSMP, and the
// PontoCarga list for ValorCarga, a soap::TXSDecimal pointer. IdTipoFaturamento, IdTipoComunicacao
// and IdTipoPontoSMP are uint8_t, so they hold only 0..255. Assigning 300 to one stores 300 - 256
// = 44 by C++ unsigned conversion.
SOAP_CLASS(PreSMPModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPModeloIntegracao, PreSMPModeloIntegracao2)

#define AL_PreSMPMotoristaModeloIntegracao2(M) \
  M(IdTipoDocumento, int16_t, soap::opt::Optional) \
  M(IdTipoMotorista, int16_t, soap::opt::Optional) \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)            \
  M(NumeroDocumento, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Sobrenome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PreSMPMotoristaModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPMotoristaModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2)

#define AL_PreSMPVeiculoModeloIntegracao2(M) \
  M(ANTT, QString, soap::opt::Optional | soap::opt::Nillable)                \
  M(Altura, int32_t, soap::opt::Optional | soap::opt::Nillable)              \
  M(AnoFabricacao, int16_t, soap::opt::Optional | soap::opt::Nillable)       \
  M(AnoModelo, int16_t, soap::opt::Optional | soap::opt::Nillable)           \
  M(Autonomo, bool, soap::opt::Optional | soap::opt::Nillable)               \
  M(Capacidade, int32_t, soap::opt::Optional | soap::opt::Nillable)          \
  M(Chassi, QString, soap::opt::Optional | soap::opt::Nillable)              \
  M(Emblemado, bool, soap::opt::Optional | soap::opt::Nillable)              \
  M(EmitenteCNPJ, QString, soap::opt::Optional | soap::opt::Nillable)        \
  M(Frota, QString, soap::opt::Optional | soap::opt::Nillable)               \
  M(IdCor, int16_t, soap::opt::Optional | soap::opt::Nillable)               \
  M(IdPerfil, int16_t, soap::opt::Optional | soap::opt::Nillable)            \
  M(IdTipoClassificacao, int16_t, soap::opt::Optional | soap::opt::Nillable) \
  M(IdTipoCombustivel, int16_t, soap::opt::Optional | soap::opt::Nillable)   \
  M(IdTipoFaturamento, uint8_t, soap::opt::Optional | soap::opt::Nillable)   \
  M(Largura, int32_t, soap::opt::Optional | soap::opt::Nillable)             \
  M(Marca, QString, soap::opt::Optional | soap::opt::Nillable)               \
  M(Modelo, QString, soap::opt::Optional | soap::opt::Nillable)              \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable)          \
  M(Placa, QString, soap::opt::Optional | soap::opt::Nillable)               \
  M(Profundidade, int32_t, soap::opt::Optional | soap::opt::Nillable)        \
  M(Renavam, QString, soap::opt::Optional | soap::opt::Nillable)             \
  M(TipoVeiculo, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PreSMPVeiculoModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPVeiculoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2)

#define AL_PreSMPRastreadorModeloIntegracao2(M) \
  M(EmitenteCNPJ, QString, soap::opt::Optional | soap::opt::Nillable)      \
  M(EquipamentoMovel, bool, soap::opt::Optional)     \
  M(IdFabricante, int32_t, soap::opt::Optional)      \
  M(IdTipoComunicacao, uint8_t, soap::opt::Optional) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PreSMPRastreadorModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPRastreadorModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2)

#define AL_PreSMPPontoModeloIntegracao2(M) \
  M(Apelido, QString, soap::opt::Optional | soap::opt::Nillable)                                                       \
  M(ApelidoRota, QString, soap::opt::Optional | soap::opt::Nillable)                                                   \
  M(CEP, QString, soap::opt::Optional | soap::opt::Nillable)                                                           \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable)                                                          \
  M(Cargas, ArrayOfPreSMPPontoCargaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)                        \
  M(Cidade, QString, soap::opt::Optional | soap::opt::Nillable)                                                        \
  M(CodigoIBGECidade, int32_t, soap::opt::Optional | soap::opt::Nillable)                                              \
  M(Coordenadas, ::other::ApisulLog::Integracao::Modelo::ArrayOfCoordenada, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable)                                                      \
  M(Estado, QString, soap::opt::Optional | soap::opt::Nillable)                                                        \
  M(IdTipoPontoSMP, uint8_t, soap::opt::Optional)                                                \
  M(Identificador, QString, soap::opt::Optional | soap::opt::Nillable)                                                 \
  M(JanelaFinal, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                                        \
  M(JanelaInicial, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                                      \
  M(NomeRota, QString, soap::opt::Optional | soap::opt::Nillable)                                                      \
  M(Pais, QString, soap::opt::Optional | soap::opt::Nillable)                                                          \
  M(PrevisaoChegada, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                                    \
  M(Raio, int32_t, soap::opt::Optional | soap::opt::Nillable)                                                          \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable)                                                      \
  M(TempoPermanencia, int32_t, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PreSMPPontoModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPPontoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2)

#define AL_PreSMPPontoCargaModeloIntegracao2(M) \
  M(CNPJRemetente, QString, soap::opt::Optional | soap::opt::Nillable)        \
  M(Projeto, QString, soap::opt::Optional | soap::opt::Nillable)              \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable)            \
  M(ValorCarga, soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(PreSMPPontoCargaModeloIntegracao2, ::other::ApisulLog::Integracao::Modelo::BaseModeloIntegracao2, AL_PreSMPPontoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2)

}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP

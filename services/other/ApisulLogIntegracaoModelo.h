#pragma once
// Data contract ApisulLog.Integracao.Modelo of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"

namespace other::ApisulLog::Integracao::Modelo {

#define AL_BaseModeloIntegracao2(M)
SOAP_CLASS(BaseModeloIntegracao2, soap::TRemotable, AL_BaseModeloIntegracao2)
SOAP_ELEMENT_CLASS(BaseModeloIntegracao, BaseModeloIntegracao2)

#define AL_SMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, 1)                                 \
  M(CNPJEmbarcador, QString, 5)                         \
  M(CNPJTransportadora, QString, 5)                     \
  M(DataInicioViagem, soap::TXSDateTime*, 1)            \
  M(DocumentoControle, QString, 5)                      \
  M(IdEmitenteEmbarcador, int32_t, 1)                   \
  M(IdEmitenteTransportadora, int32_t, 1)               \
  M(IdRota, int32_t, 5)                                 \
  M(IdSMP, int64_t, 1)                                  \
  M(IdTipoOperacao, int16_t, 1)                         \
  M(Manifesto, QString, 5)                              \
  M(Motoristas, ArrayOfMotoristaModeloIntegracao, 5)    \
  M(NomeRota, QString, 5)                               \
  M(NomeSolicitante, QString, 5)                        \
  M(NumeroSMP, int32_t, 1)                              \
  M(Observacao, QString, 5)                             \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, 5)         \
  M(Rastreadores, ArrayOfRastreadorModeloIntegracao, 5) \
  M(Status, QString, 5)                                 \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, 5)
SOAP_CLASS(SMPModeloIntegracao2, BaseModeloIntegracao2, AL_SMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPModeloIntegracao, SMPModeloIntegracao2)

#define AL_MotoristaModeloIntegracao2(M) \
  M(Ativo, bool, 1)                      \
  M(DataInclusao, soap::TXSDateTime*, 5) \
  M(IdMotorista, int32_t, 1)             \
  M(IdPais, int32_t, 5)                  \
  M(IdTipoDocumento, int16_t, 1)         \
  M(IdTipoMotorista, int16_t, 1)         \
  M(Nome, QString, 5)                    \
  M(NumeroDocumento, QString, 5)         \
  M(Sobrenome, QString, 5)
SOAP_CLASS(MotoristaModeloIntegracao2, BaseModeloIntegracao2, AL_MotoristaModeloIntegracao2)
SOAP_ELEMENT_CLASS(MotoristaModeloIntegracao, MotoristaModeloIntegracao2)

#define AL_VeiculoModeloIntegracao2(M) \
  M(ANTT, QString, 5)                                   \
  M(Altura, int32_t, 5)                                 \
  M(AnoFabricacao, int16_t, 5)                          \
  M(AnoModelo, int16_t, 5)                              \
  M(Autonomo, bool, 1)                                  \
  M(Capacidade, int32_t, 5)                             \
  M(Chassi, QString, 5)                                 \
  M(Emblemado, bool, 1)                                 \
  M(EmitenteCNPJ, QString, 5)                           \
  M(Frota, QString, 5)                                  \
  M(IdCor, int16_t, 5)                                  \
  M(IdPerfil, int16_t, 5)                               \
  M(IdTipoClassificacao, int16_t, 1)                    \
  M(IdTipoCombustivel, int16_t, 5)                      \
  M(IdTipoFaturamento, uint8_t, 5)                      \
  M(IdVeiculo, int32_t, 1)                              \
  M(Largura, int32_t, 5)                                \
  M(Marca, QString, 5)                                  \
  M(Modelo, QString, 5)                                 \
  M(Observacao, QString, 5)                             \
  M(Placa, QString, 5)                                  \
  M(Profundidade, int32_t, 5)                           \
  M(Rastreadores, ArrayOfRastreadorModeloIntegracao, 5) \
  M(Renavam, QString, 5)                                \
  M(TipoVeiculo, QString, 5)                            \
  M(VelocidadeMedia, int16_t, 5)
SOAP_CLASS(VeiculoModeloIntegracao2, BaseModeloIntegracao2, AL_VeiculoModeloIntegracao2)
SOAP_ELEMENT_CLASS(VeiculoModeloIntegracao, VeiculoModeloIntegracao2)

#define AL_RastreadorModeloIntegracao2(M) \
  M(EmitenteCNPJ, QString, 5)      \
  M(EquipamentoMovel, bool, 1)     \
  M(IdFabricante, int32_t, 1)      \
  M(IdRastreador, int32_t, 1)      \
  M(IdTipoComunicacao, uint8_t, 1) \
  M(Numero, QString, 5)
SOAP_CLASS(RastreadorModeloIntegracao2, BaseModeloIntegracao2, AL_RastreadorModeloIntegracao2)
SOAP_ELEMENT_CLASS(RastreadorModeloIntegracao, RastreadorModeloIntegracao2)

#define AL_SMPPontoModeloIntegracao2(M) \
  M(Apelido, QString, 5)                                        \
  M(ApelidoRota, QString, 5)                                    \
  M(CEP, QString, 5)                                            \
  M(CNPJ, QString, 5)                                           \
  M(Cargas, ArrayOfSMPPontoCargaModeloIntegracao, 5)            \
  M(Cidade, QString, 5)                                         \
  M(CodigoIBGECidade, int32_t, 5)                               \
  M(Coordenadas, ArrayOfCoordenada, 5)                          \
  M(Documentos, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, 5) \
  M(Endereco, QString, 5)                                       \
  M(Estado, QString, 5)                                         \
  M(IdPontoGeografico, int32_t, 5)                              \
  M(IdSMPPonto, int64_t, 1)                                     \
  M(IdTipoPontoSMP, uint8_t, 1)                                 \
  M(Identificador, QString, 5)                                  \
  M(JanelaFinal, soap::TXSDateTime*, 5)                         \
  M(JanelaInicial, soap::TXSDateTime*, 5)                       \
  M(NomeRota, QString, 5)                                       \
  M(Pais, QString, 5)                                           \
  M(PrevisaoChegada, soap::TXSDateTime*, 5)                     \
  M(Raio, int32_t, 5)                                           \
  M(Telefone, QString, 5)                                       \
  M(TempoPermanencia, int32_t, 5)
SOAP_CLASS(SMPPontoModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoModeloIntegracao, SMPPontoModeloIntegracao2)

#define AL_SMPPontoReprogramacaoModeloIntegracao2(M) \
  M(StatusPonto, int32_t, 1)
SOAP_CLASS(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoModeloIntegracao2, AL_SMPPontoReprogramacaoModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2)

#define AL_SMPPontoCargaModeloIntegracao2(M) \
  M(CNPJRemetente, QString, 5)        \
  M(IdEmitente, int32_t, 1)           \
  M(IdProjeto, int32_t, 1)            \
  M(IdSMPPonto, int64_t, 1)           \
  M(IdTipoCarga, int32_t, 1)          \
  M(Projeto, QString, 5)              \
  M(TipoCarga, QString, 5)            \
  M(ValorCarga, soap::TXSDecimal*, 1)
SOAP_CLASS(SMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2)

#define AL_SMPPontoDocumentoSMPModeloIntegracao2(M) \
  M(Documento, QString, 5)                                            \
  M(IdTipoDocumentoSMP, uint8_t, 1)                                   \
  M(ListDocumentoSMP, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, 5) \
  M(Valor, soap::TXSDecimal*, 1)
SOAP_CLASS(SMPPontoDocumentoSMPModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoDocumentoSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2)

#define AL_Coordenada2(M) \
  M(Latitude, double, 1)  \
  M(Longitude, double, 1)
SOAP_CLASS(Coordenada2, soap::TRemotable, AL_Coordenada2)
SOAP_ELEMENT_CLASS(Coordenada, Coordenada2)

#define AL_ReprogramaSMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, 1)                                      \
  M(NomeRota, QString, 5)                                    \
  M(NumeroSMP, int32_t, 1)                                   \
  M(Pontos, ArrayOfSMPPontoReprogramacaoModeloIntegracao, 5)
SOAP_CLASS(ReprogramaSMPModeloIntegracao2, BaseModeloIntegracao2, AL_ReprogramaSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(ReprogramaSMPModeloIntegracao, ReprogramaSMPModeloIntegracao2)

#define AL_PreSMPCarregamentoModeloIntegracao2(M) \
  M(AnoSMP, int16_t, 1)                            \
  M(CNPJEmbarcador, QString, 5)                    \
  M(CNPJTransportadora, QString, 5)                \
  M(DataInicioCarregamento, soap::TXSDateTime*, 1) \
  M(DocumentoControle, QString, 5)                 \
  M(IdTipoOperacao, int16_t, 1)                    \
  M(NumeroSMP, int32_t, 1)                         \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, 5)    \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, 5)
SOAP_CLASS(PreSMPCarregamentoModeloIntegracao2, BaseModeloIntegracao2, AL_PreSMPCarregamentoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPCarregamentoModeloIntegracao, PreSMPCarregamentoModeloIntegracao2)

#define AL_SMPResumidaModeloIntegracao2(M) \
  M(CNPJTransportadora, QString, 5)          \
  M(DataInicioViagem, soap::TXSDateTime*, 1) \
  M(DocumentoControle, QString, 5)           \
  M(Frota, QString, 5)                       \
  M(NumeroSMP, int32_t, 1)                   \
  M(Placa, QString, 5)                       \
  M(Status, QString, 5)
SOAP_CLASS(SMPResumidaModeloIntegracao2, soap::TRemotable, AL_SMPResumidaModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2)

#define AL_SMPPlanoViagemModeloIntegracao2(M) \
  M(AnoSMP, int16_t, 1)                                                      \
  M(DescricaoRota, QString, 5)                                               \
  M(DocumentoControle, QString, 5)                                           \
  M(Embarcador, QString, 5)                                                  \
  M(LocalizacaoDestino, QString, 5)                                          \
  M(LocalizacaoOrigem, QString, 5)                                           \
  M(Motoristas, ArrayOfMotoristaModeloIntegracao, 5)                         \
  M(NumeroSMP, int32_t, 1)                                                   \
  M(ObservacaoSMP, QString, 5)                                               \
  M(OrientacoesGerais, QString, 5)                                           \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, 5)                              \
  M(PontosInteresse, ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, 5) \
  M(PrevisaoChegada, soap::TXSDateTime*, 1)                                  \
  M(PrevisaoInicio, soap::TXSDateTime*, 1)                                   \
  M(TipoOperacao, QString, 5)                                                \
  M(Transportador, QString, 5)                                               \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, 5)
SOAP_CLASS(SMPPlanoViagemModeloIntegracao2, soap::TRemotable, AL_SMPPlanoViagemModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2)

#define AL_SMPPlanoViagemPontoInteresseModeloIntegracao2(M) \
  M(Cidade, QString, 5)        \
  M(Endereco, QString, 5)      \
  M(Identificador, QString, 5) \
  M(Tipo, QString, 5)          \
  M(UF, QString, 5)
SOAP_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao2, soap::TRemotable, AL_SMPPlanoViagemPontoInteresseModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2)

#define AL_TipoCargaModeloIntegracao2(M) \
  M(IdTipoCarga, int32_t, 1) \
  M(TipoCarga, QString, 5)
SOAP_CLASS(TipoCargaModeloIntegracao2, soap::TRemotable, AL_TipoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(TipoCargaModeloIntegracao, TipoCargaModeloIntegracao2)

}  // namespace other::ApisulLog::Integracao::Modelo

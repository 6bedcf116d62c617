#pragma once
// Data contract ApisulLog.Integracao.Modelo of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"

namespace other::ApisulLog::Integracao::Modelo {

#define AL_BaseModeloIntegracao2(M)
SOAP_CLASS(BaseModeloIntegracao2, soap::TRemotable, AL_BaseModeloIntegracao2)
SOAP_ELEMENT_CLASS(BaseModeloIntegracao, BaseModeloIntegracao2)

#define AL_SMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)                                 \
  M(CNPJEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable)                         \
  M(CNPJTransportadora, QString, soap::opt::Optional | soap::opt::Nillable)                     \
  M(DataInicioViagem, soap::TXSDateTime*, soap::opt::Optional)            \
  M(DocumentoControle, QString, soap::opt::Optional | soap::opt::Nillable)                      \
  M(IdEmitenteEmbarcador, int32_t, soap::opt::Optional)                   \
  M(IdEmitenteTransportadora, int32_t, soap::opt::Optional)               \
  M(IdRota, int32_t, soap::opt::Optional | soap::opt::Nillable)                                 \
  M(IdSMP, int64_t, soap::opt::Optional)                                  \
  M(IdTipoOperacao, int16_t, soap::opt::Optional)                         \
  M(Manifesto, QString, soap::opt::Optional | soap::opt::Nillable)                              \
  M(Motoristas, ArrayOfMotoristaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)    \
  M(NomeRota, QString, soap::opt::Optional | soap::opt::Nillable)                               \
  M(NomeSolicitante, QString, soap::opt::Optional | soap::opt::Nillable)                        \
  M(NumeroSMP, int32_t, soap::opt::Optional)                              \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable)                             \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)         \
  M(Rastreadores, ArrayOfRastreadorModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable)                                 \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SMPModeloIntegracao2, BaseModeloIntegracao2, AL_SMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPModeloIntegracao, SMPModeloIntegracao2)

#define AL_MotoristaModeloIntegracao2(M) \
  M(Ativo, bool, soap::opt::Optional)                      \
  M(DataInclusao, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable) \
  M(IdMotorista, int32_t, soap::opt::Optional)             \
  M(IdPais, int32_t, soap::opt::Optional | soap::opt::Nillable)                  \
  M(IdTipoDocumento, int16_t, soap::opt::Optional)         \
  M(IdTipoMotorista, int16_t, soap::opt::Optional)         \
  M(Nome, QString, soap::opt::Optional | soap::opt::Nillable)                    \
  M(NumeroDocumento, QString, soap::opt::Optional | soap::opt::Nillable)         \
  M(Sobrenome, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(MotoristaModeloIntegracao2, BaseModeloIntegracao2, AL_MotoristaModeloIntegracao2)
SOAP_ELEMENT_CLASS(MotoristaModeloIntegracao, MotoristaModeloIntegracao2)

#define AL_VeiculoModeloIntegracao2(M) \
  M(ANTT, QString, soap::opt::Optional | soap::opt::Nillable)                                   \
  M(Altura, int32_t, soap::opt::Optional | soap::opt::Nillable)                                 \
  M(AnoFabricacao, int16_t, soap::opt::Optional | soap::opt::Nillable)                          \
  M(AnoModelo, int16_t, soap::opt::Optional | soap::opt::Nillable)                              \
  M(Autonomo, bool, soap::opt::Optional)                                  \
  M(Capacidade, int32_t, soap::opt::Optional | soap::opt::Nillable)                             \
  M(Chassi, QString, soap::opt::Optional | soap::opt::Nillable)                                 \
  M(Emblemado, bool, soap::opt::Optional)                                 \
  M(EmitenteCNPJ, QString, soap::opt::Optional | soap::opt::Nillable)                           \
  M(Frota, QString, soap::opt::Optional | soap::opt::Nillable)                                  \
  M(IdCor, int16_t, soap::opt::Optional | soap::opt::Nillable)                                  \
  M(IdPerfil, int16_t, soap::opt::Optional | soap::opt::Nillable)                               \
  M(IdTipoClassificacao, int16_t, soap::opt::Optional)                    \
  M(IdTipoCombustivel, int16_t, soap::opt::Optional | soap::opt::Nillable)                      \
  M(IdTipoFaturamento, uint8_t, soap::opt::Optional | soap::opt::Nillable)                      \
  M(IdVeiculo, int32_t, soap::opt::Optional)                              \
  M(Largura, int32_t, soap::opt::Optional | soap::opt::Nillable)                                \
  M(Marca, QString, soap::opt::Optional | soap::opt::Nillable)                                  \
  M(Modelo, QString, soap::opt::Optional | soap::opt::Nillable)                                 \
  M(Observacao, QString, soap::opt::Optional | soap::opt::Nillable)                             \
  M(Placa, QString, soap::opt::Optional | soap::opt::Nillable)                                  \
  M(Profundidade, int32_t, soap::opt::Optional | soap::opt::Nillable)                           \
  M(Rastreadores, ArrayOfRastreadorModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Renavam, QString, soap::opt::Optional | soap::opt::Nillable)                                \
  M(TipoVeiculo, QString, soap::opt::Optional | soap::opt::Nillable)                            \
  M(VelocidadeMedia, int16_t, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(VeiculoModeloIntegracao2, BaseModeloIntegracao2, AL_VeiculoModeloIntegracao2)
SOAP_ELEMENT_CLASS(VeiculoModeloIntegracao, VeiculoModeloIntegracao2)

#define AL_RastreadorModeloIntegracao2(M) \
  M(EmitenteCNPJ, QString, soap::opt::Optional | soap::opt::Nillable)      \
  M(EquipamentoMovel, bool, soap::opt::Optional)     \
  M(IdFabricante, int32_t, soap::opt::Optional)      \
  M(IdRastreador, int32_t, soap::opt::Optional)      \
  M(IdTipoComunicacao, uint8_t, soap::opt::Optional) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RastreadorModeloIntegracao2, BaseModeloIntegracao2, AL_RastreadorModeloIntegracao2)
SOAP_ELEMENT_CLASS(RastreadorModeloIntegracao, RastreadorModeloIntegracao2)

#define AL_SMPPontoModeloIntegracao2(M) \
  M(Apelido, QString, soap::opt::Optional | soap::opt::Nillable)                                        \
  M(ApelidoRota, QString, soap::opt::Optional | soap::opt::Nillable)                                    \
  M(CEP, QString, soap::opt::Optional | soap::opt::Nillable)                                            \
  M(CNPJ, QString, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(Cargas, ArrayOfSMPPontoCargaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)            \
  M(Cidade, QString, soap::opt::Optional | soap::opt::Nillable)                                         \
  M(CodigoIBGECidade, int32_t, soap::opt::Optional | soap::opt::Nillable)                               \
  M(Coordenadas, ArrayOfCoordenada, soap::opt::Optional | soap::opt::Nillable)                          \
  M(Documentos, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable)                                       \
  M(Estado, QString, soap::opt::Optional | soap::opt::Nillable)                                         \
  M(IdPontoGeografico, int32_t, soap::opt::Optional | soap::opt::Nillable)                              \
  M(IdSMPPonto, int64_t, soap::opt::Optional)                                     \
  M(IdTipoPontoSMP, uint8_t, soap::opt::Optional)                                 \
  M(Identificador, QString, soap::opt::Optional | soap::opt::Nillable)                                  \
  M(JanelaFinal, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                         \
  M(JanelaInicial, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                       \
  M(NomeRota, QString, soap::opt::Optional | soap::opt::Nillable)                                       \
  M(Pais, QString, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(PrevisaoChegada, soap::TXSDateTime*, soap::opt::Optional | soap::opt::Nillable)                     \
  M(Raio, int32_t, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(Telefone, QString, soap::opt::Optional | soap::opt::Nillable)                                       \
  M(TempoPermanencia, int32_t, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SMPPontoModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoModeloIntegracao, SMPPontoModeloIntegracao2)

#define AL_SMPPontoReprogramacaoModeloIntegracao2(M) \
  M(StatusPonto, int32_t, soap::opt::Optional)
SOAP_CLASS(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoModeloIntegracao2, AL_SMPPontoReprogramacaoModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2)

#define AL_SMPPontoCargaModeloIntegracao2(M) \
  M(CNPJRemetente, QString, soap::opt::Optional | soap::opt::Nillable)        \
  M(IdEmitente, int32_t, soap::opt::Optional)           \
  M(IdProjeto, int32_t, soap::opt::Optional)            \
  M(IdSMPPonto, int64_t, soap::opt::Optional)           \
  M(IdTipoCarga, int32_t, soap::opt::Optional)          \
  M(Projeto, QString, soap::opt::Optional | soap::opt::Nillable)              \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable)            \
  M(ValorCarga, soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(SMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2)

#define AL_SMPPontoDocumentoSMPModeloIntegracao2(M) \
  M(Documento, QString, soap::opt::Optional | soap::opt::Nillable)                                            \
  M(IdTipoDocumentoSMP, uint8_t, soap::opt::Optional)                                   \
  M(ListDocumentoSMP, ArrayOfSMPPontoDocumentoSMPModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(Valor, soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(SMPPontoDocumentoSMPModeloIntegracao2, BaseModeloIntegracao2, AL_SMPPontoDocumentoSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2)

#define AL_Coordenada2(M) \
  M(Latitude, double, soap::opt::Optional)  \
  M(Longitude, double, soap::opt::Optional)
SOAP_CLASS(Coordenada2, soap::TRemotable, AL_Coordenada2)
SOAP_ELEMENT_CLASS(Coordenada, Coordenada2)

#define AL_ReprogramaSMPModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)                                      \
  M(NomeRota, QString, soap::opt::Optional | soap::opt::Nillable)                                    \
  M(NumeroSMP, int32_t, soap::opt::Optional)                                   \
  M(Pontos, ArrayOfSMPPontoReprogramacaoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(ReprogramaSMPModeloIntegracao2, BaseModeloIntegracao2, AL_ReprogramaSMPModeloIntegracao2)
SOAP_ELEMENT_CLASS(ReprogramaSMPModeloIntegracao, ReprogramaSMPModeloIntegracao2)

#define AL_PreSMPCarregamentoModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)                            \
  M(CNPJEmbarcador, QString, soap::opt::Optional | soap::opt::Nillable)                    \
  M(CNPJTransportadora, QString, soap::opt::Optional | soap::opt::Nillable)                \
  M(DataInicioCarregamento, soap::TXSDateTime*, soap::opt::Optional) \
  M(DocumentoControle, QString, soap::opt::Optional | soap::opt::Nillable)                 \
  M(IdTipoOperacao, int16_t, soap::opt::Optional)                    \
  M(NumeroSMP, int32_t, soap::opt::Optional)                         \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)    \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(PreSMPCarregamentoModeloIntegracao2, BaseModeloIntegracao2, AL_PreSMPCarregamentoModeloIntegracao2)
SOAP_ELEMENT_CLASS(PreSMPCarregamentoModeloIntegracao, PreSMPCarregamentoModeloIntegracao2)

#define AL_SMPResumidaModeloIntegracao2(M) \
  M(CNPJTransportadora, QString, soap::opt::Optional | soap::opt::Nillable)          \
  M(DataInicioViagem, soap::TXSDateTime*, soap::opt::Optional) \
  M(DocumentoControle, QString, soap::opt::Optional | soap::opt::Nillable)           \
  M(Frota, QString, soap::opt::Optional | soap::opt::Nillable)                       \
  M(NumeroSMP, int32_t, soap::opt::Optional)                   \
  M(Placa, QString, soap::opt::Optional | soap::opt::Nillable)                       \
  M(Status, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SMPResumidaModeloIntegracao2, soap::TRemotable, AL_SMPResumidaModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2)

#define AL_SMPPlanoViagemModeloIntegracao2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)                                                      \
  M(DescricaoRota, QString, soap::opt::Optional | soap::opt::Nillable)                                               \
  M(DocumentoControle, QString, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(Embarcador, QString, soap::opt::Optional | soap::opt::Nillable)                                                  \
  M(LocalizacaoDestino, QString, soap::opt::Optional | soap::opt::Nillable)                                          \
  M(LocalizacaoOrigem, QString, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(Motoristas, ArrayOfMotoristaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)                         \
  M(NumeroSMP, int32_t, soap::opt::Optional)                                                   \
  M(ObservacaoSMP, QString, soap::opt::Optional | soap::opt::Nillable)                                               \
  M(OrientacoesGerais, QString, soap::opt::Optional | soap::opt::Nillable)                                           \
  M(Pontos, ArrayOfSMPPontoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)                              \
  M(PontosInteresse, ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, soap::opt::Optional | soap::opt::Nillable) \
  M(PrevisaoChegada, soap::TXSDateTime*, soap::opt::Optional)                                  \
  M(PrevisaoInicio, soap::TXSDateTime*, soap::opt::Optional)                                   \
  M(TipoOperacao, QString, soap::opt::Optional | soap::opt::Nillable)                                                \
  M(Transportador, QString, soap::opt::Optional | soap::opt::Nillable)                                               \
  M(Veiculos, ArrayOfVeiculoModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SMPPlanoViagemModeloIntegracao2, soap::TRemotable, AL_SMPPlanoViagemModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2)

#define AL_SMPPlanoViagemPontoInteresseModeloIntegracao2(M) \
  M(Cidade, QString, soap::opt::Optional | soap::opt::Nillable)        \
  M(Endereco, QString, soap::opt::Optional | soap::opt::Nillable)      \
  M(Identificador, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Tipo, QString, soap::opt::Optional | soap::opt::Nillable)          \
  M(UF, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao2, soap::TRemotable, AL_SMPPlanoViagemPontoInteresseModeloIntegracao2)
SOAP_ELEMENT_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2)

#define AL_TipoCargaModeloIntegracao2(M) \
  M(IdTipoCarga, int32_t, soap::opt::Optional) \
  M(TipoCarga, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(TipoCargaModeloIntegracao2, soap::TRemotable, AL_TipoCargaModeloIntegracao2)
SOAP_ELEMENT_CLASS(TipoCargaModeloIntegracao, TipoCargaModeloIntegracao2)

}  // namespace other::ApisulLog::Integracao::Modelo

/*
 * Declares three things for each operation's answer: a field-list macro, a member class with the
 * suffix 2, and an element class built from that member class. Four answers (InsereSMP,
 * InserePontoSMP, ReprogramaSMP, AtualizaPreSMPCarregamento) derive from RetornoMensagemModelo2.
 * That class itself derives from RetornoModelo2, so these four carry MensagensAviso and
 * MensagensSucesso as well as MensagensErro and TransacaoOk. The other seven answers derive from
 * RetornoModelo2 directly. The companion .cpp passes the same AL_ macros to bind each pair to its
 * wire name, so a list renamed here must be renamed there too.
 */
#pragma once
// Data contract ApisulLog.Integracao.Modelo.Retorno of the trip-monitoring request service.
#include "services/other/ApisulLogFwd.h"
#include "services/other/ApisulLogModeloRetorno.h"

namespace other::ApisulLog::Integracao::Modelo::Retorno {

// Each M(name, type, options) row gives one member its name, its C++ type and its option flags,
// which combine with |. All three integers here are Optional without Nillable, while the pointer
// and array members further down add Nillable. Widths are fixed per member, so AnoSMP holds at
// most 32767 as int16_t and NumeroSMP at most 2147483647 as int32_t. A list may be empty, as
// AL_RetornoInserePontoSMP2 is, which leaves that class with only its base's members.
#define AL_RetornoInsereSMP2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(IdSMP, int64_t, soap::opt::Optional)     \
  M(NumeroSMP, int32_t, soap::opt::Optional)
// The second argument is the base class, fully qualified because it lives in the sibling
// Modelo::Retorno namespace. The element class on the next line takes the member class.
// ReprogramaSMP repeats this same three-row layout, while AtualizaPreSMPCarregamento drops IdSMP.
SOAP_CLASS(RetornoInsereSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoMensagemModelo2, AL_RetornoInsereSMP2)
SOAP_ELEMENT_CLASS(RetornoInsereSMP, RetornoInsereSMP2)

#define AL_RetornoInserePontoSMP2(M)
SOAP_CLASS(RetornoInserePontoSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoMensagemModelo2, AL_RetornoInserePontoSMP2)
SOAP_ELEMENT_CLASS(RetornoInserePontoSMP, RetornoInserePontoSMP2)

#define AL_RetornoReprogramaSMP2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(IdSMP, int64_t, soap::opt::Optional)     \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(RetornoReprogramaSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoMensagemModelo2, AL_RetornoReprogramaSMP2)
SOAP_ELEMENT_CLASS(RetornoReprogramaSMP, RetornoReprogramaSMP2)

#define AL_RetornoAtualizaPreSMPCarregamento2(M) \
  M(AnoSMP, int16_t, soap::opt::Optional)    \
  M(NumeroSMP, int32_t, soap::opt::Optional)
SOAP_CLASS(RetornoAtualizaPreSMPCarregamento2, ::other::ApisulLog::Modelo::Retorno::RetornoMensagemModelo2, AL_RetornoAtualizaPreSMPCarregamento2)
SOAP_ELEMENT_CLASS(RetornoAtualizaPreSMPCarregamento, RetornoAtualizaPreSMPCarregamento2)

#define AL_RetornoBuscaSMP2(M) \
  M(SMP, ::other::ApisulLog::Integracao::Modelo::SMPModeloIntegracao2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoBuscaSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoBuscaSMP2)
SOAP_ELEMENT_CLASS(RetornoBuscaSMP, RetornoBuscaSMP2)

#define AL_RetornoBuscaListaSMP2(M) \
  M(ListaResumidaSMPs, ::other::ApisulLog::Integracao::Modelo::ArrayOfSMPResumidaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoBuscaListaSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoBuscaListaSMP2)
SOAP_ELEMENT_CLASS(RetornoBuscaListaSMP, RetornoBuscaListaSMP2)

#define AL_RetornoCancelaSMP2(M) \
  M(SMPCancelada, bool, soap::opt::Optional)
SOAP_CLASS(RetornoCancelaSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoCancelaSMP2)
SOAP_ELEMENT_CLASS(RetornoCancelaSMP, RetornoCancelaSMP2)

#define AL_RetornoFinalizaSMP2(M) \
  M(SMPFinalizada, bool, soap::opt::Optional)
SOAP_CLASS(RetornoFinalizaSMP2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoFinalizaSMP2)
SOAP_ELEMENT_CLASS(RetornoFinalizaSMP, RetornoFinalizaSMP2)

#define AL_RetornoBuscaTiposCarga2(M) \
  M(TiposCarga, ::other::ApisulLog::Integracao::Modelo::ArrayOfTipoCargaModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoBuscaTiposCarga2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoBuscaTiposCarga2)
SOAP_ELEMENT_CLASS(RetornoBuscaTiposCarga, RetornoBuscaTiposCarga2)

#define AL_RetornoBuscaTipoCarga2(M) \
  M(TipoCarga, ::other::ApisulLog::Integracao::Modelo::TipoCargaModeloIntegracao2*, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoBuscaTipoCarga2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoBuscaTipoCarga2)
SOAP_ELEMENT_CLASS(RetornoBuscaTipoCarga, RetornoBuscaTipoCarga2)

#define AL_RetornoBuscaSMPPlanoViagem2(M) \
  M(ListaSMPPlanoViagem, ::other::ApisulLog::Integracao::Modelo::ArrayOfSMPPlanoViagemModeloIntegracao, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(RetornoBuscaSMPPlanoViagem2, ::other::ApisulLog::Modelo::Retorno::RetornoModelo2, AL_RetornoBuscaSMPPlanoViagem2)
SOAP_ELEMENT_CLASS(RetornoBuscaSMPPlanoViagem, RetornoBuscaSMPPlanoViagem2)

}  // namespace other::ApisulLog::Integracao::Modelo::Retorno

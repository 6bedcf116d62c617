#pragma once
// Trip-monitoring request contract: every class declared ahead, and the array types.
#include "soap/Declare.h"

namespace other::ApisulLog::Integracao::Modelo {
class BaseModeloIntegracao2;
class BaseModeloIntegracao;
class SMPModeloIntegracao2;
class SMPModeloIntegracao;
class MotoristaModeloIntegracao2;
class MotoristaModeloIntegracao;
class VeiculoModeloIntegracao2;
class VeiculoModeloIntegracao;
class RastreadorModeloIntegracao2;
class RastreadorModeloIntegracao;
class SMPPontoModeloIntegracao2;
class SMPPontoModeloIntegracao;
class SMPPontoReprogramacaoModeloIntegracao2;
class SMPPontoReprogramacaoModeloIntegracao;
class SMPPontoCargaModeloIntegracao2;
class SMPPontoCargaModeloIntegracao;
class SMPPontoDocumentoSMPModeloIntegracao2;
class SMPPontoDocumentoSMPModeloIntegracao;
class Coordenada2;
class Coordenada;
class ReprogramaSMPModeloIntegracao2;
class ReprogramaSMPModeloIntegracao;
class PreSMPCarregamentoModeloIntegracao2;
class PreSMPCarregamentoModeloIntegracao;
class SMPResumidaModeloIntegracao2;
class SMPResumidaModeloIntegracao;
class SMPPlanoViagemModeloIntegracao2;
class SMPPlanoViagemModeloIntegracao;
class SMPPlanoViagemPontoInteresseModeloIntegracao2;
class SMPPlanoViagemPontoInteresseModeloIntegracao;
class TipoCargaModeloIntegracao2;
class TipoCargaModeloIntegracao;
SOAP_ARRAY(ArrayOfSMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2*)
SOAP_ARRAY(ArrayOfTipoCargaModeloIntegracao, TipoCargaModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2*)
SOAP_ARRAY(ArrayOfMotoristaModeloIntegracao, MotoristaModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPPontoModeloIntegracao, SMPPontoModeloIntegracao2*)
SOAP_ARRAY(ArrayOfVeiculoModeloIntegracao, VeiculoModeloIntegracao2*)
SOAP_ARRAY(ArrayOfRastreadorModeloIntegracao, RastreadorModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2*)
SOAP_ARRAY(ArrayOfSMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2*)
SOAP_ARRAY(ArrayOfCoordenada, Coordenada2*)
}  // namespace other::ApisulLog::Integracao::Modelo

namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP {
class PreSMPModeloIntegracao2;
class PreSMPModeloIntegracao;
class PreSMPMotoristaModeloIntegracao2;
class PreSMPMotoristaModeloIntegracao;
class PreSMPVeiculoModeloIntegracao2;
class PreSMPVeiculoModeloIntegracao;
class PreSMPRastreadorModeloIntegracao2;
class PreSMPRastreadorModeloIntegracao;
class PreSMPPontoModeloIntegracao2;
class PreSMPPontoModeloIntegracao;
class PreSMPPontoCargaModeloIntegracao2;
class PreSMPPontoCargaModeloIntegracao;
SOAP_ARRAY(ArrayOfPreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2*)
SOAP_ARRAY(ArrayOfPreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2*)
SOAP_ARRAY(ArrayOfPreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2*)
SOAP_ARRAY(ArrayOfPreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2*)
SOAP_ARRAY(ArrayOfPreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2*)
}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP

namespace other::ApisulLog::Integracao::Modelo::Chamada {
class BuscaSMPModeloIntegracao2;
class BuscaSMPModeloIntegracao;
class CancelaSMPModeloIntegracao2;
class CancelaSMPModeloIntegracao;
class FinalizaSMPModeloIntegracao2;
class FinalizaSMPModeloIntegracao;
class BuscaTiposCargaModeloIntegracao2;
class BuscaTiposCargaModeloIntegracao;
class BuscaTipoCargaModeloIntegracao2;
class BuscaTipoCargaModeloIntegracao;
class BuscaSMPPlanoViagemModeloIntegracao2;
class BuscaSMPPlanoViagemModeloIntegracao;
}  // namespace other::ApisulLog::Integracao::Modelo::Chamada

namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem {
class FiltroBuscaSMPPlanoViagem2;
class FiltroBuscaSMPPlanoViagem;
SOAP_ARRAY(ArrayOfFiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2*)
}  // namespace other::ApisulLog::Modelo::Filtro::SMPPlanoViagem

namespace other::ApisulLog::Modelo::Retorno {
class RetornoMensagem2;
class RetornoMensagem;
class RetornoModelo2;
class RetornoModelo;
class RetornoMensagemModelo2;
class RetornoMensagemModelo;
SOAP_ARRAY(ArrayOfRetornoMensagem, RetornoMensagem2*)
}  // namespace other::ApisulLog::Modelo::Retorno

namespace other::ApisulLog::Integracao::Modelo::Retorno {
class RetornoInsereSMP2;
class RetornoInsereSMP;
class RetornoInserePontoSMP2;
class RetornoInserePontoSMP;
class RetornoReprogramaSMP2;
class RetornoReprogramaSMP;
class RetornoAtualizaPreSMPCarregamento2;
class RetornoAtualizaPreSMPCarregamento;
class RetornoBuscaSMP2;
class RetornoBuscaSMP;
class RetornoBuscaListaSMP2;
class RetornoBuscaListaSMP;
class RetornoCancelaSMP2;
class RetornoCancelaSMP;
class RetornoFinalizaSMP2;
class RetornoFinalizaSMP;
class RetornoBuscaTiposCarga2;
class RetornoBuscaTiposCarga;
class RetornoBuscaTipoCarga2;
class RetornoBuscaTipoCarga;
class RetornoBuscaSMPPlanoViagem2;
class RetornoBuscaSMPPlanoViagem;
}  // namespace other::ApisulLog::Integracao::Modelo::Retorno

namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno {
class RetornoInserePreSMP2;
class RetornoInserePreSMP;
}  // namespace other::ApisulLog::Negocio::Integracao::Modelo::Retorno

// Binds the answer classes of each operation to their wire names in the Retorno namespace.

#include "services/other/ApisulLogIntegracaoRetorno.h"
#include "services/other/ApisulLogIntegracaoModelo.h"
#include "soap/Namespaces.h"

namespace other::ApisulLog::Integracao::Modelo::Retorno {

namespace {
// Each .cpp keeps its own kNs inside an anonymous namespace. That gives the constant internal
// linkage, so the same name in the sibling .cpp files does not clash. All twenty-two bindings
// below use it, so changing this one string moves every answer in this file to another
// data-contract namespace.
constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo.Retorno");
}  // namespace

// Each answer is bound twice under one wire name: once as the member class with its field list,
// and once as the element class without a list. The suffix 2 never reaches the wire. For example,
// RetornoInsereSMP2 and RetornoInsereSMP both map to "RetornoInsereSMP" in kNs. The AL_ list
// passed here is the same one the header gives to SOAP_CLASS, so rows added there need no edit in
// this file.
SOAP_CLASS_IMPL(RetornoInsereSMP2, AL_RetornoInsereSMP2, kNs, "RetornoInsereSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoInsereSMP, kNs, "RetornoInsereSMP")
SOAP_CLASS_IMPL(RetornoInserePontoSMP2, AL_RetornoInserePontoSMP2, kNs, "RetornoInserePontoSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoInserePontoSMP, kNs, "RetornoInserePontoSMP")
SOAP_CLASS_IMPL(RetornoReprogramaSMP2, AL_RetornoReprogramaSMP2, kNs, "RetornoReprogramaSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoReprogramaSMP, kNs, "RetornoReprogramaSMP")
SOAP_CLASS_IMPL(RetornoAtualizaPreSMPCarregamento2, AL_RetornoAtualizaPreSMPCarregamento2, kNs, "RetornoAtualizaPreSMPCarregamento")
SOAP_ELEMENT_CLASS_IMPL(RetornoAtualizaPreSMPCarregamento, kNs, "RetornoAtualizaPreSMPCarregamento")
SOAP_CLASS_IMPL(RetornoBuscaSMP2, AL_RetornoBuscaSMP2, kNs, "RetornoBuscaSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoBuscaSMP, kNs, "RetornoBuscaSMP")
SOAP_CLASS_IMPL(RetornoBuscaListaSMP2, AL_RetornoBuscaListaSMP2, kNs, "RetornoBuscaListaSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoBuscaListaSMP, kNs, "RetornoBuscaListaSMP")
SOAP_CLASS_IMPL(RetornoCancelaSMP2, AL_RetornoCancelaSMP2, kNs, "RetornoCancelaSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoCancelaSMP, kNs, "RetornoCancelaSMP")
SOAP_CLASS_IMPL(RetornoFinalizaSMP2, AL_RetornoFinalizaSMP2, kNs, "RetornoFinalizaSMP")
SOAP_ELEMENT_CLASS_IMPL(RetornoFinalizaSMP, kNs, "RetornoFinalizaSMP")
SOAP_CLASS_IMPL(RetornoBuscaTiposCarga2, AL_RetornoBuscaTiposCarga2, kNs, "RetornoBuscaTiposCarga")
SOAP_ELEMENT_CLASS_IMPL(RetornoBuscaTiposCarga, kNs, "RetornoBuscaTiposCarga")
SOAP_CLASS_IMPL(RetornoBuscaTipoCarga2, AL_RetornoBuscaTipoCarga2, kNs, "RetornoBuscaTipoCarga")
SOAP_ELEMENT_CLASS_IMPL(RetornoBuscaTipoCarga, kNs, "RetornoBuscaTipoCarga")
SOAP_CLASS_IMPL(RetornoBuscaSMPPlanoViagem2, AL_RetornoBuscaSMPPlanoViagem2, kNs, "RetornoBuscaSMPPlanoViagem")
SOAP_ELEMENT_CLASS_IMPL(RetornoBuscaSMPPlanoViagem, kNs, "RetornoBuscaSMPPlanoViagem")

}  // namespace other::ApisulLog::Integracao::Modelo::Retorno

// One table of operation rows serves both interface entries; results carry the
// namespace of their answer classes, plain values stay in the default one.

#include "services/other/ISMP.h"

#include "services/other/ApisulLogChamada.h"
#include "services/other/ApisulLogFiltro.h"
#include "services/other/ApisulLogIntegracaoModelo.h"
#include "services/other/ApisulLogIntegracaoRetorno.h"
#include "services/other/ApisulLogModeloRetorno.h"
#include "services/other/ApisulLogNegocioRetorno.h"
#include "services/other/ApisulLogPreSMP.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RemClassRegistry.h"

namespace other {

namespace ismp {

namespace m = ApisulLog::Integracao::Modelo;
namespace c = ApisulLog::Integracao::Modelo::Chamada;
namespace r = ApisulLog::Integracao::Modelo::Retorno;
namespace p = ApisulLog::Negocio::Integracao::Modelo::REST::PreSMP;
namespace nr = ApisulLog::Negocio::Integracao::Modelo::Retorno;

// Each constant is the data-contract namespace that SOAP_DATA_CONTRACT_NS builds from a dotted
// contract path. A record parameter takes the namespace of the folder its class lives in. For
// example, smp (m::SMPModeloIntegracao2) is tagged with kModelo, and every c:: request record is
// tagged with kChamada.
constexpr char kModelo[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo");
constexpr char kChamada[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo.Chamada");
constexpr char kRetorno[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Integracao.Modelo.Retorno");
// Used only by the preSMP parameter of InserePreSMP, whose class comes from the p:: folder.
constexpr char kPreSMP[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
// Used only by the InserePreSMP result, because RetornoInserePreSMP2 lives under nr:: rather than
// r::. Every other result gets kRetorno through kRet.
constexpr char kNegocioRetorno[] = SOAP_DATA_CONTRACT_NS("ApisulLog.Negocio.Integracao.Modelo.Retorno");

// Shorthand for the token parameter, which is the first input of every operation and is always
// int32_t. By contrast, idSMP in InserePontoSMP is int64_t.
constexpr const soap::TypeInfo* kInt = soap::type<int32_t>;
// Shared result info: Nillable, in the kRetorno namespace. It is used by the eleven operations
// whose result classes come from r::. InserePreSMP builds its own info with kNegocioRetorno
// instead.
constexpr soap::ParamInfoDecl kRet = soap::info(soap::opt::Nillable, kRetorno);

// `token` and `idSMP` carry no record: plain values in the default namespace.
constexpr soap::OpRow kRows[] = {
    soap::op("InsereSMP", soap::type<r::RetornoInsereSMP2*>, "InsereSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("smp", soap::type<m::SMPModeloIntegracao2*>, soap::info(soap::opt::Nillable, kModelo)),
    soap::result("InsereSMPResult", kRet),
    soap::op("BuscaSMP", soap::type<r::RetornoBuscaSMP2*>, "BuscaSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("buscaSMPModeloIntegracao", soap::type<c::BuscaSMPModeloIntegracao2*>, soap::info(soap::opt::Nillable, kChamada)),
    soap::result("BuscaSMPResult", kRet),
    soap::op("BuscaListaSMP", soap::type<r::RetornoBuscaListaSMP2*>, "BuscaListaSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::result("BuscaListaSMPResult", kRet),
    soap::op("CancelaSMP", soap::type<r::RetornoCancelaSMP2*>, "CancelaSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("cancelaSMPModeloIntegracao", soap::type<c::CancelaSMPModeloIntegracao2*>, soap::info(soap::opt::Nillable, kChamada)),
    soap::result("CancelaSMPResult", kRet),
    soap::op("InserePontoSMP", soap::type<r::RetornoInserePontoSMP2*>, "InserePontoSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("listPontoSMP", soap::type<m::ArrayOfSMPPontoModeloIntegracao>,
             soap::info(soap::opt::Nillable, kModelo).items("SMPPontoModeloIntegracao")),
    soap::in("idSMP", soap::type<int64_t>),
    soap::result("InserePontoSMPResult", kRet),
    soap::op("FinalizaSMP", soap::type<r::RetornoFinalizaSMP2*>, "FinalizaSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("finalizaSMPModeloIntegracao", soap::type<c::FinalizaSMPModeloIntegracao2*>, soap::info(soap::opt::Nillable, kChamada)),
    soap::result("FinalizaSMPResult", kRet),
    soap::op("BuscaTiposCarga", soap::type<r::RetornoBuscaTiposCarga2*>, "BuscaTiposCargaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("buscaTiposCargaModeloIntegracao", soap::type<c::BuscaTiposCargaModeloIntegracao2*>,
             soap::info(soap::opt::Nillable, kChamada)),
    soap::result("BuscaTiposCargaResult", kRet),
    soap::op("BuscaTipoCarga", soap::type<r::RetornoBuscaTipoCarga2*>, "BuscaTipoCargaResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("buscaTipoCargaModeloIntegracao", soap::type<c::BuscaTipoCargaModeloIntegracao2*>,
             soap::info(soap::opt::Nillable, kChamada)),
    soap::result("BuscaTipoCargaResult", kRet),
    soap::op("BuscaSMPPlanoViagem", soap::type<r::RetornoBuscaSMPPlanoViagem2*>, "BuscaSMPPlanoViagemResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("buscaSMPPlanoViagem", soap::type<c::BuscaSMPPlanoViagemModeloIntegracao2*>, soap::info(soap::opt::Nillable, kChamada)),
    soap::result("BuscaSMPPlanoViagemResult", kRet),
    soap::op("AtualizaPreSMPCarregamento", soap::type<r::RetornoAtualizaPreSMPCarregamento2*>,
             "AtualizaPreSMPCarregamentoResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("preSMPModeloIntegracao", soap::type<m::PreSMPCarregamentoModeloIntegracao2*>, soap::info(soap::opt::Nillable, kModelo)),
    soap::result("AtualizaPreSMPCarregamentoResult", kRet),
    soap::op("ReprogramaSMP", soap::type<r::RetornoReprogramaSMP2*>, "ReprogramaSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("reprogramacaoModeloIntegracao", soap::type<m::ReprogramaSMPModeloIntegracao2*>,
             soap::info(soap::opt::Nillable, kModelo)),
    soap::result("ReprogramaSMPResult", kRet),
    soap::op("InserePreSMP", soap::type<nr::RetornoInserePreSMP2*>, "InserePreSMPResult", soap::opt::Optional | soap::opt::Nillable),
    soap::in("token", kInt),
    soap::in("preSMP", soap::type<p::PreSMPModeloIntegracao2*>, soap::info(soap::opt::Nillable, kPreSMP)),
    soap::result("InserePreSMPResult", soap::info(soap::opt::Nillable, kNegocioRetorno)),
};

// Interface identity shared by both copies of the contract below. Changing it changes the identity
// of both entries at once.
constexpr char kGuid[] = "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}";

}  // namespace ismp

namespace ApisulLogProd {
// Production copy's entry. It is a separate object from the one below, with the same name,
// identity and row table. Each copy can therefore pass its own address to registerApisulContract
// and still describe identical operations.
const soap::InterfaceInfo ISMP{"ISMP", ismp::kGuid, ismp::kRows};
}
namespace ApisulLog {
// Second copy. It points at the same kRows array rather than a duplicate, so any edit to the rows
// reaches both copies.
const soap::InterfaceInfo ISMP{"ISMP", ismp::kGuid, ismp::kRows};
}

// Registers the service record for the given interface first. It then registers the span's types
// in the order the caller lists them, so each contract copy decides its own type order.
void registerApisulContract(const soap::InterfaceInfo& intf, std::span<const soap::TypeInfo* const> types) {
  // The action template joins SOAP_DEFAULT_NAMESPACE and "ISMP/%operationName%" at compile time,
  // so each operation's action carries the ISMP segment. InvoiceCareServices1, by contrast, puts
  // the placeholder directly after the default namespace.
  soap::registerService({&intf, soap::ns::Default, "utf-8", SOAP_DEFAULT_NAMESPACE "ISMP/%operationName%", true});
  soap::registerTypes(types);
}

}  // namespace other

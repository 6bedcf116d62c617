// The route-planning operations and the unit's registration in the default namespace.

#include "services/other/U_RoterizacaoVisilogWS.h"

#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"

namespace other {

namespace u_roterizacaovisilogws {

// Every operation of this service returns a string and every parameter is a string, dates
// included, so one type pointer serves all rows.
constexpr const soap::TypeInfo* S = soap::type<QString>;

// An op row opens an operation and the in rows after it, up to the next op, are its parameters;
// getRotasPer takes a dateI to dateF range where getRotas takes one date.
constexpr soap::OpRow kRows[] = {
    soap::op("getRotas", S),
    soap::in("SeacAut", S), soap::in("Lote", S), soap::in("status", S), soap::in("codRota", S),
    soap::in("date", S),
    soap::op("deletePedidosLote", S),
    soap::in("SeacAut", S), soap::in("Lote", S), soap::in("Justificativa", S),
    soap::op("getRotasPer", S),
    soap::in("SeacAut", S), soap::in("Lote", S), soap::in("status", S), soap::in("codRota", S),
    soap::in("dateI", S), soap::in("dateF", S),
};

int loadCount = 0;

}  // namespace u_roterizacaovisilogws

const soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap{"VisiLog_Rotas_PRO_WSSoap",
                                                   "{9077118E-58D1-808B-0617-66BCB229FBDB}", u_roterizacaovisilogws::kRows};

void U_RoterizacaoVisilogWSInitialization() {
  // Only the first of nested initialisations registers; later calls just count.
  if (u_roterizacaovisilogws::loadCount++ != 0) return;
  soap::UnitScope scope("U_RoterizacaoVisilogWS");
  soap::registerService({&VisiLog_Rotas_PRO_WSSoap, soap::ns::Default, "utf-8",
                         SOAP_DEFAULT_NAMESPACE "%operationName%", true});
}

void U_RoterizacaoVisilogWSFinalization() {
  // Does nothing when the count is already zero, and unregisters only when the count drops back to
  // zero.
  if (u_roterizacaovisilogws::loadCount == 0 || --u_roterizacaovisilogws::loadCount != 0) return;
  soap::unregisterUnit("U_RoterizacaoVisilogWS");
}

}  // namespace other

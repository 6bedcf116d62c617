// The operations' results are plain text types of the default namespace,
// declared here; the unit registers once per load count.

#include "services/other/InvoiceCareServices1.h"

#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace other {

namespace invoicecareservices1 {
// Builds a builtin string type in the default namespace whose C++ name and XML name are both the
// given name. Each result type therefore differs only by that name.
constexpr soap::TypeInfo textType(const char* name) {
  soap::TypeInfo t{};
  t.cppName = name;
  t.typeKind = soap::TypeKind::Builtin;
  t.kind = soap::Kind::String;
  t.ns = soap::ns::Default;
  t.xmlName = name;
  return t;
}
}  // namespace invoicecareservices1

const soap::TypeInfo ObterDadosNFeResult = invoicecareservices1::textType("ObterDadosNFeResult");
const soap::TypeInfo ObterListagemNFeResult = invoicecareservices1::textType("ObterListagemNFeResult");

namespace invoicecareservices1 {

constexpr const soap::TypeInfo* S = soap::type<QString>;

constexpr soap::OpRow kRows[] = {
    soap::op("ObterDadosNFe", &ObterDadosNFeResult),
    soap::in("userName", S), soap::in("Password", S), soap::in("chaveNFe", S),
    soap::op("ObterListagemNFe", &ObterListagemNFeResult),
    soap::in("userName", S), soap::in("Password", S), soap::in("tipoNfe", soap::type<int32_t>),
    soap::in("PeriodoMesAno", S),
};

// Number of Initialization calls not yet matched by a Finalization.
int loadCount = 0;

}  // namespace invoicecareservices1

const soap::InterfaceInfo InvoiceCareServicesSoap{"InvoiceCareServicesSoap",
                                                  "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", invoicecareservices1::kRows};

void InvoiceCareServices1Initialization() {
  // Post-increment: only the call that finds zero registers anything, and later calls just raise
  // the count.
  if (invoicecareservices1::loadCount++ != 0) return;
  // Uses the same unit name that Finalization passes to unregisterUnit.
  soap::UnitScope scope("InvoiceCareServices1");
  soap::registerService({&InvoiceCareServicesSoap, soap::ns::Default, "utf-8",
                         SOAP_DEFAULT_NAMESPACE "%operationName%", true});
  soap::registerTypes({&ObterDadosNFeResult, &ObterListagemNFeResult});
}

void InvoiceCareServices1Finalization() {
  // Worked example: two Initialization calls leave the count at 2. The first Finalization drops it
  // to 1 and does nothing else. The second drops it to 0 and unregisters the unit. An extra
  // Finalization finds 0 and returns without going negative.
  if (invoicecareservices1::loadCount == 0 || --invoicecareservices1::loadCount != 0) return;
  soap::unregisterUnit("InvoiceCareServices1");
}

}  // namespace other

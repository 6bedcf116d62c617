// The one generic operation, its result an array of unqualified "fields" items,
// and the unit's registration.

#include "services/other/WS_PamCard.h"

#include "soap/InvRegistry.h"
#include "soap/RegistrationLog.h"
#include "soap/RemClassRegistry.h"

namespace other {

// The array is defined ahead of the classes; its items go out as fields elements, the same item
// name the result row gives.
SOAP_ARRAY_IMPL(responseTO, kPamCardNs, "responseTO", "fields")
SOAP_CLASS_IMPL(fieldTO, fieldTO_MEMBERS, kPamCardNs, "fieldTO")
SOAP_CLASS_IMPL(requestTO, requestTO_MEMBERS, kPamCardNs, "requestTO")

namespace ws_pamcard {

// The result of execute is named return, optional and unqualified; the result row repeats the
// unqualified flag and the fields item name so the reply's array matches responseTO, and arg0
// carries the request.
constexpr soap::OpRow kRows[] = {
    soap::op("execute", soap::type<responseTO>, "return", soap::opt::Optional | soap::opt::Unqualified),
    soap::in("arg0", soap::type<requestTO*>, soap::info(soap::opt::Unqualified)),
    soap::result("return", soap::info(soap::opt::Unqualified).items("fields")),
};

int loadCount = 0;

}  // namespace ws_pamcard

const soap::InterfaceInfo WSTransacional{"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", ws_pamcard::kRows};

void WS_PamCardInitialization() {
  if (ws_pamcard::loadCount++ != 0) return;
  soap::UnitScope scope("WS_PamCard");
  // Empty encoding and action strings, unlike the other units here.
  soap::registerService({&WSTransacional, kPamCardNs, "", "", true});
  soap::registerTypes({soap::type<responseTO>, soap::type<requestTO*>, soap::type<fieldTO*>});
}

void WS_PamCardFinalization() {
  if (ws_pamcard::loadCount == 0 || --ws_pamcard::loadCount != 0) return;
  soap::unregisterUnit("WS_PamCard");
}

}  // namespace other

#pragma once
// PamCard's key-value transaction service: one generic operation `execute`.
#include "soap/Declare.h"
#include "soap/Interface.h"

namespace other {

// The service's namespace (an address without a path); a deployment setting.
inline constexpr char kPamCardNs[] = "http://webservice.pamcard.jee.pamcard.com.br";

class fieldTO;

SOAP_ARRAY(responseTO, fieldTO*)

#define fieldTO_MEMBERS(M) \
  M(key, QString, soap::opt::Optional | soap::opt::Unqualified)       \
  M(value, QString, soap::opt::Optional | soap::opt::Unqualified)
SOAP_CLASS(fieldTO, soap::TRemotable, fieldTO_MEMBERS)

#define requestTO_MEMBERS(M) \
  M(context, QString, soap::opt::Optional | soap::opt::Unqualified)     \
  M(fields, responseTO, soap::opt::Optional | soap::opt::Unbounded | soap::opt::Nillable | soap::opt::Unqualified)
SOAP_CLASS(requestTO, soap::TRemotable, requestTO_MEMBERS)

extern const soap::InterfaceInfo WSTransacional;

void WS_PamCardInitialization();
void WS_PamCardFinalization();

}  // namespace other

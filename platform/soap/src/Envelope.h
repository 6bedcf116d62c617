#pragma once
// The SOAP envelope around an answer: the header entries it says must be
// understood, and a fault's code, reason and detail, in SOAP 1.1 and 1.2.
#include <string_view>

#include "platform/soap/src/XmlReader.h"

namespace soap {
namespace wire __attribute__((visibility("hidden"))) {

// Whether the current start element is a Fault of the envelope `envNs`.
bool isFault(const xml::Reader& r, std::string_view envNs);

// At a Fault: refuses the answer with the fault's code, reason and detail.
[[noreturn]] void refuseFault(xml::Reader& r, std::string_view envNs);

// At a Header: reads past it, refusing an entry meant for this node that
// must be understood (no header entry is understood here).
void checkHeader(xml::Reader& r, std::string_view envNs);

}  // namespace wire
}  // namespace soap

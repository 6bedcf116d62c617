#pragma once
// ICargas, the load interface of the transport-management service: its 101
// operations in declaration order, each answering with a result envelope of
// ZOZ.WebService. Nothing in the library calls it; WSCargas registers it.
#include "soap/Interface.h"

namespace transport {

extern const soap::InterfaceInfo ICargas;

}  // namespace transport

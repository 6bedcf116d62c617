#pragma once
// Units of the transport-management client, in link order, for the plug-in's
// load table.
#include <vector>

#include "base/Unit.h"

const std::vector<base::UnitEntry>& TransportServiceUnits();

#pragma once
// Units of the other service clients and the column-to-JSON tables, in link
// order, for the plug-in's load table.
#include <vector>

#include "base/Unit.h"

const std::vector<base::UnitEntry>& OtherServiceUnits();

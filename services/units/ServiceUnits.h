#pragma once
// The service units of the library (SOAP contracts and the column-to-JSON
// tables) in the library's load order. The plug-in's unit table and the test
// fixtures both take them from here, so there is one order.
#include <vector>

#include "base/Unit.h"

const std::vector<base::UnitEntry>& ServiceUnits();

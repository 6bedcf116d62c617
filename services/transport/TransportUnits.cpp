/*
 * Lists the transport units with their load hooks; WSCargas is the only entry.
 */
#include "TransportUnits.h"

#include "WSCargas.h"

const std::vector<base::UnitEntry>& TransportServiceUnits() {
  static const std::vector<base::UnitEntry> units = {
      {transport::kWSCargasUnit, &transport::WSCargasInitialization, &transport::WSCargasFinalization},
  };
  return units;
}

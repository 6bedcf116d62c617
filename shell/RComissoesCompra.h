#pragma once
// The library itself: its table of units in link order, its start-up block
// and the bodies of the three exports.

#include "base/Unit.h"

#include <vector>

namespace biblioteca {

// Every unit's load and unload step in link order: platform units, the
// service registrations, then the library's own units.
const std::vector<base::UnitEntry>& Units();

// Runs every initialisation in order, then IniciaBiblioteca. Once per load.
void Load();
// Runs every finalisation in reverse. Never throws.
void Unload();

// Start-up block: units loader, load-time dialogs, data module, date format.
void IniciaBiblioteca();

void DBSync(void* handle);
void Ex_F_RComissoesCompra(bool modal);
void LibExit();

}  // namespace biblioteca

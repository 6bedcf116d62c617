// Finalisations run in the reverse order of the initialisations, each once.

#include "ui/UnitsLoader.h"

#include <stdexcept>

namespace ui {

UnitsLoader& UnitsLoader::Instance() {
  static UnitsLoader* loader = new UnitsLoader;
  return *loader;
}

void UnitsLoader::AddUnit(Step initialization, Step finalization) {
  units_.emplace_back(std::move(initialization), std::move(finalization));
}

void UnitsLoader::Initialize() {
  auto units = std::move(units_);
  units_.clear();
  for (auto& [init, fin] : units) {
    if (fin) finalizations_.push_back(std::move(fin));
    if (init) init();
  }
}

void UnitsLoader::Finalize() {
  auto fins = std::move(finalizations_);
  finalizations_.clear();
  for (auto it = fins.rbegin(); it != fins.rend(); ++it) (*it)();
}

void UnitsLoader::CheckFinalized() const {
  if (!finalizations_.empty()) throw std::logic_error("Need call dxFinalize before free library!");
}

void dxInitialize() { UnitsLoader::Instance().Initialize(); }
void dxFinalize() { UnitsLoader::Instance().Finalize(); }

}  // namespace ui

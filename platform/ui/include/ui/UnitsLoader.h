#pragma once
// The widget pack's units loader: pack units register an initialisation and
// a finalisation; the library runs the initialisations at start-up and must
// run the finalisations (dxFinalize) before it is unloaded.

#include <functional>
#include <utility>
#include <vector>

#include "ui/Export.h"

namespace ui {

class UI_API UnitsLoader {
 public:
  using Step = std::function<void()>;
  static UnitsLoader& Instance();

  void AddUnit(Step initialization, Step finalization);
  // Runs the pending initialisations in order and clears them; their
  // finalisations become pending.
  void Initialize();
  // Runs the pending finalisations, last registered first, and clears them.
  void Finalize();
  bool FinalizationPending() const { return !finalizations_.empty(); }
  // The pack's unload check: raises "Need call dxFinalize before free library!"
  // while finalisations are pending.
  void CheckFinalized() const;

 private:
  UnitsLoader() = default;
  std::vector<std::pair<Step, Step>> units_;
  std::vector<Step> finalizations_;
};

UI_API void dxInitialize();
UI_API void dxFinalize();

}  // namespace ui

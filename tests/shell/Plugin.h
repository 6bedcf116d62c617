#pragma once
// The real plug-in, loaded the way the host loads it: through the host's own
// loader, from the path the build gives.

#include "host/PluginLibrary.h"

#include <string>

class Plugin : public PluginLibrary {
 public:
  static std::string Path();
  static bool IsMapped();  // the file is in the process now

  void Load();  // dlopen and resolve the three exports, unless loaded already
};

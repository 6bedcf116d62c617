// dlopen and dlsym of the built plug-in, the way the host does it.

#include "tests/shell/Plugin.h"

#include <dlfcn.h>

std::string Plugin::Path() { return PLUGIN_PATH; }

bool Plugin::IsMapped() {
  void* h = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (!h) return false;
  dlclose(h);
  return true;
}

void Plugin::Load() {
  if (!Loaded()) PluginLibrary::Load(QString::fromStdString(Path()));
}

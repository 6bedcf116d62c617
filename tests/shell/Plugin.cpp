// dlopen and dlsym of the built plug-in, the way the host does it.

#include "tests/shell/Plugin.h"

#include <dlfcn.h>

#include <stdexcept>

std::string Plugin::Path() { return PLUGIN_PATH; }

bool Plugin::IsMapped() {
  void* h = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
  if (!h) return false;
  dlclose(h);
  return true;
}

void Plugin::Load() {
  if (handle_) return;
  handle_ = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw std::runtime_error(dlerror());
  dbsync_ = reinterpret_cast<DBSyncFn>(dlsym(handle_, "DBSync"));
  ex_ = reinterpret_cast<Ex_F_RComissoesCompraFn>(dlsym(handle_, "Ex_F_RComissoesCompra"));
  libexit_ = reinterpret_cast<LibExitFn>(dlsym(handle_, "LibExit"));
  if (!dbsync_ || !ex_ || !libexit_) throw std::runtime_error("plug-in lacks an export");
}

void Plugin::Unload() {
  if (!handle_) return;
  dlclose(handle_);
  handle_ = nullptr;
  dbsync_ = nullptr;
  ex_ = nullptr;
  libexit_ = nullptr;
}

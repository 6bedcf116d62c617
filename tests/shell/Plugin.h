#pragma once
// The real plug-in, loaded the way the host loads it.

#include "plugin/Exports.h"

#include <string>

class Plugin {
 public:
  Plugin() = default;
  ~Plugin() { Unload(); }
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  static std::string Path();
  static bool IsMapped();  // the file is in the process now

  void Load();    // dlopen and resolve the three exports
  void Unload();  // dlclose (no LibExit)
  bool Loaded() const { return handle_ != nullptr; }

  void DBSync(void* handle) { dbsync_(nullptr, handle, nullptr); }
  void Ex_F_RComissoesCompra(unsigned char modal) { ex_(nullptr, modal); }
  void LibExit() { libexit_(); }

 private:
  void* handle_ = nullptr;
  DBSyncFn dbsync_ = nullptr;
  Ex_F_RComissoesCompraFn ex_ = nullptr;
  LibExitFn libexit_ = nullptr;
};

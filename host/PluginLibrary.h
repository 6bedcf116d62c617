#pragma once
// The plug-in as the host holds it: dlopen on the UI thread, the three exports.

#include <QString>

class PluginLibrary {
 public:
  ~PluginLibrary();
  // Raises std::runtime_error with the loader's message (missing file, missing export).
  void Load(const QString& path);
  void Unload();  // dlclose; LibExit is the caller's step
  bool Loaded() const { return handle_ != nullptr; }
  QString Path() const { return path_; }

  // A failure inside an export reaches the caller as a std::runtime_error of
  // the host's with the plug-in's message, never as the plug-in's own object.
  void DBSync(void* handle);
  void Ex_F_RComissoesCompra(bool modal);
  void LibExit();

 private:
  void* handle_ = nullptr;
  QString path_;
  void (*dbsync_)(void*, void*, void*) = nullptr;
  void (*ex_)(void*, unsigned char) = nullptr;
  void (*libexit_)() = nullptr;
};

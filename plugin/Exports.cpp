// The plug-in's entry: load and unload of the library, and its three exports.
// The version script keeps these three names and nothing else visible.

#include "shell/RComissoesCompra.h"

#include "ui/Application.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

bool g_loaded = false;
bool g_exiting = false;  // the process is ending with the library still mapped

void processExiting() { g_exiting = true; }

__attribute__((constructor)) void libraryLoad() {
  // At exit() the exit handlers run before any library destructor, and they
  // free the statics the unload reads (the list of units, the registries);
  // at dlclose they run after it. This one, the library's, says which it is.
  g_exiting = false;
  std::atexit(processExiting);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // The library's forms need the host's QApplication; without it nothing is set up.
    std::fprintf(stderr, "RComissoesCompra: loaded into a process without a QApplication; the library is inactive\n");
    return;
  }
  g_loaded = true;
  try {
    biblioteca::Load();
  } catch (...) {
    ui::Application::Instance().HandleException(nullptr, std::current_exception());
  }
}

// A process that ends without dlclose gets nothing back from the unit
// finalisations, which would read what its exit handlers have freed.
__attribute__((destructor)) void libraryUnload() {
  if (g_loaded && !g_exiting) biblioteca::Unload();
}

void requireLoaded() {
  if (!g_loaded) throw std::runtime_error("RComissoesCompra was loaded without a QApplication and is inactive");
}

}  // namespace

extern "C" {

// 1: ignored; 2: the host's open database handle; 3: ignored.
__attribute__((visibility("default"))) void DBSync(void* /*ignored1*/, void* handle, void* /*ignored3*/) {
  requireLoaded();
  biblioteca::DBSync(handle);
}

// 1: ignored; 2: modal flag, 0 = modeless.
__attribute__((visibility("default"))) void Ex_F_RComissoesCompra(void* /*ignored1*/, unsigned char modal) {
  requireLoaded();
  biblioteca::Ex_F_RComissoesCompra(modal != 0);
}

__attribute__((visibility("default"))) void LibExit() {
  if (g_loaded) biblioteca::LibExit();
}

}  // extern "C"

// A host that loads the real plug-in and leaves the way a host may: with or
// without LibExit, with or without dlclose before the process exits.
// Arguments: "libexit" or "no-libexit", then "dlclose" or "no-dlclose".

#include "tests/shell/HostSide.h"
#include "tests/shell/Plugin.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s libexit|no-libexit dlclose|no-dlclose\n", argv[0]);
    return 2;
  }
  const bool libExit = std::strcmp(argv[1], "libexit") == 0;
  const bool close = std::strcmp(argv[2], "dlclose") == 0;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Static: the host's connection outlives main, as a host's globals do.
  static HostSide* host = new HostSide;
  host->WriteRows({{"*BDE*LANGUAGE", "2", 1}});
  static Plugin* plugin = new Plugin;
  plugin->Load();
  plugin->DBSync(host->Handle());
  if (libExit) plugin->LibExit();
  if (close) plugin->Unload();
  std::puts("leaving");
  std::fflush(stdout);
  std::exit(0);
}

// Loads, syncs and unloads the plug-in repeatedly. Under valgrind it compares
// the leak counts after a warm-up cycle with those after the rest: a cycle
// must not leave memory behind. Without valgrind it only runs the cycles.

#include "HostSide.h"
#include "Plugin.h"

#include <QApplication>
#include <QDir>
#include <QThreadPool>

#include <valgrind/memcheck.h>

#include <cstdio>

namespace {

void cycle(HostSide& host, int i) {
  Plugin plugin;
  host.WriteRows({{"*BDE*LANGUAGE", QString::number(1 + i % 3), 1}});
  plugin.Load();
  plugin.DBSync(host.Handle());
  plugin.LibExit();
  plugin.Unload();
  host.ClearTrace();
  if (Plugin::IsMapped()) throw std::runtime_error("the plug-in stayed mapped after dlclose");
}

struct Counts {
  unsigned long leaked = 0, dubious = 0, reachable = 0, suppressed = 0;
  unsigned long threads = 0;
};

Counts measure() {
  Counts c;
  c.threads = static_cast<unsigned long>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
  VALGRIND_DO_LEAK_CHECK;
  VALGRIND_COUNT_LEAKS(c.leaked, c.dubious, c.reachable, c.suppressed);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Qt paints with pool threads; keep them, and do not count the state of
  // threads started during the measured cycles as the library's.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 5;
  try {
    HostSide host;
    cycle(host, 0);  // first use fills Qt's and the engine's process-wide caches
    const Counts before = measure();
    for (int i = 1; i <= cycles; ++i) cycle(host, i);
    const Counts after = measure();
    std::printf("%d cycles; lost %lu -> %lu, possibly lost %lu -> %lu, reachable %lu -> %lu bytes; threads %lu -> %lu\n",
                cycles, before.leaked, after.leaked, before.dubious, after.dubious, before.reachable, after.reachable,
                before.threads, after.threads);
    // Nothing may be lost. Held memory may move a little per cycle (the
    // loader's, Qt's painting threads, registries of the shared platform
    // libraries) but far less than one form or data module left behind.
    const unsigned long n = static_cast<unsigned long>(cycles);
    const unsigned long newThreads = after.threads > before.threads ? after.threads - before.threads : 0;
    const bool grows = after.reachable > before.reachable + 2048ul * n + 8192ul * newThreads ||
                       after.dubious > before.dubious + 1024ul * n + 512ul * newThreads;
    if (RUNNING_ON_VALGRIND && (after.leaked > before.leaked || grows)) {
      std::printf("FAILED: load and unload leak memory\n");
      return 1;
    }
  } catch (const std::exception& e) {
    std::printf("FAILED: %s\n", e.what());
    return 1;
  }
  return 0;
}

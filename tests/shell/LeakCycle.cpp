// Loads, syncs and unloads the plug-in repeatedly and checks that the cycles
// leave no memory behind. It takes the counts after a warm-up round and after
// each of two windows of cycles: under valgrind its leak counts, in a
// sanitizer build LeakSanitizer's leaks and the allocator's bytes still held.
// Without either it only runs the cycles.

#include "tests/shell/HostSide.h"
#include "tests/shell/Plugin.h"

#include <QApplication>
#include <QDir>
#include <QThreadPool>

#include <valgrind/memcheck.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define LEAK_CHECK_SANITIZER 1
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The languages the translated forms carry.
constexpr int kLanguages = 3;

void cycle(HostSide& host, int i) {
  Plugin plugin;
  host.WriteRows({{"*BDE*LANGUAGE", QString::number(1 + i % kLanguages), 1}});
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
#ifdef LEAK_CHECK_SANITIZER
  // Prints a report of whatever is unreachable now (outside libraries'
  // known leaks are suppressed: lsan.supp).
  c.leaked = __lsan_do_recoverable_leak_check() ? 1 : 0;
  c.reachable = static_cast<unsigned long>(__sanitizer_get_current_allocated_bytes());
#else
  VALGRIND_DO_LEAK_CHECK;
  VALGRIND_COUNT_LEAKS(c.leaked, c.dubious, c.reachable, c.suppressed);
#endif
  return c;
}

bool measuring() {
#ifdef LEAK_CHECK_SANITIZER
  return true;
#else
  return RUNNING_ON_VALGRIND;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Qt paints with pool threads, and each new one holds a few kilobytes of
  // its own: keep one pool thread for the whole run, so that what the cycles
  // leave behind is not hidden among threads started during them.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 5;
  // Two windows of whole rounds of the languages, half the cycles each.
  const int window = std::max(1, (cycles + 2 * kLanguages - 1) / (2 * kLanguages)) * kLanguages;
  try {
    HostSide host;
    // The first round fills Qt's and the engine's process-wide caches, once
    // in each language: what a language leaves in them (the short date
    // format, captions) is replaced by the next cycle, not added to. Every
    // count is taken after a cycle in the same language, so that they hold
    // the same.
    int i = 0;
    const auto run = [&](int n) {
      for (const int end = i + n; i < end; ++i) cycle(host, i);
    };
    run(kLanguages);
    const Counts first = measure();
    run(window);
    const Counts middle = measure();
    run(window);
    const Counts last = measure();
    std::printf("%d cycles a window; lost %lu -> %lu -> %lu, possibly lost %lu -> %lu -> %lu, "
                "reachable %lu -> %lu -> %lu bytes; threads %lu -> %lu -> %lu\n",
                window, first.leaked, middle.leaked, last.leaked, first.dubious, middle.dubious, last.dubious,
                first.reachable, middle.reachable, last.reachable, first.threads, middle.threads, last.threads);
    // Nothing may be lost. Held memory may move a little from one count to
    // the next (a cache that fills late, a block of the loader's) but a leak
    // grows with the cycles, in both windows alike: under valgrind 12 cycles
    // leaving 50 bytes each fail. The sanitizers' allocator counts about a
    // kilobyte more per cycle that valgrind on the same cycles does not see,
    // so there the allowance grows with the cycles.
#ifdef LEAK_CHECK_SANITIZER
    const unsigned long allowance = 8192ul + 2048ul * static_cast<unsigned long>(window);
#else
    const unsigned long allowance = 512ul;
#endif
    const auto grows = [&](const Counts& before, const Counts& after) {
      const unsigned long newThreads = after.threads > before.threads ? after.threads - before.threads : 0;
      return after.reachable > before.reachable + allowance + 8192ul * newThreads ||
             after.dubious > before.dubious + 2048ul + 512ul * newThreads;
    };
    if (measuring() && (last.leaked > first.leaked || (grows(first, middle) && grows(middle, last)))) {
      std::printf("FAILED: load and unload leak memory\n");
      return 1;
    }
  } catch (const std::exception& e) {
    std::printf("FAILED: %s\n", e.what());
    return 1;
  }
  return 0;
}

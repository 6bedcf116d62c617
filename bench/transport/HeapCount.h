#pragma once
// The heap held by the objects a program makes with new, and its peak:
// HeapCount.cpp replaces operator new and delete for the program it is part
// of. Qt's text buffers come from malloc and are not counted.
#include <atomic>
#include <cstddef>

namespace heapcount {

extern std::atomic<std::size_t> now, peak;

// The most heap held at once while `f` runs, above what was held before it.
template <class F> std::size_t peakOf(F&& f) {
  const std::size_t base = now;
  peak = base;
  f();
  return peak - base;
}

}  // namespace heapcount

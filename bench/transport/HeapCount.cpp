// The counting operator new and delete of the transport benchmarks (see HeapCount.h).
#include "bench/transport/HeapCount.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace heapcount {
std::atomic<std::size_t> now{0}, peak{0};
}  // namespace heapcount

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t held = heapcount::now += malloc_usable_size(p);
  for (std::size_t top = heapcount::peak; held > top && !heapcount::peak.compare_exchange_weak(top, held);) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  heapcount::now -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

// Replaces the global operator new and delete of this test binary with ones that count live blocks.

#include "tests/icargas/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Net count of blocks handed out and not yet freed; it is atomic so allocations on other threads
// keep it exact.
std::atomic<std::ptrdiff_t> live{0};

void* allocate(std::size_t n) {
  // A zero-size request gets a one-byte block, so it is never mistaken for a failed malloc and
  // thrown as bad_alloc.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  ++live;
  return p;
}
// A null pointer leaves the count alone, as deleting null must do nothing.
void release(void* p) noexcept {
  if (!p) return;
  --live;
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// The nothrow forms turn a failure into nullptr instead of letting bad_alloc escape.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace icargas_test {
std::ptrdiff_t liveAllocations() { return live.load(); }
}  // namespace icargas_test

// The row store's piece allocator: freed 2 MB pieces wait for the next
// result instead of going back to the system, whose fresh pages cost more.

#include "platform/db/src/RowStorePieces.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace db::pieces {

namespace {

// Freed 2 MB pieces wait here for the next result: fresh pages cost more
// than anything done with a row (a page fault and the clearing of 2 MB, and
// on a virtual machine the host's as well), and a report runs its
// statements again. As many are kept as were ever in use at once (64 MB at
// least), so a result as large as the largest so far maps no new page.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepPieces = false;  // the sanitizer sees every piece freed and every late use of one
#else
constexpr bool kKeepPieces = true;
#endif
constexpr size_t kKeptAtLeast = 32;

class Pieces {
 public:
  constexpr Pieces() = default;
  // Runs after every store made once the library was loaded is gone, or at
  // its unload; a store that outlives it frees its pieces itself.
  ~Pieces() {
    std::lock_guard g(lock_);
    for (void* p : kept_) std::free(p);
    kept_.clear();
    gone_ = true;
  }
  // A kept piece, or null; either way one more is in use.
  void* Take() {
    std::lock_guard g(lock_);
    peak_ = std::max(peak_, ++inUse_);
    if (gone_ || kept_.empty()) return nullptr;
    void* p = kept_.back();
    kept_.pop_back();
    return p;
  }
  // False when p is to go back to the system.
  bool Give(void* p) {
    std::lock_guard g(lock_);
    if (inUse_) --inUse_;
    if (!kKeepPieces || gone_ || kept_.size() >= std::max(peak_, kKeptAtLeast)) return false;
    kept_.push_back(p);
    return true;
  }

 private:
  std::mutex lock_;
  std::vector<void*> kept_;
  size_t inUse_ = 0, peak_ = 0;
  bool gone_ = false;
};

constinit Pieces g_pieces;

}  // namespace

// Large results live in 2 MB pieces backed by huge pages where the system
// offers them: page faults and page clearing, not copying, dominate the cost.
void* allocate(size_t bytes) {
  void* p = nullptr;
  if (bytes == kHuge && (p = g_pieces.Take())) return p;
  if (bytes >= kHuge && bytes % kHuge == 0) {
    p = std::aligned_alloc(kHuge, bytes);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
#endif
  } else {
    p = std::malloc(bytes);
  }
  if (!p) throw std::bad_alloc();
  return p;
}

void release(void* p, size_t bytes) {
  if (bytes != kHuge || !g_pieces.Give(p)) std::free(p);
}

}  // namespace db::pieces

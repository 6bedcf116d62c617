// The row store's piece allocator: freed 2 MB pieces wait for the next
// result instead of going back to the system, whose fresh pages cost more.

#include "platform/db/src/RowStorePieces.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace db::pieces {

namespace {

// Freed 2 MB pieces wait here for the next result, up to 64 MB: fresh pages
// cost more than anything done with a row (a page fault, and on a virtual
// machine the host's as well), and a report runs its statements again.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kKeptPieces = 0;  // the sanitizer sees every piece freed and every late use of one
#else
constexpr size_t kKeptPieces = 32;
#endif

class Pieces {
 public:
  static constexpr size_t kKept = kKeptPieces;
  constexpr Pieces() = default;
  // Runs after every store made once the library was loaded is gone, or at
  // its unload; a store that outlives it frees its pieces itself.
  ~Pieces() {
    std::lock_guard g(lock_);
    for (void* p : kept_) std::free(p);
    kept_.clear();
    gone_ = true;
  }
  void* Take() {
    std::lock_guard g(lock_);
    if (gone_ || kept_.empty()) return nullptr;
    void* p = kept_.back();
    kept_.pop_back();
    return p;
  }
  bool Give(void* p) {
    std::lock_guard g(lock_);
    if (gone_ || kept_.size() >= kKept) return false;
    kept_.push_back(p);
    return true;
  }

 private:
  std::mutex lock_;
  std::vector<void*> kept_;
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

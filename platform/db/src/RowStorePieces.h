#pragma once
// The memory a row store's blocks and chunks live in: 2 MB pieces on huge
// pages where the system offers them, freed ones kept for the next result.

#include <cstddef>

namespace db::pieces {

constexpr size_t kHuge = size_t(2) << 20;

// bytes of memory; a whole number of 2 MB pieces comes aligned, on huge pages.
void* allocate(size_t bytes);
// Memory from allocate, of the size asked for.
void release(void* p, size_t bytes);
// bytes rounded up to whole 2 MB pieces.
inline size_t roundHuge(size_t bytes) { return (bytes + kHuge - 1) / kHuge * kHuge; }

}  // namespace db::pieces

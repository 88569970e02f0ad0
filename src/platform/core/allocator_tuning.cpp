#include "platform/core/allocator_tuning.h"

#include <malloc.h>

namespace engine {

namespace {
// glibc's own starting threshold, which it otherwise raises after each big free, so that from
// then on buffers that size stay in the heap when freed.
constexpr int kMapOwnAbove = 128 * 1024;
constexpr int kHeaps = 2;
}  // namespace

void TuneAllocatorForFootprint() {
  mallopt(M_MMAP_THRESHOLD, kMapOwnAbove);
  mallopt(M_ARENA_MAX, kHeaps);
}

}  // namespace engine

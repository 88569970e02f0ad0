#include "platform/core/allocator_tuning.h"

#include <malloc.h>

namespace engine {

// These are glibc's allocator's settings; another C library's allocator is left as it is.
#ifdef __GLIBC__
namespace {
// glibc's own starting threshold, which it otherwise raises after each big free, so that from
// then on buffers that size stay in the heap when freed.
constexpr int kMapOwnAbove = 128 * 1024;
// With two, the start's threads (the install check, the worker pool, the GL driver's) waited on
// each other's allocations and its first frame came 15-30 ms later; each heap more keeps a
// little more of what was freed (the peak rose ~2 MB from two to eight).
constexpr int kHeaps = 8;
// What a new heap starts with, and the main heap grows by, beyond what is asked; and what a
// heap keeps when it shrinks. Readied pages never touched take no memory, but kept through
// the run the step would (the peak rose 10 MB; 1.6 MB with the step ending at the first frame).
constexpr int kStartStep = 16 * 1024 * 1024;
// glibc's own.
constexpr int kRunStep = 128 * 1024;
}  // namespace

void TuneAllocatorForFootprint() {
  mallopt(M_MMAP_THRESHOLD, kMapOwnAbove);
  mallopt(M_ARENA_MAX, kHeaps);
  mallopt(M_TOP_PAD, kStartStep);
}

void SettleAllocator() {
  mallopt(M_TOP_PAD, kRunStep);
}
#else
void TuneAllocatorForFootprint() {}
void SettleAllocator() {}
#endif

}  // namespace engine

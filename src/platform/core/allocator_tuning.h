#pragma once

namespace engine {

// Has the C library's allocator give memory back to the system as the game lets it go, for a
// smaller resident set: big buffers (painted textures, whose CPU copies go once uploaded, a
// scene's parse) are mapped and unmapped on their own instead of staying in the heap, and the
// threads share a few heaps rather than one each (a thread's own heap keeps what it freed).
// Call it first thing in main, before any other thread starts.
void TuneAllocatorForFootprint();

}  // namespace engine

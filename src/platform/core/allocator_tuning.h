#pragma once

namespace engine {

// Has the C library's allocator give memory back to the system as the game lets it go, for a
// smaller resident set: big buffers (painted textures, whose CPU copies go once uploaded, a
// scene's parse) are mapped and unmapped on their own instead of staying in the heap, and the
// threads share a few heaps rather than one each (a thread's own heap keeps what it freed).
// Until SettleAllocator, heaps are also readied in large steps (see there).
// Call it first thing in main, before any other thread starts.
void TuneAllocatorForFootprint();

// Ends the start's large steps: from here heaps are readied by the page again and give back all
// but a little of what they free at their top. Readying a heap is a call that holds the whole
// address space, and the install check's and the worker pool's heaps, readied a page at a time,
// made ~1,700 of them while the GL driver was being mapped beside them, holding the window
// back. Call it once the first frame is out.
void SettleAllocator();

}  // namespace engine

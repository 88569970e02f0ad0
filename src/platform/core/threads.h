#pragma once

#include <functional>

namespace engine {

// Whether this build starts threads of its own. The web build has none: a page's thread needs
// SharedArrayBuffer, which a browser grants only with response headers a static host does not
// send. What would start one asks here and does its work on the calling thread instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Runs `aside` on a thread of its own while `here` runs on this one, and returns once both
// have; without threads, `aside` and then `here`. What `here` throws passes on once `aside` has
// returned; `aside` must not throw.
void Alongside(const std::function<void()>& aside, const std::function<void()>& here);

}  // namespace engine

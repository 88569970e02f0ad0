#pragma once

#include <functional>

namespace engine {

// Hands the page's frames to `frame`: called once per browser frame callback, at the browser's
// own rate, until it returns false. Never returns: the program's start leaves its stack for
// good here, as the browser runs the page from its own loop, so what the frames use must live
// on the heap.
[[noreturn]] void RunBrowserFrames(std::function<bool()> frame);

}  // namespace engine

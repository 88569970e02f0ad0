#include "platform/web/browser_frames.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

namespace {

void Frame(void* frame) {
  if (!(*static_cast<std::function<bool()>*>(frame))()) emscripten_cancel_main_loop();
}

}  // namespace

void RunBrowserFrames(std::function<bool()> frame) {
  // Lives as long as the page: the browser calls it after this has unwound.
  auto* kept = new std::function<bool()>(std::move(frame));
  // 0: the browser's frame rate; true: unwinds the stack now instead of returning.
  emscripten_set_main_loop_arg(Frame, kept, 0, true);
  std::abort();  // not reached: the call above unwinds
}

}  // namespace engine

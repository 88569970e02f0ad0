#pragma once

namespace engine {

// The size of the drawing surface in pixels; the window keeps it current. Headless runs keep
// the size they were given.
struct Screen {
  int width = 540;
  int height = 960;
  bool fullScreen = false;
};

}  // namespace engine

#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// Window benchmarks need an X display: without one they run themselves again inside a fresh
// virtual display (Mesa's llvmpipe), so their figures are software-rendered ones.
inline int RelaunchUnderXvfb(int argc, char** argv) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                             const_cast<char*>("-s"),
                             const_cast<char*>("-screen 0 1024x1024x24 -nolisten tcp")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  execvp("xvfb-run", args.data());
  std::perror("this benchmark needs a display or xvfb-run (Debian packages xvfb, xauth)");
  return 1;
}

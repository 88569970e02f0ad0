// Paints the program's icon at each size asked for, as DIR/NxN/apps/rimshot.png: the layout
// of an icon theme's folder, so the build installs DIR as it is into share/icons/hicolor.
//
//   make_icon DIR SIZE...
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "packaging/icon_painter.h"
#include "platform/render/png_file.h"

namespace {

constexpr int kMinSize = 16;
constexpr int kMaxSize = 1024;

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_icon: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: make_icon DIR SIZE...");
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < kMinSize ||
        size > kMaxSize)
      return Fail("a size is a whole number of pixels from " + std::to_string(kMinSize) + " to " +
                  std::to_string(kMaxSize) + ", got \"" + std::string(text) + "\"");
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    if (!engine::WriteRgbaPng(std::string(argv[1]) + "/" + name + "/apps/rimshot.png", {size, size},
                              packaging::PaintIcon(size)))
      return 1;
  }
  return 0;
}

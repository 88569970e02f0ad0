#pragma once

#include <future>

struct ImGuiContext;

namespace engine {

// Dear ImGui for the window's GL context: the context, the overlay fonts (see OverlayFonts)
// and the OpenGL3 backend on GLSL ES 3.00. Needs the GL context current; lives inside it. The
// fonts' atlas is rasterised on the worker pool from the start, while the game loads; the
// first frame waits for it (AwaitFonts) and the CPU copy is dropped once it is uploaded.
class ImGuiSession {
 public:
  ImGuiSession();
  ImGuiSession(const ImGuiSession&) = delete;
  ImGuiSession& operator=(const ImGuiSession&) = delete;
  ~ImGuiSession();

  // Before the first ImGui frame: the atlas is ready, built here if the pool never got to it.
  void AwaitFonts();

  static constexpr const char* kBoldFontFile =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

 private:
  ImGuiContext* context_ = nullptr;
  std::shared_future<void> fonts_;
};

}  // namespace engine

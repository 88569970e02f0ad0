#pragma once

struct ImGuiContext;

namespace engine {

// Dear ImGui for the window's GL context: the context, the overlay fonts (see OverlayFonts)
// and the OpenGL3 backend on GLSL ES 3.00. Needs the GL context current; lives inside it.
class ImGuiSession {
 public:
  ImGuiSession();
  ImGuiSession(const ImGuiSession&) = delete;
  ImGuiSession& operator=(const ImGuiSession&) = delete;
  ~ImGuiSession();

  static constexpr const char* kBoldFontFile =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

 private:
  ImGuiContext* context_ = nullptr;
};

}  // namespace engine

#include "platform/render/imgui_session.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/core/worker_pool.h"
#include "platform/render/overlay.h"

// The prebuilt backend resolves GL through its own loader; this re-points it (see below). A
// backend built for GLES proper (the web build's) has no loader, and the name stays unset.
extern "C" int imgl3wInit2(void (*(*lookup)(const char*))()) __attribute__((weak));

namespace engine {

namespace {

void (*LookUp(const char* name))() {
  return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress(name));
}

void AddFont(ImGuiIO& io, const char* file, float size) {
  ImFontConfig config;
  // Glyphs this large gain nothing visible from horizontal oversampling, which doubled the
  // atlas (4 MB of texture, and its time to rasterise at start).
  config.OversampleH = 1;
  if (std::filesystem::exists(file)) {
    io.Fonts->AddFontFromFileTTF(file, size, &config);
    return;
  }
  Log::Error(std::string("Font ") + file +
             " is missing (install fonts-dejavu-core); using the built-in font");
  config.SizePixels = size;
  io.Fonts->AddFontDefault(&config);
}

}  // namespace

ImGuiSession::ImGuiSession() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  AddFont(io, kBoldFontFile, OverlayFonts::kBoldSize);
  AddFont(io, kRegularFontFile, OverlayFonts::kRegularSize);
  // Debian's libimgui is built for desktop GL, so GLES needs the shader version spelled out.
  if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
    ImGui::DestroyContext(context_);
    throw std::runtime_error("Dear ImGui's OpenGL backend did not start");
  }
  // Its loader looks GL up through libGL's GLX entry point; SDL knows how the context was
  // really made (GLX or EGL), so let it answer instead.
  if (imgl3wInit2) imgl3wInit2(LookUp);
  // Nothing else touches ImGui until the first frame, which waits for this.
  auto built = std::make_shared<std::promise<void>>();
  fonts_ = built->get_future().share();
  WorkerPool::Shared().Post([atlas = io.Fonts, built] {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    built->set_value();
  });
}

void ImGuiSession::AwaitFonts() {
  if (!fonts_.valid()) return;
  // A pool that ended before it began leaves a broken promise: the atlas is built below.
  fonts_.wait();
  fonts_ = {};
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

ImGuiSession::~ImGuiSession() {
  // The atlas may still be being built on the pool.
  if (fonts_.valid()) fonts_.wait();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

}  // namespace engine

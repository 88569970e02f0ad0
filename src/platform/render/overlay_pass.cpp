#include "platform/render/overlay_pass.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>

#include "platform/render/gl.h"
#include "platform/render/overlay.h"

namespace engine {

void OverlayPass::Add(Overlay& overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end())
    overlays_.push_back(&overlay);
}

void OverlayPass::Remove(Overlay& overlay) {
  std::erase(overlays_, &overlay);
}

int OverlayPass::Draw(const glm::ivec2& windowSize, float deltaSeconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(windowSize.x), static_cast<float>(windowSize.y));
  io.DeltaTime = std::max(deltaSeconds, 1e-4f);
  ImGui_ImplOpenGL3_NewFrame();
  // The backend has the fonts' texture from the first frame on; the atlas's pixels are only
  // memory from then.
  if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
  ImGui::NewFrame();
  // A copy: an overlay may register or drop others while it draws. Equal orders keep the
  // order they registered in.
  std::vector<Overlay*> ordered = overlays_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const Overlay* a, const Overlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const glm::vec2 size(windowSize);
  for (Overlay* overlay : ordered)
    if (std::find(overlays_.begin(), overlays_.end(), overlay) != overlays_.end())
      overlay->DrawOverlay(list, size);
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  int calls = 0;
  for (int i = 0; i < data->CmdListsCount; ++i)
    for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer)
      if (!cmd.UserCallback && cmd.ElemCount > 0) ++calls;
  ImGui_ImplOpenGL3_RenderDrawData(data);
  // The desktop-built backend probes state GLES does not have (polygon mode, primitive
  // restart); clear the errors it leaves so they are not blamed on the next pass.
  while (glGetError() != GL_NO_ERROR) {
  }
  return calls;
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>

#include "platform/core/system.h"
#include "platform/render/overlay.h"

namespace engine {

class Engine;
class Pointer;
class MobileAds;
class ConsentInformation;

// What the stand-in SDKs put over the game in a window: a full-screen ad ("Advertisement", its
// countdown, then a close button), the consent form (consent / do not consent) and the banner
// views. While an ad or the form is up it takes the pointer, so the game under it sees no
// input. Add it to the engine after the Pointer and before the UI.
class SdkScreen : public System, public Overlay {
 public:
  SdkScreen(Engine& engine, Pointer& pointer, MobileAds& ads, ConsentInformation& consent);

  void BeginFrame() override;
  void DrawOverlay(ImDrawList& list, const glm::vec2& windowSize) override;
  int overlayOrder() const override { return 100; }

  // Where the controls are, in window pixels with the origin at the top-left.
  struct Box {
    glm::vec2 min, max;
    bool Contains(const glm::vec2& p) const {
      return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
  };
  static Box CloseButton(const glm::vec2& windowSize);
  static Box ConsentButton(const glm::vec2& windowSize);
  static Box DeclineButton(const glm::vec2& windowSize);

 private:
  // A press that goes down on a banner with its ad is the banner's: the game under it sees
  // nothing of it, and letting go on the banner clicks it. Presses elsewhere pass.
  void TakeBannerPresses(const glm::vec2& size);

  Engine& engine_;
  Pointer& pointer_;
  MobileAds& ads_;
  ConsentInformation& consent_;
  glm::vec2 pressedAt_{-1.0f};
  int pressedBanner_ = 0;
};

}  // namespace engine

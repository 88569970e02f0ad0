#pragma once

#include <glm/glm.hpp>

namespace engine {

// The one look of the game's screens: deep navy-purple panels with soft corners and a faint
// gradient, warm orange-gold buttons standing on a darker lip, white bold text with a soft
// shadow. Sizes are reference units of the 1080 x 1920 canvas.
struct UiStyle {
  // --- panels
  static constexpr glm::vec4 kPanelTop{0.23f, 0.21f, 0.50f, 0.97f};
  static constexpr glm::vec4 kPanelBottom{0.13f, 0.11f, 0.32f, 0.97f};
  static constexpr glm::vec4 kPanelBorder{0.55f, 0.52f, 0.95f, 0.45f};
  static constexpr glm::vec4 kInsetTop{0.09f, 0.08f, 0.24f, 0.9f};  // wells inside panels
  static constexpr glm::vec4 kInsetBottom{0.12f, 0.11f, 0.30f, 0.9f};
  static constexpr glm::vec4 kBackdrop{0.03f, 0.02f, 0.10f, 0.72f};  // dims what is behind a popup
  static constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.06f, 0.45f};

  // --- text
  static constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr glm::vec4 kTextMuted{0.76f, 0.78f, 0.95f, 1.0f};
  static constexpr glm::vec4 kTextShadow{0.04f, 0.0f, 0.14f, 0.55f};
  static constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
  static constexpr glm::vec4 kWarning{1.0f, 0.38f, 0.35f, 1.0f};

  // --- bars and sliders
  static constexpr glm::vec4 kBarBack{0.05f, 0.04f, 0.16f, 0.85f};
  static constexpr glm::vec4 kBarFill{0.36f, 0.9f, 0.56f, 1.0f};
  static constexpr glm::vec4 kBarFillLow{1.0f, 0.42f, 0.3f, 1.0f};

  // --- buttons: face top, face bottom, the lip under the face
  struct ButtonColors {
    glm::vec4 top, bottom, edge;
  };
  enum class ButtonKind { Accent, Secondary, Success, Danger };
  static constexpr ButtonColors kAccent{
      {1.0f, 0.72f, 0.2f, 1.0f}, {1.0f, 0.47f, 0.1f, 1.0f}, {0.72f, 0.25f, 0.05f, 1.0f}};
  static constexpr ButtonColors kSecondary{
      {0.45f, 0.48f, 1.0f, 1.0f}, {0.32f, 0.32f, 0.86f, 1.0f}, {0.17f, 0.16f, 0.52f, 1.0f}};
  static constexpr ButtonColors kSuccess{
      {0.45f, 0.9f, 0.4f, 1.0f}, {0.22f, 0.7f, 0.27f, 1.0f}, {0.1f, 0.44f, 0.16f, 1.0f}};
  static constexpr ButtonColors kDanger{
      {1.0f, 0.42f, 0.42f, 1.0f}, {0.86f, 0.22f, 0.3f, 1.0f}, {0.55f, 0.1f, 0.17f, 1.0f}};
  static constexpr ButtonColors Colors(ButtonKind kind) {
    switch (kind) {
      case ButtonKind::Secondary:
        return kSecondary;
      case ButtonKind::Success:
        return kSuccess;
      case ButtonKind::Danger:
        return kDanger;
      case ButtonKind::Accent:
        break;
    }
    return kAccent;
  }

  // --- sizes
  static constexpr float kPanelRounding = 56.0f;
  static constexpr float kButtonRounding = 40.0f;
  static constexpr float kButtonHeight = 150.0f;
  static constexpr float kButtonWidth = 560.0f;
  static constexpr float kIconButtonSize = 140.0f;
  static constexpr float kButtonEdge = 14.0f;
  static constexpr float kPanelShadow = 40.0f;
  static constexpr float kBorder = 4.0f;
  static constexpr float kMargin = 48.0f;
  static constexpr float kSpacing = 28.0f;

  static constexpr float kTitleSize = 96.0f;
  static constexpr float kHeadingSize = 72.0f;
  static constexpr float kButtonTextSize = 64.0f;
  static constexpr float kBodySize = 52.0f;
  static constexpr float kCounterSize = 60.0f;
  static constexpr float kTextShadowOffset = 5.0f;

  static constexpr float kBarHeight = 44.0f;
  static constexpr float kSliderHeight = 84.0f;
  static constexpr float kCounterHeight = 110.0f;
};

}  // namespace engine

#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/render/procedural_textures.h"

namespace scenes {

// One theme: the colours of the arena around the court.
struct ThemeLook {
  std::string name;
  glm::vec3 backdrop;  // far walls
  glm::vec3 stands;    // tiers of seats
  glm::vec3 accent;    // banners and padding
};

// What sets one gameplay scene apart: its court, its light and its themes.
struct GameplayLook {
  int mode = 0;
  engine::CourtColors court;
  glm::vec3 sunDirection{0.3f, -1.0f, 0.45f};
  glm::vec3 sunColor{1.0f, 0.96f, 0.9f};
  float sunIntensity = 1.0f;
  glm::vec3 skyAmbient{0.42f, 0.45f, 0.52f};
  glm::vec3 groundAmbient{0.20f, 0.17f, 0.14f};
  glm::vec4 clearColor{0.35f, 0.55f, 0.85f, 1.0f};
  glm::vec3 rimColor{0.95f, 0.35f, 0.08f};
  std::array<ThemeLook, 3> themes;
};

// The look of GamePlay1 to GamePlay5 (index 0 to 4).
const GameplayLook& LookOfScene(int sceneIndex);

}  // namespace scenes

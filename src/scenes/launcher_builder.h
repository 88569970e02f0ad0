#pragma once

#include "scenes/scene_kit.h"

class Shooter;

namespace scenes {

// Where the shooter stands: the ball rests here before each shot.
inline constexpr glm::vec3 kShotPoint{0.0f, 1.4f, 0.0f};
inline constexpr float kBallRadius = 0.25f;

// The camera behind the shot point, the stand the ball rolls along, the ball template and the
// launcher itself.
Shooter& BuildLauncher(SceneKit& kit);

}  // namespace scenes

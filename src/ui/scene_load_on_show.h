#pragma once

#include <string>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Each time its object is shown, asks GameManager for `scene` after `delay` seconds: the menu's
// loading overlay, shown when the player steps on past the last panel, leads to the game.
class SceneLoadOnShow : public engine::Behaviour<SceneLoadOnShow> {
 public:
  static void Reflect(engine::TypeBuilder<SceneLoadOnShow>& t);

  std::string scene;
  float delay = 0;

  void OnEnable() override;
};

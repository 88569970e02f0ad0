#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/result.h"
#include "platform/render/texture.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The data record of one ball, kept at resource path "ScriptableObj/Guns/" + its number.
// The colours are the ball's look: its texture is painted from them.
class GunSelection_Gun : public engine::Behaviour<GunSelection_Gun> {
 public:
  static void Reflect(engine::TypeBuilder<GunSelection_Gun>& t);

  static constexpr const char* kTypeName = "GunSelection_Gun";

  std::string name;
  int cost = 100;
  float Damage = 1;
  float Firerate = 1;
  float FireRange = 1;
  float Magzine = 1;
  float Ammo = 1;
  float Force = 1;
  glm::vec3 leather{0.90f, 0.42f, 0.13f};
  glm::vec3 seams{0.08f, 0.05f, 0.04f};
  glm::vec3 band{1.0f};
  float bandWidth = 0;

  // "ScriptableObj/Guns/" + index.
  static std::string ResourcePath(int index);
  // The record of ball `index`; a missing or bad file is an error naming it.
  static engine::Result<GunSelection_Gun> Load(int index);
  // The painted texture of ball `index`, made once a run; a ball without a sound record gets
  // the plain ball's look.
  static std::shared_ptr<const engine::Texture> TextureOf(int index);
  // Every record file of the ball folder read: one line for each fault.
  static std::vector<std::string> CheckAll();
  // The fault of the first ball number below `count` without a record file, if any.
  static engine::Status Present(int count);
};

#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Shows the saved theme's object and hides the others.
class ThemeManager : public engine::Behaviour<ThemeManager> {
 public:
  static void Reflect(engine::TypeBuilder<ThemeManager>& t);

  std::vector<engine::Ref<engine::GameObject>> Themes;

  void OnStart() override;
};

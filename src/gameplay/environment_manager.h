#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Shows the setting of the saved environment ("lastselectedEnv") and hides the others: each
// theme holds every setting, built in the theme's colors.
class EnvironmentManager : public engine::Behaviour<EnvironmentManager> {
 public:
  static void Reflect(engine::TypeBuilder<EnvironmentManager>& t);

  std::vector<engine::Ref<engine::GameObject>> Environments;

  void OnStart() override;
};

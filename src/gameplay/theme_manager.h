#pragma once

#include <vector>

#include "platform/core/engine.h"

// Shows the saved theme's object and hides the others.
class ThemeManager : public engine::Behaviour<ThemeManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Themes;

  void OnStart() override;
};

#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The splash scene's start: the privacy prompt until it has been answered once, then the
// splash animation and the main menu 8 s later.
class SplashManager : public engine::Behaviour<SplashManager> {
 public:
  static void Reflect(engine::TypeBuilder<SplashManager>& t);

  engine::Ref<engine::GameObject> Splash;
  engine::Ref<engine::GameObject> PrivacyPolicy;

  void OnStart() override;
};

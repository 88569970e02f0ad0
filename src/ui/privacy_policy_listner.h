#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The privacy prompt, at the first start and on request from the menu. Either answer marks it
// answered and (re)loads the main menu.
class PrivacyPolicyListner : public engine::Behaviour<PrivacyPolicyListner> {
 public:
  static void Reflect(engine::TypeBuilder<PrivacyPolicyListner>& t);

  void OnPress_Yes();
  void OnPress_No();
  void OnPress_PrivacyLink();
  // The main menu after 0 s when consent was already stored as 1, else after 10 s; the splash
  // animation starts in the splash scene.
  void Close();
};

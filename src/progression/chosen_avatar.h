#pragma once

#include "platform/core/engine.h"

// On an Image: shows the avatar the player chose ("SelectAvatar"), from the first showing on,
// so the pick is seen again after a restart wherever the profile appears.
class ChosenAvatar : public engine::Behaviour<ChosenAvatar> {
 public:
  void OnEnable() override;
  // Shows the saved pick on this object's Image.
  void Show();
  // Every ChosenAvatar of the loaded scenes shows the saved pick.
  static void ShowEverywhere(engine::Engine& engine);
};

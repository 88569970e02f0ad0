#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class RotateAlways;

// The first screen until the menus exist: PLAY goes to the main mode's first open level, SPIN
// spins the ball faster.
class DemoMenu : public engine::Behaviour<DemoMenu> {
 public:
  static void Reflect(engine::TypeBuilder<DemoMenu>& t);

  engine::Ref<engine::AudioSource> sound;
  std::shared_ptr<const engine::AudioClip> click;
  std::shared_ptr<const engine::AudioClip> whistle;
  engine::Ref<RotateAlways> spin;
  engine::Ref<engine::Text> spinLabel;

  void OnPress_Play();
  void OnPress_Spin();
};

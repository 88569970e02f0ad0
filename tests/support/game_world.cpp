#include "support/game_world.h"

GameWorld::GameWorld()
    : GameRuntime(std::make_unique<engine::SilentAudioDevice>(), Clips()),
      audio(static_cast<engine::SilentAudioDevice&>(*audioDevice)) {}

void GameWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Step(kFrame);
}

engine::ClipLibrary& GameWorld::Clips() {
  static engine::ClipLibrary clips;
  return clips;
}

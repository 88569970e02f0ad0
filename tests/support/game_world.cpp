#include "support/game_world.h"

#include "scenes/scene_list.h"

GameWorld::GameWorld() : engine(scenes::MakeSceneList()) {
  engine.Provide<engine::AudioDevice>(audio);
  engine.Provide<engine::Haptics>(haptics);
  engine.Provide<engine::Screen>(screen);
  engine.Provide<engine::ClipLibrary>(Clips());
  engine.Provide<engine::MeshCache>(meshes);
  engine.Provide<scenes::ArtCache>(art);
  engine.AddSystem(physics);
  engine.Provide<engine::PhysicsWorld>(physics);
  engine.AddSystem(gestures);
  engine.AddSystem(pointer);
  engine.Provide<engine::Pointer>(pointer);
  engine.Provide<engine::PointerScript>(gestures);
}

void GameWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine.Step(kFrame);
    audio.Tick(kFrame);
  }
}

engine::ClipLibrary& GameWorld::Clips() {
  static engine::ClipLibrary clips;
  return clips;
}

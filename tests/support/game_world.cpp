/*
 * Runs the game headless for tests and fills its current scene from JSON text. The spawn helpers
 * all go through TrySpawn, which parses the text and then builds its objects inside the engine.
 * Clips and scenes sit in function statics, so later worlds reuse them.
 */
#include "support/game_world.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/scene_builder.h"
#include "platform/scene/scene_document.h"

// The base is constructed before this reference, so audioDevice is already set when it is
// downcast.
GameWorld::GameWorld()
    : GameRuntime(std::make_unique<engine::SilentAudioDevice>(), Clips(), Scenes()),
      audio(static_cast<engine::SilentAudioDevice&>(*audioDevice)) {}

void GameWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Step(kFrame);
}

engine::ClipLibrary& GameWorld::Clips() {
  static engine::ClipLibrary clips;
  return clips;
}

const engine::SceneCatalog& GameWorld::Scenes() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const engine::SceneCatalog scenes = [] {
    auto loaded = engine::SceneCatalog::Load(engine::ScenesDir());
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(*loaded);
  }();
  return scenes;
}

engine::Status GameWorld::TrySpawn(const std::string& sceneText) {
  auto document = engine::SceneDocument::Parse(engine::ScenesDir(), "test scene", sceneText);
  if (!document) return engine::Fail(document.error());
  return engine.AddObjects(
      [&](engine::Engine& e) { return engine::BuildScene(e, *document, registry, assets); });
}

void GameWorld::Spawn(const std::string& sceneText) {
  engine::Status built = TrySpawn(sceneText);
  // A failed ASSERT_TRUE returns from Spawn only; the caller carries on.
  ASSERT_TRUE(built) << built.error();
}

void GameWorld::SpawnSounds() {
  Spawn(R"({"include": ["sounds.json"], "objects": [{"use": "Sounds"}]})");
}

HUDListner& GameWorld::SpawnHud() {
  Spawn(R"({"include": ["gameplay/hud.json"], "objects": [{"use": "Hud"}]})");
  engine::GameObject* hud = engine.FindPath("HUD");
  // Also reached after a failed Spawn, so the throw keeps a null from being dereferenced below.
  if (!hud || !hud->GetComponent<HUDListner>()) throw std::runtime_error("no HUD was built");
  return *hud->GetComponent<HUDListner>();
}

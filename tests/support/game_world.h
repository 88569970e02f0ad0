#pragma once

#include <memory>

#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "ui/hud_listner.h"

// The store of a test: in memory, bound for the test's lifetime.
struct TestStore {
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding prefs{*store};
};

// A headless game for tests: the game's runtime with silent audio, recorded haptics, a 540x960
// screen and a store in memory.
class GameWorld : private TestStore, public scenes::GameRuntime {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameWorld();

  engine::SilentAudioDevice& audio;

  void Frames(int count);
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Builds the objects of a scene file given as text (its includes come from the scene folder)
  // into the current scene and activates them, as a load would; a fault fails the test.
  void Spawn(const std::string& sceneText);
  // The same, handing back the fault of a file that does not build.
  engine::Status TrySpawn(const std::string& sceneText);
  // Pieces of the gameplay scenes, as their files have them.
  void SpawnSounds();
  HUDListner& SpawnHud();

  // The synthesised clips, made once for the whole test program.
  static engine::ClipLibrary& Clips();
  // The shipped scene files, read once for the whole test program.
  static const engine::SceneCatalog& Scenes();
};

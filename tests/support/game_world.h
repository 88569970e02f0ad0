#pragma once

#include <memory>

#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"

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

  // The synthesised clips, made once for the whole test program.
  static engine::ClipLibrary& Clips();
};

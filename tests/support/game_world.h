#pragma once

#include <memory>

#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/automation/pointer_script.h"
#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_cache.h"
#include "platform/sdk/haptics.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/art_cache.h"

// A headless game for tests: the game's scene list on an engine with physics, the pointer and
// scripted gestures, silent audio, recorded haptics, a 540x960 screen and a store in memory.
class GameWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameWorld();

  engine::SilentAudioDevice audio;
  engine::Haptics haptics;
  engine::Screen screen;
  engine::PhysicsWorld physics;
  engine::MeshCache meshes;
  scenes::ArtCache art;
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding prefs{*store};
  engine::Engine engine;
  engine::Pointer pointer;
  engine::PointerScript gestures{engine, pointer};

  void Frames(int count);
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // The synthesised clips, made once for the whole test program.
  static engine::ClipLibrary& Clips();
};

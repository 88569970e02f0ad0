/*
 * Sets up a complete windowed game for a benchmark to step and measure.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "global/pref_keys.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/render/windowed_run.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"

// The real game in a 540x960 window with its HUD, mode 1 selected and an in-memory store: what
// the windowed gameplay benchmarks draw.
struct GameplayWindow {
  static engine::SceneCatalog ShippedScenes() {
    auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
    if (!scenes) throw std::runtime_error(scenes.error());
    return std::move(*scenes);
  }

  // The order of the members matters: each is built from those above it and destroyed before them.
  // The binding needs the store, the runtime the clips and scenes, and the window the runtime.
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding{*store};
  engine::ClipLibrary clips;
  engine::SceneCatalog scenes = ShippedScenes();
  scenes::GameRuntime runtime{std::make_unique<engine::SilentAudioDevice>(), clips, scenes};
  // With vsync on, frame times would be held to the display's refresh.
  engine::WindowedRun window{runtime.engine, runtime.screen, runtime.pointer,
                             engine::WindowOptions{.vsync = false}};

  GameplayWindow() {
    window.renderer().AddOverlay(runtime.ui);
    engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  }
  // This body runs before the members are destroyed, so both the renderer and the overlay still
  // exist.
  ~GameplayWindow() { window.renderer().RemoveOverlay(runtime.ui); }
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/automation/pointer_script.h"
#include "platform/automation/script_runner.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/render/graphics_quality.h"
#include "platform/render/mesh_cache.h"
#include "platform/render/render_resolution.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_assets.h"
#include "platform/scene/scene_catalog.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/haptics.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/ui/sdk_screen.h"
#include "platform/ui/ui_system.h"

namespace scenes {

// The game's engine with every service it needs, wired and in the right order: what a run of
// the program, a test and a benchmark all start from. Members are declared so that whatever
// the engine's objects reach (audio, physics, caches) outlives the engine. A window, where
// there is one, is added by the owner.
class GameRuntime {
 public:
  GameRuntime(std::unique_ptr<engine::AudioDevice> audio, engine::ClipLibrary& clips,
              const engine::SceneCatalog& scenes, const engine::DeviceSettings& device = {});
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;

  // One frame of `dt` seconds of real time.
  void Step(float dt);

  // Sets the advertising SDK from `--ads SETTINGS` (see engine::ParseAdsSettings), over the
  // defaults of the run (a windowed run caps interstitials and leaves closing ads to the player),
  // with the tiers of the configured ad units and the run's seed.
  engine::Status ConfigureAds(std::string_view text, uint64_t seed = 0);
  // Keeps the consent answer in `file` across runs.
  void KeepConsentIn(const std::filesystem::path& file);

  std::unique_ptr<engine::AudioDevice> audioDevice;
  engine::Haptics haptics;
  engine::Analytics analytics;
  engine::Device device;
  engine::Screen screen;
  engine::GraphicsQuality quality;
  engine::RenderResolution resolution;
  engine::ComponentRegistry registry;
  engine::MeshCache meshes;
  engine::TextureCache textures;
  engine::SceneAssets assets;
  engine::PhysicsWorld physics;
  engine::Engine engine;
  engine::ScriptRunner script{engine};
  engine::MobileAds ads{engine};
  engine::ConsentInformation consent{engine};
  engine::Pointer pointer;
  engine::BackKey backKey;
  engine::PointerScript gestures{engine, pointer};
  engine::SdkScreen sdkScreen{engine, pointer, ads, consent};
  engine::UiSystem ui{engine, pointer};

 private:
  void RegisterScriptCommands();
  void RegisterSdkCommands();

  bool windowed_;
};

}  // namespace scenes

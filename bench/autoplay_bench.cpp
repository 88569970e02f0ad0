// Headless autoplay of mode 1: how many seconds of game time a wall-clock second simulates.
#include <benchmark/benchmark.h>

#include <chrono>

#include "gameplay/autoplayer.h"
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
#include "platform/ui/ui_system.h"
#include "scenes/art_cache.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AutoplayModeOne(benchmark::State& state) {
  const double gameSeconds = static_cast<double>(state.range(0));
  engine::ClipLibrary clips;
  for (auto _ : state) {
    auto store = engine::PreferenceStore::InMemory();
    engine::Prefs::Binding binding(*store);
    engine::Prefs::SetInt("lastselectedMode", 1);
    engine::SilentAudioDevice audio;
    engine::Haptics haptics;
    engine::Screen screen;
    engine::MeshCache meshes;
    scenes::ArtCache art;
    engine::PhysicsWorld physics;
    engine::Engine engine(scenes::MakeSceneList());
    engine::Pointer pointer;
    engine::PointerScript gestures(engine, pointer);
    engine::UiSystem ui(engine, pointer);
    engine.Provide<engine::AudioDevice>(audio);
    engine.Provide<engine::ClipLibrary>(clips);
    engine.Provide<engine::Haptics>(haptics);
    engine.Provide<engine::Screen>(screen);
    engine.Provide<engine::MeshCache>(meshes);
    engine.Provide<scenes::ArtCache>(art);
    engine.Provide<engine::PhysicsWorld>(physics);
    engine.Provide<engine::Pointer>(pointer);
    engine.Provide<engine::PointerScript>(gestures);
    engine.AddSystem(gestures);
    engine.AddSystem(pointer);
    engine.AddSystem(ui);
    engine.AddSystem(physics);
    engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    engine.LoadScene("GamePlay2");
    while (engine.time().unscaledTime < gameSeconds) {
      engine.Step(kFrame);
      audio.Tick(kFrame);
    }
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(
      gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayModeOne)->Arg(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

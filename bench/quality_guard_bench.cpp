// The frame-rate guard at work on a frame that is too slow: GamePlay2 with the autoplayer in a
// large window at the highest quality, each frame stepped by the wall time the one before took,
// as a real run steps. Prints the rendering resolution of each rung of the ladder the guard
// walks, the median frame time spent on it, and the median of more frames on each rung taken
// in turn afterwards. Needs a display (run it under Xvfb for the
// software renderer's figures); `--size WxH` sets the window (default 1080x1920).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "global/pref_keys.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/render/windowed_run.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "settings/quality_settings_adjuster.h"
#include "tools/autoplayer.h"

namespace {

engine::SceneCatalog ShippedScenes() {
  auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) throw std::runtime_error(scenes.error());
  return std::move(*scenes);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1080, height = 1920;
  if (argc == 3 && std::string(argv[1]) == "--size" &&
      std::sscanf(argv[2], "%dx%d", &width, &height) == 2 && width >= 64 && height >= 64) {
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: %s [--size WxH]\n", argv[0]);
    return 2;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "quality_guard_bench needs a display; run it under xvfb-run\n");
    return 2;
  }
  engine::Log::SetEcho(false);
  auto store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding(*store);
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  engine::ClipLibrary clips;
  const engine::SceneCatalog scenes = ShippedScenes();
  scenes::GameRuntime runtime(std::make_unique<engine::SilentAudioDevice>(), clips, scenes);
  engine::WindowedRun window(
      runtime.engine, runtime.screen, runtime.pointer,
      engine::WindowOptions{.width = width, .height = height, .vsync = false});
  window.renderer().AddOverlay(runtime.ui);
  runtime.quality.SetLevel(engine::GraphicsQuality::kLevels - 1);
  runtime.engine.CreateObject("Autoplayer").AddComponent<Autoplayer>();
  runtime.engine.LoadScene("GamePlay2");
  for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);  // uploads, shaders

  // The bench's own guard, quick to step, lives through the loads the autoplayer's wins bring;
  // the guard of each scene loaded rests, so one guard alone walks the ladder.
  engine::GameObject& guardObject = runtime.engine.CreateObject("QualityGuard");
  runtime.engine.DontDestroyOnLoad(guardObject);
  auto& guard = guardObject.AddComponent<QualitySettingsAdjuster>();
  guard.thisSceneType = QualitySettingsAdjuster::SceneType::Gameplay;
  guard.timerForFPS_Low = 2;
  auto restSceneGuards = [&] {
    for (const auto& object : runtime.engine.objects()) {
      auto* other = object ? object->GetComponent<QualitySettingsAdjuster>() : nullptr;
      if (other && other != &guard) other->SetEnabled(false);
    }
  };
  restSceneGuards();
  std::printf("window %dx%d, quality %d\n", runtime.screen.width, runtime.screen.height,
              runtime.quality.level());

  auto frameNow = [&] {
    return runtime.resolution.FrameFor({runtime.screen.width, runtime.screen.height});
  };
  auto text = [](const glm::ivec2& f) { return std::to_string(f.x) + "x" + std::to_string(f.y); };
  float dt = 1.0f / 60;
  auto timedFrame = [&] {
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(dt);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    restSceneGuards();
    dt = static_cast<float>(took.count());
    return took.count() * 1000;
  };

  // The walk: the guard alone decides when to step.
  std::vector<glm::ivec2> rungs = {frameNow()};
  std::vector<std::vector<double>> walk(1);
  int afterLast = 0;
  for (int frame = 0; frame < 5000 && afterLast < 30; ++frame) {
    const double ms = timedFrame();
    if (frameNow() != rungs.back()) {
      rungs.push_back(frameNow());  // the frame that switched was drawn at the old size
      walk.emplace_back();
      continue;
    }
    walk.back().push_back(ms);
    if (guard.counter > 3) ++afterLast;
  }
  // The same rungs again, taken in turn round after round, so that a machine busy with other
  // work slows every rung alike; the guards, which would give a fast rung a step back, rest.
  restSceneGuards();
  guard.SetEnabled(false);
  std::vector<std::vector<double>> again(rungs.size());
  for (int round = 0; round < 6; ++round)
    for (size_t r = 0; r < rungs.size(); ++r) {
      runtime.resolution.Set(rungs[r].x, rungs[r].y, false);
      timedFrame();  // the frame that switches
      for (int i = 0; i < 15; ++i) again[r].push_back(timedFrame());
    }

  std::printf("%-12s %12s %18s %18s\n", "frame", "walk frames", "walk median ms",
              "median ms in turn");
  for (size_t r = 0; r < rungs.size(); ++r)
    std::printf("%-12s %12zu %18.1f %18.1f\n", text(rungs[r]).c_str(), walk[r].size(),
                Median(walk[r]), Median(again[r]));
  std::printf("steps taken %d, saved counter %d\n", guard.counter,
              engine::Prefs::GetInt("ScreenResolutionCounter"));
  window.renderer().RemoveOverlay(runtime.ui);
  return guard.counter == 4 ? 0 : 1;
}

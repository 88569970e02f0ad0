// A script of timed commands (--script): ScriptRunner::Load with every command the game
// registers. A script that loads then runs its first seconds in a headless game, so the commands
// themselves meet whatever arguments passed their checks.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "scenes/game_runtime.h"

namespace {

constexpr int kFramesRun = 120;
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A bad press or a pause writes log lines; the sounds take a while to make, so once.
  static const bool quiet = (engine::Log::SetEcho(false), true);
  static engine::ClipLibrary clips;
  static const engine::SceneCatalog noScenes;
  (void)quiet;
  auto makeRuntime = [] {
    return std::make_unique<scenes::GameRuntime>(std::make_unique<engine::SilentAudioDevice>(),
                                                 clips, noScenes);
  };
  // Most inputs do not load: one runtime, never stepped, checks them all.
  static const std::unique_ptr<scenes::GameRuntime> checker = makeRuntime();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::Status loaded = checker->script.Load(text, "fuzz.txt");
  if (!loaded) {
    FuzzCheck(loaded.error().starts_with("fuzz.txt:"), "a bad script names itself and the line");
    return 0;
  }
  const auto runtime = makeRuntime();
  FuzzCheck(runtime->script.Load(text, "fuzz.txt").ok(), "a script that loaded once loads again");
  for (int i = 0; i < kFramesRun && !runtime->engine.hasQuit(); ++i) runtime->Step(kFrame);
  return 0;
}

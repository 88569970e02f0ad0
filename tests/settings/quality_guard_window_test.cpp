#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/silent_audio_device.h"
#include "platform/render/windowed_run.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {
std::string Text(const glm::ivec2& size) {
  return std::to_string(size.x) + "x" + std::to_string(size.y);
}
}  // namespace

// In a real window the menu is drawn at the window's own size, though an earlier headless run
// stored 540x960 as the native resolution; when the window grows, the picture grows with it.
TEST(QualityGuardWindow, TheMenuIsDrawnAtTheWindowsSizeBeforeAndAfterAResize) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (./test provides one)";
  TestStore store;
  Prefs::SetInt("GotOriginals", 1);
  Prefs::SetInt("OriginalResolutionWidth", 540);
  Prefs::SetInt("OriginalResolutionHeight", 960);
  scenes::GameRuntime runtime(std::make_unique<engine::SilentAudioDevice>(), GameWorld::Clips(),
                              GameWorld::Scenes());
  engine::WindowedRun window(runtime.engine, runtime.screen, runtime.pointer,
                             engine::WindowOptions{.width = 800, .height = 600, .vsync = false});
  runtime.engine.LoadScene("MainMenu");
  for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60);
  ASSERT_EQ(Text(window.window().size()), "800x600");
  EXPECT_EQ(Text(window.renderer().viewSize()), "800x600");

  window.window().SetResolution(1000, 700, false);
  // The display server may take a moment to carry out the resize.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (window.window().size() != glm::ivec2(1000, 700) &&
         std::chrono::steady_clock::now() < until) {
    runtime.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(Text(window.window().size()), "1000x700");
  for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60);
  EXPECT_EQ(Text(window.renderer().viewSize()), "1000x700");
  EXPECT_EQ(Prefs::GetInt("OriginalResolutionWidth"), 1000);
  EXPECT_EQ(Prefs::GetInt("OriginalResolutionHeight"), 700);
}

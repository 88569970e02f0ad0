#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ads/initialised_ads_world.h"
#include "platform/core/log.h"
#include "platform/render/windowed_run.h"
#include "render/virtual_display.h"
#include "x_window.h"

// A level in a real window, on a display of its own, with the ads initialised and an app-open
// ad and an interstitial loaded. Another program's window taking the focus pauses the level
// (its pause panel) and shows no ad, nor does the focus coming back; hiding the window, as
// minimising does, and showing it again shows the app-open ad, once.
TEST(WindowFocus, AnotherWindowInFrontPausesTheLevelWithNoAdAndABackgroundTripShowsOne) {
  const VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  InitialisedAdsWorld world("");
  ASSERT_TRUE(world.manager->IsInterstitialAdReady());
  engine::WindowedRun run(world.engine, world.screen, world.pointer,
                          engine::WindowOptions{.vsync = false});
  run.window().Show();
  world.engine.LoadScene("GamePlay1");
  // Frames at the wall clock's pace, until `done` or `seconds` have passed: what the display
  // sends takes real time to come.
  auto until = [&](const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      world.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  until([] { return false; }, 0.5);
  ASSERT_TRUE(FocusWindowOf(getpid()));
  until([] { return false; }, 0.5);
  const engine::GameObject* pause = world.engine.FindPath("HUD/PausePanel");
  ASSERT_NE(pause, nullptr);
  ASSERT_FALSE(pause->activeInHierarchy()) << "the level is played";
  engine::Log::Capture log;
  {
    const WindowInFront other(getpid());
    ASSERT_TRUE(other.up());
    EXPECT_TRUE(until([&] { return pause->activeInHierarchy(); }, 10)) << "no pause panel";
    EXPECT_EQ(world.engine.timeScale(), 0.0f);
  }
  until([] { return false; }, 1);
  EXPECT_TRUE(pause->activeInHierarchy()) << "the player resumes the level";
  EXPECT_FALSE(world.ads.showing());
  EXPECT_EQ(FullScreenShows(log), 0u) << testing::PrintToString(log.texts());

  ASSERT_TRUE(SetWindowOfShown(getpid(), false));
  until([] { return false; }, 1);
  ASSERT_TRUE(SetWindowOfShown(getpid(), true));
  EXPECT_TRUE(until([&] { return world.ads.showing().has_value(); }, 10)) << "no app-open ad";
  until([] { return false; }, 1);
  EXPECT_EQ(log.Count("QV >> AppOpen:H_ECPM_Show"), 1u);
  EXPECT_EQ(FullScreenShows(log), 1u) << testing::PrintToString(log.texts());
}

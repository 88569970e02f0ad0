/*
 * Lowers the render resolution in fixed steps while gameplay runs slowly and gives steps back once
 * it runs fast again. Frames feed an averaged rate, which drives one timer for slow time and one
 * for fast time; a timer that runs out moves the picture one step down or up. Saved sizes carry
 * the step into later scenes. stepInForce is the step now in use, -1 for native, while counter is
 * the next step to take on the way down. The native size must be measured before a step can be
 * turned into a size.
 */
#include "settings/quality_settings_adjuster.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/device/screen.h"
#include "platform/render/render_resolution.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"

using engine::Prefs;

namespace {

constexpr char kGotOriginals[] = "GotOriginals";
constexpr char kOriginalWidth[] = "OriginalResolutionWidth";
constexpr char kOriginalHeight[] = "OriginalResolutionHeight";
constexpr char kWidth[] = "ScreenResolutionWidth";
constexpr char kHeight[] = "ScreenResolutionHeight";
constexpr char kCounter[] = "ScreenResolutionCounter";

// Shares of the native resolution, by step.
constexpr std::array<float, 4> kFactors = {0.9f, 0.8f, 0.7f, 0.6f};

// A product of 32-bit floats floored: 1920 x 0.7 is 1344 here, where doubles give 1343.
int Scaled(float side, float factor) {
  // The named float matters: it rounds the product to 32 bits before the floor.
  const float product = side * factor;
  return static_cast<int>(std::floor(product));
}

}  // namespace

// Without a RenderResolution service nothing is resized, yet callers still update their step and
// saved values.
void QualitySettingsAdjuster::SetResolution(int width, int height, bool fullScreen) {
  if (auto* resolution = engine().Service<engine::RenderResolution>())
    resolution->Set(width, height, fullScreen);
}

void QualitySettingsAdjuster::OnCreate() {
  if (auto* resolution = engine().Service<engine::RenderResolution>())
    resolution->SetFullScreen(true);
  // Measured at every creation: a size stored by an earlier run, on another window or
  // headless, would shrink this window's picture and blur it.
  GetOriginalResolution();
  // Gameplay resumes the saved reduction, which the measurement above may just have rewritten for
  // this screen. Other scenes run at native size and leave the saved one alone.
  if (thisSceneType == SceneType::Gameplay) {
    if (Prefs::HasKey(kWidth)) {
      const int width = Prefs::GetInt(kWidth);
      SetResolution(width, Prefs::GetInt(kHeight), false);
      stepInForce = StepOf(width, static_cast<int>(screenWidth));
    }
    counter = Prefs::GetInt(kCounter);
  } else {
    SetResolution(WidthAt(-1), HeightAt(-1), false);
  }
}

void QualitySettingsAdjuster::GetOriginalResolution() {
  const engine::Screen* screen = engine().Service<engine::Screen>();
  const engine::Screen fallback;
  const engine::Screen& s = screen ? *screen : fallback;
  // Set before the early return and before the rescaling below, because WidthAt and HeightAt work
  // from these members.
  screenWidth = static_cast<float>(s.width);
  screenHeight = static_cast<float>(s.height);
  const bool stored = Prefs::HasKey(kGotOriginals);
  const int storedWidth = Prefs::GetInt(kOriginalWidth);
  if (stored && storedWidth == s.width && Prefs::GetInt(kOriginalHeight) == s.height) return;
  Prefs::Batch([&] {
    // A reduced resolution saved for another size keeps its step on this one.
    if (stored && storedWidth > 0 && Prefs::HasKey(kWidth)) {
      // The step is found against the old native width, then applied to the new one: 1536 saved on
      // 1920 is a share of 0.8, step 1, which on 1280 x 720 becomes 1024 x 576.
      const int step = StepOf(Prefs::GetInt(kWidth), storedWidth);
      Prefs::SetInt(kWidth, WidthAt(step));
      Prefs::SetInt(kHeight, HeightAt(step));
    }
    Prefs::SetInt(kOriginalWidth, s.width);
    Prefs::SetInt(kOriginalHeight, s.height);
    Prefs::SetInt(kGotOriginals, 1);
  });
}

// Any negative step means native size; other steps index kFactors unchecked, so they must be 0 to
// 3.
int QualitySettingsAdjuster::WidthAt(int step) const {
  return step < 0 ? static_cast<int>(screenWidth)
                  : Scaled(screenWidth, kFactors[static_cast<size_t>(step)]);
}

int QualitySettingsAdjuster::HeightAt(int step) const {
  return step < 0 ? static_cast<int>(screenHeight)
                  : Scaled(screenHeight, kFactors[static_cast<size_t>(step)]);
}

// Flooring makes the share inexact, so the nearest factor is taken: 956 of 1366 is about 0.6999,
// which gives step 2 (0.7). On a tie the earlier, larger factor stays.
int QualitySettingsAdjuster::StepOf(int reducedWidth, int nativeWidth) {
  const float share = static_cast<float>(reducedWidth) / static_cast<float>(nativeWidth);
  int nearest = 0;
  for (size_t i = 1; i < kFactors.size(); ++i)
    if (std::abs(kFactors[i] - share) < std::abs(kFactors[static_cast<size_t>(nearest)] - share))
      nearest = static_cast<int>(i);
  return nearest;
}

void QualitySettingsAdjuster::FollowWindow() {
  const engine::Screen* screen = engine().Service<engine::Screen>();
  if (!screen || (screen->width == static_cast<int>(screenWidth) &&
                  screen->height == static_cast<int>(screenHeight)))
    return;
  // Refreshes the native size first, so the same step gives a size for the new window: step 1 goes
  // from 1536 x 864 on 1920 x 1080 to 2048 x 1152 on 2560 x 1440.
  GetOriginalResolution();
  SetResolution(WidthAt(stepInForce), HeightAt(stepInForce), false);
}

void QualitySettingsAdjuster::OnStart() {
  engine().SetFixedDeltaTime(kPhysicsStep);
}

void QualitySettingsAdjuster::OnFrame() {
  FollowWindow();
  const engine::GameTime& time = engine().time();
  const float dt = time.deltaTime;
  timeleft -= dt;
  // A paused frame has no rate: 0 / 0 stays undefined and never counts as slow.
  accum += dt > 0 ? time.timeScale / dt : std::numeric_limits<float>::quiet_NaN();
  ++frames;
  if (timeleft <= 0) StartNewInterval();
  if (thisSceneType != SceneType::Gameplay) return;
  // This is the last finished interval's average, not this frame's rate, so one long frame does
  // not by itself start a slow spell.
  if (currentFrameRate < kLowFrameRate) {
    recoverTimer = 0;
    // Slow time adds up across slow spells: a recovery does not reset it.
    timer += dt;
    if (timer < timerForFPS_Low) return;
    timer = 0;
    if (counter <= 3) AdjustResolution();
    return;
  }
  // Only an unbroken fast spell gives a step back; a middling or undefined rate starts it over.
  if (stepInForce < 0 || !(currentFrameRate >= recoverFrameRate)) {
    recoverTimer = 0;
    return;
  }
  recoverTimer += dt;
  if (recoverTimer < recoverSeconds) return;
  recoverTimer = 0;
  RaiseResolution();
}

void QualitySettingsAdjuster::StartNewInterval() {
  // Averages the rates of the frames, not frames over time: at time scale 1, frames of 0.01 s and
  // 0.03 s give about 66.7, not 50. One paused frame makes the whole interval's rate undefined.
  // The zero check covers a call made before any frame was counted.
  currentFrameRate = frames > 0 ? accum / static_cast<float>(frames) : 0;
  timeleft = 1 / updateRate;
  accum = 0;
  frames = 0;
}

void QualitySettingsAdjuster::AdjustResolution() {
  // counter may come from the store, so it is checked before it indexes kFactors.
  if (counter < 0 || counter > 3) return;
  const int w = WidthAt(counter);
  const int h = HeightAt(counter);
  SetResolution(w, h, false);
  stepInForce = counter;
  Prefs::Batch([&] {
    Prefs::SetInt(kWidth, w);
    Prefs::SetInt(kHeight, h);
    // The first step saves the raised counter, the others the one they used: 1, 1, 2, 3.
    if (counter == 0) {
      counter = 1;
      Prefs::SetInt(kCounter, counter);
    } else {
      Prefs::SetInt(kCounter, counter);
      ++counter;
    }
  });
}

void QualitySettingsAdjuster::RaiseResolution() {
  // Above step 0 there is only the native size, and QualityChange also clears the saved reduction.
  if (stepInForce <= 0) {
    QualityChange();
    return;
  }
  const int step = stepInForce - 1;
  const int w = WidthAt(step);
  const int h = HeightAt(step);
  SetResolution(w, h, false);
  stepInForce = step;
  // Saved as the way down saves this step, so a later scene resumes it the same way.
  counter = step + 1;
  Prefs::Batch([&] {
    Prefs::SetInt(kWidth, w);
    Prefs::SetInt(kHeight, h);
    Prefs::SetInt(kCounter, step == 0 ? 1 : step);
  });
}

void QualitySettingsAdjuster::UseOptimalResolution() {
  if (!Prefs::HasKey(kWidth)) return;
  const int width = Prefs::GetInt(kWidth);
  SetResolution(width, Prefs::GetInt(kHeight), false);
  stepInForce = StepOf(width, static_cast<int>(screenWidth));
}

void QualitySettingsAdjuster::UseOriginalResolution() {
  if (!Prefs::HasKey(kGotOriginals)) return;
  // The saved reduction is kept, so UseOptimalResolution can bring it back; QualityChange drops
  // it.
  SetResolution(Prefs::GetInt(kOriginalWidth), Prefs::GetInt(kOriginalHeight), false);
  stepInForce = -1;
}

void QualitySettingsAdjuster::QualityChange() {
  if (Prefs::HasKey(kGotOriginals)) {
    SetResolution(Prefs::GetInt(kOriginalWidth), Prefs::GetInt(kOriginalHeight), false);
    Prefs::Batch([] {
      // The saved height can stay behind, since it is read only after the width key is found.
      Prefs::DeleteKey(kWidth);
      Prefs::DeleteKey(kCounter);
    });
    stepInForce = -1;
  }
  counter = 0;
  timer = 0;
  recoverTimer = 0;
}

void QualitySettingsAdjuster::Reflect(engine::TypeBuilder<QualitySettingsAdjuster>& t) {
  // updateRate is a divisor, so its range starts above zero; a value of 2 gives intervals of 0.5
  // s. recoverFrameRate starts at kLowFrameRate, which keeps the fast threshold from lying below
  // the slow one.
  t.Enum("thisSceneType", &QualitySettingsAdjuster::thisSceneType,
         {{"Mainmenu", SceneType::Mainmenu}, {"Gameplay", SceneType::Gameplay}})
      .Field("timerForFPS_Low", &QualitySettingsAdjuster::timerForFPS_Low,
             engine::Range<float>{0.0f, 3600.0f})
      .Field("updateRate", &QualitySettingsAdjuster::updateRate,
             engine::Range<float>{0.01f, 1000.0f})
      .Field("recoverFrameRate", &QualitySettingsAdjuster::recoverFrameRate,
             engine::Range<float>{kLowFrameRate, 1000.0f})
      .Field("recoverSeconds", &QualitySettingsAdjuster::recoverSeconds,
             engine::Range<float>{0.0f, 3600.0f})
      .Operation("StartNewInterval", &QualitySettingsAdjuster::StartNewInterval)
      .Operation("ResetTimeLeft", &QualitySettingsAdjuster::ResetTimeLeft)
      .Operation("UseOptimalResolution", &QualitySettingsAdjuster::UseOptimalResolution)
      .Operation("UseOriginalResolution", &QualitySettingsAdjuster::UseOriginalResolution)
      .Operation("QualityChange", &QualitySettingsAdjuster::QualityChange);
}

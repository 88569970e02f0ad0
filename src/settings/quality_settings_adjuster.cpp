/*
 * Measures the frame rate and trades rendering resolution for speed in gameplay scenes. OnCreate
 * loads the native size, or records it on the first run, and applies the size the scene type calls
 * for. OnFrame then averages the rate over short intervals and adds up slow time until
 * AdjustResolution takes a step. Prefs carry the native size, the reduced size and the step
 * counter between scenes and runs, so the key checks decide which size can be restored.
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
  const float product = side * factor;
  return static_cast<int>(std::floor(product));
}

}  // namespace

void QualitySettingsAdjuster::SetResolution(int width, int height, bool fullScreen) {
  if (auto* resolution = engine().Service<engine::RenderResolution>())
    resolution->Set(width, height, fullScreen);
}

void QualitySettingsAdjuster::OnCreate() {
  if (auto* resolution = engine().Service<engine::RenderResolution>())
    resolution->SetFullScreen(true);
  if (Prefs::HasKey(kGotOriginals)) {
    screenWidth = static_cast<float>(Prefs::GetInt(kOriginalWidth));
    screenHeight = static_cast<float>(Prefs::GetInt(kOriginalHeight));
  } else {
    // This also saves kGotOriginals, so the menu branch below finds the key even on the first run.
    GetOriginalResolution();
  }
  if (thisSceneType == SceneType::Gameplay) {
    // A reduced size exists only once a step has been taken; until then a gameplay scene leaves
    // the resolution alone.
    if (Prefs::HasKey(kWidth)) SetResolution(Prefs::GetInt(kWidth), Prefs::GetInt(kHeight), false);
    counter = Prefs::GetInt(kCounter);
  } else if (Prefs::HasKey(kGotOriginals)) {
    SetResolution(Prefs::GetInt(kOriginalWidth), Prefs::GetInt(kOriginalHeight), false);
  }
}

void QualitySettingsAdjuster::GetOriginalResolution() {
  const engine::Screen* screen = engine().Service<engine::Screen>();
  // Without a screen service, the size of a default-made Screen is recorded as the native one.
  const engine::Screen fallback;
  const engine::Screen& s = screen ? *screen : fallback;
  screenWidth = static_cast<float>(s.width);
  screenHeight = static_cast<float>(s.height);
  Prefs::Batch([&] {
    Prefs::SetInt(kOriginalWidth, s.width);
    Prefs::SetInt(kOriginalHeight, s.height);
    Prefs::SetInt(kGotOriginals, 1);
  });
}

void QualitySettingsAdjuster::OnStart() {
  engine().SetFixedDeltaTime(kPhysicsStep);
}

void QualitySettingsAdjuster::OnFrame() {
  const engine::GameTime& time = engine().time();
  const float dt = time.deltaTime;
  // timeleft begins at 0, so the first frame normally closes an interval at once and
  // currentFrameRate holds a measured value before it is tested.
  timeleft -= dt;
  // A paused frame has no rate: 0 / 0 stays undefined and never counts as slow.
  accum += dt > 0 ? time.timeScale / dt : std::numeric_limits<float>::quiet_NaN();
  ++frames;
  if (timeleft <= 0) StartNewInterval();
  // The comparison is negated so that NaN also returns here: one paused frame makes its whole
  // interval's average NaN, and no slow time is added on it.
  if (thisSceneType != SceneType::Gameplay || !(currentFrameRate < kLowFrameRate)) return;
  // Slow time adds up across slow spells: a recovery does not reset it.
  timer += dt;
  // With the default of 5 s and frames of 0.1 s, a step comes after about 50 slow frames.
  if (timer < timerForFPS_Low) return;
  timer = 0;
  if (counter <= 3) AdjustResolution();
}

void QualitySettingsAdjuster::StartNewInterval() {
  // This is the mean of the per-frame rates, not frames over time: at normal time scale, frames of
  // 0.05 s and 0.1 s give (20 + 10) / 2 = 15.
  currentFrameRate = frames > 0 ? accum / static_cast<float>(frames) : 0;
  // updateRate counts intervals per second, so 2 makes each last 0.5 s.
  timeleft = 1 / updateRate;
  accum = 0;
  frames = 0;
}

// Each step scales the native size, not the current one, so the factors do not compound: 1920 x
// 1080 becomes 1728 x 972, then 1536 x 864. A counter of 4 means no step is left.
void QualitySettingsAdjuster::AdjustResolution() {
  if (counter < 0 || counter > 3) return;
  const float factor = kFactors[static_cast<size_t>(counter)];
  const int w = Scaled(screenWidth, factor);
  const int h = Scaled(screenHeight, factor);
  SetResolution(w, h, false);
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

void QualitySettingsAdjuster::UseOptimalResolution() {
  if (Prefs::HasKey(kWidth)) SetResolution(Prefs::GetInt(kWidth), Prefs::GetInt(kHeight), false);
}

void QualitySettingsAdjuster::UseOriginalResolution() {
  if (Prefs::HasKey(kGotOriginals))
    SetResolution(Prefs::GetInt(kOriginalWidth), Prefs::GetInt(kOriginalHeight), false);
}

// Returns to the native size and starts the steps over.
void QualitySettingsAdjuster::QualityChange() {
  if (Prefs::HasKey(kGotOriginals)) {
    SetResolution(Prefs::GetInt(kOriginalWidth), Prefs::GetInt(kOriginalHeight), false);
    Prefs::Batch([] {
      // kWidth stands for the saved pair in each key check, so deleting it is enough to retire
      // kHeight too.
      Prefs::DeleteKey(kWidth);
      Prefs::DeleteKey(kCounter);
    });
  }
  counter = 0;
  timer = 0;
}

void QualitySettingsAdjuster::Reflect(engine::TypeBuilder<QualitySettingsAdjuster>& t) {
  // The range keeps zero out of updateRate because StartNewInterval and ResetTimeLeft divide by
  // it; at 0.01 an interval lasts 100 s.
  t.Enum("thisSceneType", &QualitySettingsAdjuster::thisSceneType,
         {{"Mainmenu", SceneType::Mainmenu}, {"Gameplay", SceneType::Gameplay}})
      .Field("timerForFPS_Low", &QualitySettingsAdjuster::timerForFPS_Low,
             engine::Range<float>{0.0f, 3600.0f})
      .Field("updateRate", &QualitySettingsAdjuster::updateRate,
             engine::Range<float>{0.01f, 1000.0f})
      .Operation("StartNewInterval", &QualitySettingsAdjuster::StartNewInterval)
      .Operation("ResetTimeLeft", &QualitySettingsAdjuster::ResetTimeLeft)
      .Operation("UseOptimalResolution", &QualitySettingsAdjuster::UseOptimalResolution)
      .Operation("UseOriginalResolution", &QualitySettingsAdjuster::UseOriginalResolution)
      .Operation("QualityChange", &QualitySettingsAdjuster::QualityChange);
}

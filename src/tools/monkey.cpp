#include "tools/monkey.h"

#include <algorithm>
#include <cstdio>

#include "gameplay/gameplay_controller.h"
#include "platform/automation/pointer_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/ui/pressable.h"
#include "platform/ui/sdk_screen.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_points.h"
#include "shooting/shooter.h"
#include "tools/court_view.h"
#include "tools/screen_explorer.h"
#include "tools/shot_planner.h"
#include "tools/visible_controls.h"

namespace {

// The monkey's stream must not repeat the game's when both start from the same number.
uint64_t Mixed(uint64_t seed) {
  uint64_t z = seed + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Screens that are meant to show nothing to press for a while.
bool WaitingScene(const std::string& name) {
  return name == "Splash" || name == "Loading";
}

// A press that would end the program: a long run must not stop halfway.
bool EndsTheRun(const std::string& path) {
  return path.ends_with("QuitPanel/Yes");
}

std::string Point(const glm::vec2& p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

Monkey::Monkey(engine::Engine& engine, uint64_t seed) : engine_(engine), random_(Mixed(seed)) {
  // The monkey decides when an ad goes, as a player would.
  if (auto* ads = engine_.Service<engine::MobileAds>()) ads->HoldAds();
  // Where the script's commands run: what it does is fed to the pointer in the same frame.
  engine_.AddSystem(*this, -1);
  engine::Log::Info("Monkey: seed " + std::to_string(seed));
}

Monkey::~Monkey() {
  engine_.RemoveSystem(*this);
}

void Monkey::Report(const std::string& action) {
  ++actions_;
  engine::Log::Info("Monkey at " + Seconds(engine_.time().unscaledTime) + " in " +
                    engine_.currentSceneName() + ": " + action);
}

void Monkey::BeginFrame() {
  const double now = engine_.time().unscaledTime;
  if (const float dt = engine_.time().unscaledDeltaTime; dt > 0)
    frameSeconds_ += (std::clamp(dt, 1.0f / 240, 1.0f / 15) - frameSeconds_) * 0.1f;
  const auto* ads = engine_.Service<engine::MobileAds>();
  const bool adShowing = ads && ads->showing();
  if (WatchForStuckScreen(adShowing))
    engine::Log::Error("Monkey at " + Seconds(now) + " in " + engine_.currentSceneName() +
                       ": no visible interactable control for " +
                       Seconds(StuckScreenWatch::kLimitSeconds));

  if (networkBackAt_ && now >= *networkBackAt_) {
    if (auto* device = engine_.Service<engine::Device>())
      device->OverrideReachability(networkBefore_);
    networkBackAt_.reset();
    Report("network on");
  }
  if (backAt_) {
    // A game in the background sees no input.
    if (now < *backAt_) return;
    backAt_.reset();
    engine_.SendAppPause(false);
    Report("resume");
    nextActionAt_ = now + random_.Range(0.3f, 1.5f);
    return;
  }
  const auto* gestures = engine_.Service<engine::PointerScript>();
  // One gesture at a time, as one finger makes them.
  if (!gestures || gestures->busy()) return;
  if (AnswerSdk(now) || now < nextActionAt_) return;
  Act(now);
  nextActionAt_ = now + random_.Range(0.25f, 1.5f);
}

bool Monkey::WatchForStuckScreen(bool adShowing) {
  const bool counts = !backAt_ && !adShowing && !WaitingScene(engine_.currentSceneName());
  bool control = false;
  if (counts) {
    const auto* consent = engine_.Service<engine::ConsentInformation>();
    const auto* ui = engine_.Service<engine::UiSystem>();
    control = (consent && consent->formShowing()) || (ui && AnyVisibleControl(engine_, *ui));
  }
  return watch_.Frame(engine_.time().unscaledDeltaTime, counts, control);
}

bool Monkey::AnswerSdk(double now) {
  const auto* ads = engine_.Service<engine::MobileAds>();
  const auto* consent = engine_.Service<engine::ConsentInformation>();
  const std::optional<engine::MobileAds::ShowingAd> ad =
      ads ? ads->showing() : std::optional<engine::MobileAds::ShowingAd>();
  const bool form = consent && consent->formShowing();
  if (!ad && !form) {
    answerAt_.reset();
    return false;
  }
  // A player looks at an ad for a while before reaching for the close button; a form is read.
  if (!answerAt_) answerAt_ = now + (ad ? random_.Range(0.5f, 8.0f) : random_.Range(0.5f, 3.0f));
  if (now < *answerAt_) return true;
  answerAt_ = now + random_.Range(0.5f, 3.0f);  // in case it is still there by then

  const glm::vec2 size = engine::ScreenSizeOf(engine_);
  // The overlay's boxes are laid out from the top-left, the pointer's origin is the bottom-left.
  auto inside = [&](const engine::SdkScreen::Box& box) {
    const glm::vec2 p(random_.Range(box.min.x, box.max.x), random_.Range(box.min.y, box.max.y));
    return glm::vec2(p.x, size.y - p.y);
  };
  auto* gestures = engine_.Service<engine::PointerScript>();
  if (ad) {
    const engine::SdkScreen::Box close = engine::SdkScreen::CloseButton(size);
    if (random_.Range(0, 10) < 7) {
      gestures->Tap(inside(close));
      Report(ad->secondsUp < ad->closableAfter ? "ad close, before its countdown is over"
                                               : "ad close");
      return true;
    }
    // Anywhere but the close button is a click on the ad.
    glm::vec2 at;
    do {
      at = glm::vec2(random_.Range(0.0f, size.x), random_.Range(0.0f, size.y));
    } while (close.Contains({at.x, size.y - at.y}));
    gestures->Tap(at);
    Report("ad click at " + Point(at));
    return true;
  }
  const bool accept = random_.Range(0, 2) == 0;
  gestures->Tap(inside(accept ? engine::SdkScreen::ConsentButton(size)
                              : engine::SdkScreen::DeclineButton(size)));
  Report(accept ? "consent accept" : "consent decline");
  return true;
}

void Monkey::Act(double now) {
  const Court court = OnCourt();
  const float roll = random_.Range(0.0f, 1.0f);
  // On the court a player mostly shoots, and watches the ball fly in between; off it, mostly
  // presses what is on screen.
  const float swipe = court == Court::None ? 0.12f : 0.05f;
  const float away = court == Court::None ? 0.03f : 0.01f;
  float share = court == Court::None ? 0 : 0.9f;
  if (roll < share) {
    if (court == Court::BallWaiting && TryShot()) return;
    return;
  }
  if (roll < (share += away)) return GoToBackground(now);
  if (roll < (share += away)) {
    const auto* device = engine_.Service<engine::Device>();
    if (!networkBackAt_ && device && device->online()) return DropNetwork(now);
    return;
  }
  if (roll < (share += swipe)) return RandomSwipe();
  if (roll < (share += 0.04f)) return RandomTap();
  std::vector<VisibleControl> controls;
  if (const auto* ui = engine_.Service<engine::UiSystem>())
    controls = VisibleControls(engine_, *ui);
  std::erase_if(controls, [](const VisibleControl& c) { return EndsTheRun(c.path); });
  std::vector<std::string> paths;
  for (const VisibleControl& c : controls) paths.push_back(c.path);
  explorer_.Look(paths);
  const std::optional<size_t> pick = explorer_.Choose(paths, random_);
  if (!pick) return RandomTap();
  PressControl(controls[*pick]);
}

Monkey::Court Monkey::OnCourt() const {
  const Shooter* shooter = engine_.FindFirstActive<Shooter>();
  if (!shooter || !shooter->cameraForShooter || !shooter->objBall()) return Court::None;
  // Once the level is decided its result panel covers the court.
  if (const auto* level = engine_.FindFirstActive<GameplayController>();
      level && (level->LevelComplete() || level->LevelFail()))
    return Court::None;
  // Swipe timing assumes game time runs at the pace of the frames; a paused game has no shot.
  if (engine_.timeScale() != 1.0f) return Court::None;
  return BallWaiting(*shooter) ? Court::BallWaiting : Court::BallAway;
}

// Only where OnCourt finds the ball waiting.
bool Monkey::TryShot() {
  Shooter* shooter = engine_.FindFirstActive<Shooter>();
  const ShotWorld world = CourtNow(engine_, frameSeconds_);
  const std::optional<ShotPlan> plan = PlanShot(*shooter, *shooter->cameraForShooter,
                                                shooter->objBall()->transform().position(), world);
  if (!plan) return false;
  // Half the shots are meant, the rest a little or well off, so levels are won and lost.
  static constexpr float kSpread[] = {0, 0, 0, 15, 40, 90};
  const float spread = kSpread[random_.Range(0, static_cast<int>(std::size(kSpread)))];
  const glm::vec2 off(random_.Range(-spread, spread), random_.Range(-spread, spread));
  const glm::vec2 release = plan->release + off;
  // The release comes on the plan's frame: half a frame short keeps rounding on our side.
  const double seconds = (plan->frames - 0.5) * frameSeconds_;
  engine_.Service<engine::PointerScript>()->Swipe(plan->press, release, seconds);
  Report("shot " + Point(plan->press) + " to " + Point(release) + " in " + Seconds(seconds) +
         (spread > 0 ? ", off by " + Point(off) : ""));
  return true;
}

void Monkey::PressControl(const VisibleControl& control) {
  const glm::vec2 size = control.box.size();
  glm::vec2 at = control.box.center();
  if (control.slider) {
    // Anywhere along the track: the handle jumps there.
    at.x = control.box.min.x + random_.Range(0.05f, 0.95f) * size.x;
  } else {
    const glm::vec2 anywhere(control.box.min.x + random_.Range(0.2f, 0.8f) * size.x,
                             control.box.min.y + random_.Range(0.2f, 0.8f) * size.y);
    // Off the center another control may lie over this one.
    const engine::UiHit hit = engine::HitTestUi(engine_, anywhere, engine::ScreenSizeOf(engine_));
    if (hit.control && &hit.control->gameObject() == control.object) at = anywhere;
  }
  engine_.Service<engine::PointerScript>()->Tap(at);
  Report("press " + control.path + " at " + Point(at));
}

void Monkey::RandomSwipe() {
  const glm::vec2 size = engine::ScreenSizeOf(engine_);
  glm::vec2 from(random_.Range(0.0f, size.x), random_.Range(0.0f, size.y));
  // On the court, often from the ball: a shot no planner would make.
  for (const engine::ScreenPoint& point : scenes::GamePoints(engine_))
    if (point.name == "ball" && point.at && random_.Range(0, 2) == 0) from = *point.at;
  const glm::vec2 to(random_.Range(0.0f, size.x), random_.Range(0.0f, size.y));
  const double seconds = random_.Range(0.05f, 0.8f);
  if (OnEndingControl(from) || OnEndingControl(to)) return;
  engine_.Service<engine::PointerScript>()->Swipe(from, to, seconds);
  Report("swipe " + Point(from) + " to " + Point(to) + " in " + Seconds(seconds));
}

bool Monkey::OnEndingControl(const glm::vec2& at) const {
  // Not even by chance on the button that ends the program.
  if (const auto* ui = engine_.Service<engine::UiSystem>())
    for (const VisibleControl& c : VisibleControls(engine_, *ui))
      if (EndsTheRun(c.path) && c.box.Contains(at)) return true;
  return false;
}

void Monkey::RandomTap() {
  const glm::vec2 size = engine::ScreenSizeOf(engine_);
  const glm::vec2 at(random_.Range(0.0f, size.x), random_.Range(0.0f, size.y));
  if (OnEndingControl(at)) return;
  engine_.Service<engine::PointerScript>()->Tap(at);
  Report("tap " + Point(at));
}

void Monkey::GoToBackground(double now) {
  backAt_ = now + random_.Range(0.5f, 6.0f);
  Report("pause");
  engine_.SendAppPause(true);
}

void Monkey::DropNetwork(double now) {
  auto* device = engine_.Service<engine::Device>();
  networkBefore_ = device->reachability();
  device->OverrideReachability(engine::Reachability::NotReachable);
  networkBackAt_ = now + random_.Range(2.0f, 20.0f);
  Report("network off");
}

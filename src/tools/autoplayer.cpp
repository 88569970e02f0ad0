#include "tools/autoplayer.h"

#include <algorithm>
#include <span>

#include "gameplay/gameplay_controller.h"
#include "platform/automation/pointer_script.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"
#include "shooting/shooter.h"
#include "tools/court_view.h"
#include "tools/shot_planner.h"
#include "ui/level_complete_listner.h"
#include "ui/level_fail_listner.h"

namespace {

// The buttons that lead on from each result screen, first choice first: a win goes to the next
// level where the panel offers it, and replays the level where it does not.
constexpr const char* kAfterWin[] = {"Card/Buttons3/Next", "Card/Buttons2/Restart"};
constexpr const char* kAfterLoss[] = {"Card/Buttons/Restart"};

}  // namespace

void Autoplayer::FindResultPanels() {
  if (panelsOfLoad_ == engine().scenesLoaded()) return;
  panelsOfLoad_ = engine().scenesLoaded();
  wonPanels_.clear();
  lostPanels_.clear();
  for (const auto& object : engine().objects()) {
    if (object->isTemplate()) continue;
    if (object->GetComponent<LevelCompleteListner>()) wonPanels_.emplace_back(*object);
    if (object->GetComponent<LevelFailListner>()) lostPanels_.emplace_back(*object);
  }
}

const engine::GameObject* Autoplayer::FirstActive(
    const std::vector<engine::Ref<const engine::GameObject>>& panels) {
  for (const auto& panel : panels)
    if (panel && panel->activeInHierarchy()) return panel.get();
  return nullptr;
}

bool Autoplayer::PressOnThroughResult() {
  FindResultPanels();
  std::span<const char* const> ways;
  const engine::GameObject* panel = FirstActive(wonPanels_);
  if (panel) {
    ways = kAfterWin;
  } else if ((panel = FirstActive(lostPanels_))) {
    ways = kAfterLoss;
  }
  if (!panel) {
    resultSince_ = -1;
    return false;
  }
  const double now = engine().time().unscaledTime;
  if (resultSince_ < 0) resultSince_ = now;
  if (now - resultSince_ < resultSeconds) return true;
  const auto* ui = engine().Service<engine::UiSystem>();
  auto* gestures = engine().Service<engine::PointerScript>();
  for (const char* way : ways) {
    const engine::GameObject* button = panel->Find(way);
    if (!button || !ui || !ui->CanPress(*button)) continue;
    if (const auto center = ui->ScreenCenter(*button)) {
      gestures->Tap(*center);
      resultSince_ = -1;
      return true;
    }
  }
  return true;
}

void Autoplayer::OnFrame() {
  if (const float dt = engine().time().unscaledDeltaTime; dt > 0)
    frameSeconds_ += (std::clamp(dt, 1.0f / 240, 1.0f / 15) - frameSeconds_) * 0.1f;
  auto* gestures = engine().Service<engine::PointerScript>();
  if (!shooter_) shooter_ = engine().FindFirstActive<Shooter>();
  if (!controller_) controller_ = engine().FindFirstActive<GameplayController>();
  if (!gestures || gestures->busy() || PressOnThroughResult()) return;
  Shooter* shooter = shooter_.get();
  if (!shooter || !shooter->cameraForShooter) return;
  // Once the level is decided, or every shot is taken, the launcher takes no swipe.
  if (controller_ && !controller_->TakesShots()) return;
  if (!BallWaiting(*shooter)) {
    readySince_ = -1;
    return;
  }
  // Swipe timing assumes game time runs at the pace of the frames.
  if (engine().timeScale() != 1.0f) return;
  const double now = engine().time().time;
  if (readySince_ < 0) readySince_ = now;
  if (now - readySince_ < aimSeconds) return;

  ShotWorld world = CourtNow(engine(), frameSeconds_);
  if (onlyFrames > 0) world.minFrames = world.maxFrames = onlyFrames;

  const auto plan = PlanShot(*shooter, *shooter->cameraForShooter,
                             shooter->objBall()->transform().position(), world);
  if (!plan) {
    if (!reportedNoShot_) engine::Log::Info("Autoplay: no scoring shot from here");
    reportedNoShot_ = true;
    return;
  }
  const glm::vec2 release = plan->release + glm::vec2(releaseErrorPixels, 0);
  // The release comes on the plan's frame: half a frame short keeps rounding on our side.
  gestures->Swipe(plan->press, release, (plan->frames - 0.5) * world.frameSeconds);
  ++shots_;
  readySince_ = -1;
}

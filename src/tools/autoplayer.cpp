#include "tools/autoplayer.h"

#include <algorithm>

#include "gameplay/gameplay_controller.h"
#include "gameplay/hoop_motion.h"
#include "platform/automation/pointer_script.h"
#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"
#include "shooting/shooter.h"
#include "shooting/shot_ball.h"
#include "tools/shot_planner.h"

namespace {

// The rim of the level being played: its hoop's ring center, moving with the hoop.
std::function<glm::vec3(double)> RimOf(engine::Engine& engine) {
  GoalHoop* hoop = engine.FindFirstActive<GoalHoop>();
  if (!hoop) return {};
  const glm::vec3 center = hoop->transform().TransformPoint(GoalHoop::RingCenter());
  const HoopMotion* motion = hoop->gameObject().GetComponent<HoopMotion>();
  if (!motion) return [center](double) { return center; };
  engine::Ref<const HoopMotion> ref(motion);
  const double now = engine.time().fixedTime;
  return
      [center, ref, now](double ahead) { return ref ? ref->Predict(center, now + ahead) : center; };
}

}  // namespace

void Autoplayer::OnFrame() {
  if (const float dt = engine().time().unscaledDeltaTime; dt > 0)
    frameSeconds_ += (std::clamp(dt, 1.0f / 240, 1.0f / 15) - frameSeconds_) * 0.1f;
  auto* gestures = engine().Service<engine::PointerScript>();
  if (!shooter_) shooter_ = engine().FindFirstActive<Shooter>();
  if (!controller_) controller_ = engine().FindFirstActive<GameplayController>();
  Shooter* shooter = shooter_.get();
  if (!gestures || gestures->busy() || !shooter || !shooter->cameraForShooter) return;
  // Once the level is decided its result panel covers the court; nothing is left to shoot for.
  if (controller_ && (controller_->LevelComplete() || controller_->LevelFail())) return;
  engine::GameObject* ball = shooter->objBall();
  const ShotBall* marker = ball ? ball->GetComponent<ShotBall>() : nullptr;
  if (shooter->state() != Shooter::ShotState::Ready || !marker || marker->isActive()) {
    readySince_ = -1;
    return;
  }
  // Swipe timing assumes game time runs at the pace of the frames.
  if (engine().timeScale() != 1.0f) return;
  const double now = engine().time().time;
  if (readySince_ < 0) readySince_ = now;
  if (now - readySince_ < aimSeconds) return;

  ShotWorld world;
  if (auto* physics = engine().Service<engine::PhysicsWorld>())
    world.gravity = -physics->gravity().y;
  if (auto* screen = engine().Service<engine::Screen>())
    world.screen = {static_cast<float>(screen->width), static_cast<float>(screen->height)};
  world.frameSeconds = frameSeconds_;
  world.rimAt = RimOf(engine());
  if (onlyFrames > 0) world.minFrames = world.maxFrames = onlyFrames;

  const auto plan =
      PlanShot(*shooter, *shooter->cameraForShooter, ball->transform().position(), world);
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

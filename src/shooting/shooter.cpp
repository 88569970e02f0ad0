/*
 * Runs the launcher as a cycle of three states: Charging makes a ball and rolls it to the shot
 * point, Ready holds it there, and DirectionAndPower times the swipe until release or timeout,
 * then returns to Charging. OnFrame drives the states, while OnPhysicsStep keeps the ball still
 * outside Charging. The current ball is held in objBall_ and ballBody_, which are set and cleared
 * together; launched balls are followed through launched_.
 */
#include "shooting/shooter.h"

#include <algorithm>

#include "gameplay/gameplay_controller.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_system.h"
#include "shooting/shot_ball.h"
#include "ui/hud_listner.h"
#include "ui/sounds_manager.h"

namespace {
constexpr float kRayLength = 100;
constexpr float kReadyDistance = 0.2f;
}  // namespace

void Shooter::OnStart() {
  // A negative x means no press is under way; the member's initial 0 would read as one.
  touchPos.x = -1;
}

void Shooter::OnFrame() {
  const bool input = TakesInput();
  // Dropping comes before the switch, so a swipe refused this frame cannot reach CheckShot and
  // launch.
  if (!input) DropPress();
  switch (state_) {
    case ShotState::Charging:
      ChargeBall();
      // A ball can be pressed while it is still rolling in.
      if (input) CheckTrigger();
      break;
    case ShotState::Ready:
      if (input) CheckTrigger();
      break;
    case ShotState::DirectionAndPower:
      CheckShot();
      break;
  }
}

void Shooter::ChargeBall() {
  if (!shotPoint) return;
  engine::Transform& point = shotPoint->transform();
  if (!objBall_ && ballPrefab) {
    engine::GameObject& ball = engine().Instantiate(*ballPrefab);
    ball.AddComponent<ShotBall>();
    objBall_ = ball;
    ballBody_ = ball.GetComponent<engine::Rigidbody>();
    const glm::vec3 p = point.localPosition;
    ball.transform().SetPosition(point.TransformPoint({p.x, p.y, p.z - offsetZShotPoint}));
    ball.transform().SetRotation(point.rotation());
    if (ballBody_) {
      // Clearing the velocity first leaves the impulse as the only source of the roll.
      ballBody_->SetVelocity(glm::vec3(0.0f));
      ballBody_->AddImpulse(point.forward() * powerToRoll);
    }
  }
  if (objBall_ &&
      glm::distance(point.position(), objBall_->transform().position()) <= kReadyDistance) {
    // The snap closes the last gap of up to kReadyDistance; from here OnPhysicsStep holds the
    // ball.
    state_ = ShotState::Ready;
    objBall_->transform().SetPosition(point.position());
  }
}

// Works in two stages across frames: first a press must hit an unpressed ball, then the pointer
// must move.
void Shooter::CheckTrigger() {
  auto* pointer = engine().Service<engine::Pointer>();
  if (!pointer) return;
  if (touchPos.x < 0) {
    if (!pointer->wentDown() || !cameraForShooter) return;
    auto* physics = engine().Service<engine::PhysicsWorld>();
    if (!physics) return;
    const auto hit =
        physics->Raycast(cameraForShooter->ScreenPointToRay(pointer->position()), kRayLength);
    if (!hit) return;
    auto* marker = hit->gameObject->GetComponent<ShotBall>();
    if (!marker || marker->isActive()) return;
    marker->isActive(true);
    touchPos = pointer->position();
    shotPower_ = 0;
    return;
  }
  // The clock starts at the first movement, so time spent holding still does not slow the shot.
  if (pointer->position() == touchPos) return;
  touchPos.x = -1;
  startTime = static_cast<float>(engine().time().time);
  state_ = ShotState::DirectionAndPower;
}

void Shooter::CheckShot() {
  auto* pointer = engine().Service<engine::Pointer>();
  const float elapsed = static_cast<float>(engine().time().time) - startTime;
  if (pointer && pointer->released()) {
    if (objBall_) ShootBall(elapsed);
    state_ = ShotState::Charging;
    // Forgetting the ball also shields it from the timeout below: a late release still launches,
    // and the ball is not destroyed.
    ForgetBall();
  }
  if (elapsed > timeoutForShot) {
    if (objBall_) engine().Destroy(*objBall_);
    state_ = ShotState::Charging;
    ForgetBall();
  }
}

bool Shooter::TakesInput() const {
  // Once the result is decided, or no shot is left, the court is done with.
  if (GameplayController::HasInstance() && !GameplayController::Instance().TakesShots())
    return false;
  // A press on a panel, a button or a popup is theirs, and so is whatever the launcher was
  // waiting for: a ball pressed before the tap would otherwise fly toward the button.
  const auto* pointer = engine().Service<engine::Pointer>();
  const auto* ui = engine().Service<engine::UiSystem>();
  // Only the frame in which the press lands is tested; with either service missing, the press
  // counts as off the UI.
  return !(pointer && ui && pointer->wentDown() && ui->pointerOnUi());
}

void Shooter::DropPress() {
  touchPos.x = -1;
  // Clearing the mark lets the same ball be pressed again, which CheckTrigger would otherwise
  // refuse.
  if (ShotBall* marker = objBall_ ? objBall_->GetComponent<ShotBall>() : nullptr)
    marker->isActive(false);
  if (state_ == ShotState::DirectionAndPower) state_ = ShotState::Charging;
}

bool Shooter::BallInFlight() const {
  return std::any_of(
      launched_.begin(), launched_.end(),
      [](const engine::Ref<const ShotBall>& ball) { return ball && ball->inFlight(); });
}

void Shooter::ForgetBall() {
  objBall_ = nullptr;
  ballBody_ = nullptr;
}

// Quick swipes are fast shots. With the default values 0.2 s or less gives 12, 0.55 s or more
// gives 3, and 0.375 s is halfway: 12 - 0.5 * 9 = 7.5.
float Shooter::SpeedFor(float elapsed) const {
  if (elapsed < shotTimeMin) return shotPowerMax;
  if (elapsed > shotTimeMax) return shotPowerMin;
  return shotPowerMax -
         (elapsed - shotTimeMin) / (shotTimeMax - shotTimeMin) * (shotPowerMax - shotPowerMin);
}

void Shooter::ShootBall(float elapseTime) {
  const float speed = SpeedFor(elapseTime);
  shotPower_ = speed;
  auto* pointer = engine().Service<engine::Pointer>();
  const glm::vec2 screen = pointer ? pointer->position() : glm::vec2(0.0f);
  const glm::vec3 aim =
      cameraForShooter ? cameraForShooter->ScreenToWorldPoint(screen, targetZ) : glm::vec3(0.0f);
  const glm::vec3 s = shotPoint ? shotPoint->transform().position() : glm::vec3(0.0f);
  // The lift grows as speed falls: offsetY 100 adds about 8.3 at speed 12 and 33.3 at speed 3. It
  // only tilts the aim, as the vector is then normalized. Speed must not be zero.
  const glm::vec3 v(aim.x - s.x, aim.y + offsetY / speed - s.y, aim.z - s.z);
  direction_ = glm::length(v) > 0.00001f ? v / glm::length(v) : glm::vec3(0.0f);
  if (ShotBall* marker = objBall_ ? objBall_->GetComponent<ShotBall>() : nullptr) {
    marker->MarkLaunched();
    // Drops the references to removed balls, so the list does not grow with every shot.
    std::erase_if(launched_, [](const engine::Ref<const ShotBall>& ball) { return !ball; });
    launched_.emplace_back(marker);
  }
  if (ballBody_) {
    // This velocity lasts because CheckShot returns to Charging right after, before OnPhysicsStep
    // could zero it.
    ballBody_->SetVelocity(direction_ * speed);
    const glm::vec3 right = shotPoint ? shotPoint->transform().right() : glm::vec3(1, 0, 0);
    ballBody_->AddTorque(-torque * right);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->swipe);
  Constants::Logs("Shot");
  shotcounter += 1;
  HUDListner::Instance().Set_Shootcounter(shotcounter);
}

// Without this, gravity would pull the waiting ball off its place.
void Shooter::OnPhysicsStep() {
  if (state_ == ShotState::Charging || !ballBody_) return;
  ballBody_->SetVelocity(glm::vec3(0.0f));
  ballBody_->SetAngularVelocity(glm::vec3(0.0f));
}

void Shooter::Reflect(engine::TypeBuilder<Shooter>& t) {
  t.Field("cameraForShooter", &Shooter::cameraForShooter)
      .Field("ballPrefab", &Shooter::ballPrefab)
      .Field("shotPoint", &Shooter::shotPoint)
      .Field("targetZ", &Shooter::targetZ)
      .Field("shotPowerMin", &Shooter::shotPowerMin)
      .Field("shotPowerMax", &Shooter::shotPowerMax)
      .Field("offsetY", &Shooter::offsetY)
      .Field("shotTimeMin", &Shooter::shotTimeMin)
      .Field("shotTimeMax", &Shooter::shotTimeMax)
      .Field("torque", &Shooter::torque)
      .Field("offsetZShotPoint", &Shooter::offsetZShotPoint)
      .Field("powerToRoll", &Shooter::powerToRoll)
      .Field("timeoutForShot", &Shooter::timeoutForShot);
}

#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

class ShotBall;

// The ball launcher: rolls a ball onto the shot point, lets the player press it and swipe,
// and launches it. The swipe's duration sets the speed; the release point sets the aim.
class Shooter : public engine::Behaviour<Shooter> {
 public:
  static void Reflect(engine::TypeBuilder<Shooter>& t);

  enum class ShotState { Charging = 0, Ready = 1, DirectionAndPower = 2 };

  engine::Ref<engine::Camera> cameraForShooter;
  engine::Ref<engine::GameObject> ballPrefab;
  engine::Ref<engine::GameObject> shotPoint;
  float targetZ = 12;
  float shotPowerMin = 3;
  float shotPowerMax = 12;
  float offsetY = 100;
  float shotTimeMin = 0.2f;
  float shotTimeMax = 0.55f;
  float torque = 30;
  float offsetZShotPoint = 1;
  float powerToRoll = 2;
  float timeoutForShot = 5;
  int shotcounter = 0;

  float shotPower() const { return shotPower_; }
  glm::vec3 direction() const { return direction_; }
  ShotState state() const { return state_; }
  engine::GameObject* objBall() const { return objBall_.get(); }

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void ChargeBall();
  void CheckTrigger();
  void CheckShot();
  void ShootBall(float elapseTime);

  // Launch speed for a swipe of `elapsed` seconds.
  float SpeedFor(float elapsed) const;

  // A ball this launcher let go of is still flying and could still score.
  bool BallInFlight() const;

 private:
  void ForgetBall();
  // The level is played for and this frame's press did not land on the UI.
  bool TakesInput() const;
  // Lets go of a press or swipe under way without a shot: the ball stays, unpressed.
  void DropPress();

  float shotPower_ = 0;
  glm::vec3 direction_{0.0f};
  engine::Ref<engine::GameObject> objBall_;
  engine::Ref<engine::Rigidbody> ballBody_;
  float startTime = 0;
  glm::vec2 touchPos{0.0f};
  ShotState state_ = ShotState::Charging;
  // The balls launched; one removed from the scene leaves an empty reference.
  std::vector<engine::Ref<const ShotBall>> launched_;
};

/*
 * Sets up the camera, the ball's stand and the Shooter, then hands the Shooter its camera, shot
 * point and ball template. The stand and the ball are both sized from kShotPoint and kBallRadius,
 * so they keep fitting together when those constants change. No ball is placed in the scene here,
 * only a template.
 */
#include "scenes/launcher_builder.h"

#include "gameplay/cull_distance.h"
#include "gameplay/player_trigger_listener.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_textures.h"
#include "shooting/ball_cleanup.h"
#include "shooting/shooter.h"

namespace scenes {

namespace {

engine::GameObject& BallTemplate(SceneKit& kit) {
  engine::GameObject& ball = kit.engine().CreateTemplate("Ball");
  ball.SetTag("Ball");
  ball.transform().localScale = glm::vec3(2 * kBallRadius);
  auto leather = std::make_shared<engine::Material>();
  leather->mainTexture = kit.art().Basketball();
  leather->specular = 0.15f;
  leather->shininess = 16;
  ball.AddComponent<engine::MeshRenderer>(
      kit.Mesh({.kind = engine::MeshKind::Sphere, .detail = 32}), leather);
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.mass = 1.0f;
  body.drag = 0.0f;
  body.angularDrag = 0.4f;
  auto& collider = ball.AddComponent<engine::SphereCollider>();
  // Given in the ball's own frame: 0.5 times the object's scale of 0.5 comes to 0.25, which is
  // kBallRadius. The radius must stay 0.5 for the collider to follow that constant.
  collider.radius = 0.5f;
  collider.material.bounciness = 0.62f;
  collider.material.friction = 0.5f;
  ball.AddComponent<BallCleanup>();
  // The ball is the player of this game: checkpoints and finish volumes a level may hold
  // report to it.
  ball.AddComponent<PlayerTriggerListener>();
  return ball;
}

}  // namespace

Shooter& BuildLauncher(SceneKit& kit) {
  engine::Engine& engine = kit.engine();

  engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.transform().localPosition = {0.0f, 2.2f, -7.0f};
  // The aim point is 1.6 higher and 14 further on, so the camera tilts up by about 6.5 degrees.
  cameraObject.transform().LookAt({0.0f, 3.8f, 7.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 72.0f;
  camera.nearClip = 0.1f;
  camera.farClip = 400.0f;
  cameraObject.AddComponent<CullDistance>();

  // The shot point sits at its parent's origin, so the new ball appears one unit behind it
  // and rolls forward along the stand's top.
  engine::GameObject& shotRoot = engine.CreateObject("ShotPointRoot");
  shotRoot.transform().localPosition = kShotPoint;
  engine::GameObject& shotPoint = engine.CreateObject("ShotPoint", &shotRoot);

  auto standPaint = SceneKit::Plain({0.15f, 0.17f, 0.22f}, 0.5f);
  // 1.4 - 0.25 = 1.15, the height of the resting ball's underside. The block is 0.1 thick and
  // centred 0.05 lower, so its top lies exactly there. It runs from z -1.25 to 0.35, which covers
  // both the ball's starting place at -1 and the shot point at 0.
  const float standTop = kShotPoint.y - kBallRadius;
  kit.Block("BallStand", nullptr, standPaint, {0.0f, standTop - 0.05f, -0.45f}, {0.5f, 0.1f, 1.6f},
            0.0f);
  // Centred at half its height so that it reaches from the floor at y 0 up to standTop. It gets no
  // collider, as Solid adds only a renderer.
  kit.Solid("StandPost", nullptr, kit.Mesh(engine::MeshKind::Cylinder), standPaint,
            {0.0f, standTop / 2, -0.45f}, {0.18f, standTop, 0.18f});

  engine::GameObject& launcher = engine.CreateObject("Launcher");
  auto& shooter = launcher.AddComponent<Shooter>();
  shooter.cameraForShooter = camera;
  shooter.shotPoint = shotPoint;
  shooter.ballPrefab = BallTemplate(kit);
  return shooter;
}

}  // namespace scenes

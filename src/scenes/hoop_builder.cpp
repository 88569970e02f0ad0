#include "scenes/hoop_builder.h"

#include "gameplay/hoop_motion.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/procedural_textures.h"
#include "shooting/goal_area.h"
#include "shooting/goal_hoop.h"

namespace scenes {

using engine::MeshKind;

namespace {

std::shared_ptr<engine::Material> Textured(std::shared_ptr<const engine::Texture> texture) {
  auto m = std::make_shared<engine::Material>();
  m->mainTexture = std::move(texture);
  return m;
}

}  // namespace

engine::GameObject& BuildHoop(SceneKit& kit, engine::GameObject& parent, const LevelRow& row,
                              const GameplayLook& look) {
  engine::Engine& engine = kit.engine();
  engine::GameObject& hoop = engine.CreateObject("Hoop", &parent);
  // The hoop's own +z (where the rim sticks out from the board) faces the shooter.
  hoop.transform().localRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  hoop.transform().localScale = glm::vec3(kHoopScale);
  hoop.transform().localPosition = glm::vec3(0.0f);
  const glm::vec3 ringNow = hoop.transform().TransformPoint(GoalHoop::RingCenter());
  hoop.transform().localPosition = row.rim - ringNow;
  hoop.AddComponent<GoalHoop>();
  auto& motion = hoop.AddComponent<HoopMotion>();
  motion.kind = row.motion;
  motion.amplitude = row.amplitude;
  motion.period = row.period;

  const glm::vec3 ring = GoalHoop::RingCenter();
  // Board: 1.8 x 1.05 in the court, the rim 0.15 above its lower edge; it stops balls.
  const glm::vec3 boardSize(1.8f / kHoopScale, 1.05f / kHoopScale, 0.05f / kHoopScale);
  engine::GameObject& board = kit.Block(
      "Board", &hoop, Textured(kit.art().Backboard()),
      {ring.x, ring.y - 0.15f / kHoopScale + boardSize.y / 2, -boardSize.z / 2}, boardSize, 0.45f);
  board.transform().localRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));

  // Stand: a padded pole behind the board, long enough to reach the floor at any height.
  auto steel = SceneKit::Plain({0.22f, 0.24f, 0.28f}, 0.6f);
  kit.Solid("Pole", &hoop, kit.Mesh(MeshKind::Cylinder), steel, {ring.x, -3.0f, -2.2f},
            {0.35f, 12.0f, 0.35f});
  kit.Solid("Arm", &hoop, kit.Mesh(MeshKind::Box), steel, {ring.x, ring.y + 0.8f, -1.2f},
            {0.25f, 0.25f, 2.0f});

  // Rim: a torus whose tube matches the twelve collider spheres.
  auto rimPaint = SceneKit::Plain(look.rimColor, 0.7f);
  const float ringDiameter = 2.0f * GoalHoop::kRingRadius;
  engine::MeshShape torus{.kind = MeshKind::Torus,
                          .detail = 48,
                          .thickness = GoalHoop::kSphereRadius / GoalHoop::kRingRadius};
  kit.Solid("Rim", &hoop, kit.Mesh(torus), rimPaint, ring,
            glm::vec3(ringDiameter + 2 * GoalHoop::kSphereRadius));

  // Net: an open tapered tube of diamond mesh, seen from both sides, that catches nothing.
  auto net = Textured(kit.art().Net());
  net->transparent = true;
  net->doubleSided = true;
  net->tiling = {10.0f, 3.0f};
  engine::MeshShape tube{.kind = MeshKind::Cylinder, .detail = 24, .taper = 1.0f, .open = true};
  tube.taper = 1.0f / 0.6f;  // wide at the top
  const float netHeight = 1.1f;
  engine::GameObject& netObject =
      kit.Solid("Net", &hoop, kit.Mesh(tube), net, {ring.x, ring.y - netHeight / 2, ring.z},
                {ringDiameter * 0.6f, netHeight, ringDiameter * 0.6f});
  netObject.GetComponent<engine::MeshRenderer>()->castShadows = false;

  // Goal trigger just under the rim plane, narrower than the ring.
  engine::GameObject& goal = engine.CreateObject("GoalArea", &hoop);
  goal.transform().localPosition = {ring.x, ring.y - 0.55f, ring.z};
  auto& trigger = goal.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {1.2f, 0.5f, 1.2f};
  engine::GameObject& stars = engine.CreateObject("Stars", &goal);
  auto& burst = stars.AddComponent<engine::ParticleSystem>();
  burst.burstCount = 36;
  burst.lifetime = 0.9f;
  burst.speed = 2.5f;
  burst.size = 0.09f;
  burst.gravity = 0.35f;
  burst.palette = {{1.0f, 0.9f, 0.3f, 1}, {1.0f, 0.6f, 0.2f, 1}, {1.0f, 1.0f, 1.0f, 1}};
  goal.AddComponent<GoalArea>().psStar = burst;
  return hoop;
}

}  // namespace scenes

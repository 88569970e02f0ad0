/*
 * These tests aim rays at colliders through the physics world and check the camera conversions
 * that turn a screen point into a ray and back. A camera test usually makes a round trip, from
 * world to screen and back or the reverse, so an error in one direction shows as a mismatch. The
 * collider tests compare hit distances with values worked out by hand from positions, sizes and
 * scales. Only the moving ball test steps the engine; elsewhere a query must see objects just
 * created, moved, resized or switched off without a step in between.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/render/camera.h"

namespace physics_test {
namespace {

using engine::Camera;
using engine::GameObject;

// Adds a slightly raised, off-centre and tilted camera to the physics fixture, so a mix-up of axes
// or signs in the conversions does not cancel out by symmetry.
class RaycastTest : public PhysicsTest {
 protected:
  // The engine belongs to the base class, so it already exists when this initializer creates the
  // camera object in it.
  RaycastTest() : camera_(engine_.CreateObject("Camera").AddComponent<Camera>()) {
    camera_.transform().localPosition = {0.3f, 1.6f, -4};
    // Comes after the position is set, because the direction to the point depends on where the
    // camera stands.
    camera_.transform().LookAt({0, 2.5f, 8});
  }

  // A sphere without a rigidbody, unlike Ball, so it stays where the test puts it.
  GameObject& Target(const glm::vec3& at, float radius) {
    GameObject& target = engine_.CreateObject("Target");
    target.transform().localPosition = at;
    target.AddComponent<engine::SphereCollider>().radius = radius;
    return target;
  }

  Camera& camera_;
};

// Joins the camera fixture to a parameter, the target's position, so the same checks run near, far
// and to either side of the view.
class CameraAimTest : public RaycastTest, public ::testing::WithParamInterface<glm::vec3> {};

TEST_P(CameraAimTest, RayThroughAnObjectsScreenPointHitsItAndOneBesideMisses) {
  const glm::vec3 at = GetParam();
  GameObject& target = Target(at, 0.3f);
  const glm::vec2 screen = glm::vec2(camera_.WorldToScreenPoint(at));

  const engine::Ray ray = camera_.ScreenPointToRay(screen);
  const auto hit = world_.Raycast(ray, 100);
  // Stops the test here on a miss, since the lines below dereference the hit.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &target);
  EXPECT_EQ(hit->collider, target.GetComponent<engine::SphereCollider>());
  // The ray runs through the sphere's centre, so it meets the surface one radius, 0.3, before the
  // centre, and the normal there points straight back along the ray.
  EXPECT_NEAR(hit->distance, glm::length(at - ray.origin) - 0.3f, 1e-3f);
  EXPECT_NEAR(glm::length(hit->point - ray.At(hit->distance)), 0, 1e-3f);
  EXPECT_NEAR(glm::dot(hit->normal, -ray.direction), 1, 1e-3f);

  // The sphere covers about 25 pixels of the 960-pixel-high screen at 12 units.
  EXPECT_FALSE(world_.Raycast(camera_.ScreenPointToRay(screen + glm::vec2(60, 0)), 100));
  // The second argument limits the reach: a ray ending 0.01 short of the surface must find
  // nothing.
  EXPECT_FALSE(world_.Raycast(ray, hit->distance - 0.01f)) << "out of reach";
}

INSTANTIATE_TEST_SUITE_P(Targets, CameraAimTest,
                         ::testing::Values(glm::vec3(0, 2.5f, 8), glm::vec3(-1.5f, 3.2f, 6),
                                           glm::vec3(2, 0.8f, 10)));

TEST_F(RaycastTest, ScreenToWorldAtDepthLiesThatFarAlongTheForwardAxis) {
  // Rolling about the camera's own forward axis leaves that axis alone but tilts the screen's axes
  // against the world's, so the conversion has to use the camera's full rotation.
  camera_.transform().RotateLocal({0, 0, 1}, 20);
  const glm::vec3 origin = camera_.transform().position();
  const glm::vec3 forward = camera_.transform().forward();
  for (const glm::vec2 screen : {glm::vec2(270, 480), glm::vec2(0, 0), glm::vec2(500, 900)}) {
    for (const float depth : {0.5f, 12.0f, 40.0f}) {
      const glm::vec3 p = camera_.ScreenToWorldPoint(screen, depth);
      // Depth is the projection onto the forward axis, not the length of the slanted ray to the
      // point. The tolerance grows with depth: 0.0005 at 0.5 and 0.04 at 40.
      EXPECT_NEAR(glm::dot(p - origin, forward), depth, 1e-3f * depth);
      const glm::vec3 back = camera_.WorldToScreenPoint(p);
      EXPECT_NEAR(back.x, screen.x, 0.01f);
      EXPECT_NEAR(back.y, screen.y, 0.01f);
    }
  }
}

TEST_F(RaycastTest, HitsTheNearestColliderTriggerOrSolid) {
  GameObject& wall = Box({0, 0, 5}, {4, 4, 0.2f});
  GameObject& zone = Box({0, 0, 3}, {1, 1, 1}, true);
  const engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
  auto hit = world_.Raycast(ray, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &zone);
  // The trigger is 1 deep and centred at z = 3, so its near face is at 2.5; the wall behind it,
  // 0.2 thick at z = 5, starts at 4.9.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);

  // An inactive object no longer blocks the ray, which now reaches the wall.
  zone.SetActive(false);
  hit = world_.Raycast(ray, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &wall);
  EXPECT_NEAR(hit->distance, 4.9f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

  wall.SetActive(false);
  EXPECT_FALSE(world_.Raycast(ray, 20));
  wall.SetActive(true);
  EXPECT_TRUE(world_.Raycast(ray, 20)) << "back at once";
}

// A collider's size and center scale with its object; a sphere takes the largest axis.
struct ScaleCase {
  bool sphere;
  glm::vec3 center;
  glm::vec3 scale;
  float expectedFromLeft;   // along +x from x = -10
  float expectedFromBelow;  // along +y from y = -10
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << (c.sphere ? "sphere" : "box") << " scaled " << c.scale.x << "x" << c.scale.y << "x"
      << c.scale.z;
}

class ScaledColliderTest : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledColliderTest, SizeAndCenterFollowTheObjectsScale) {
  const ScaleCase c = GetParam();
  GameObject& parent = engine_.CreateObject("Parent");
  // The scale is split, x on the parent and y and z on the child, so the collider must use the
  // combined scale of the hierarchy and not just its own object's.
  parent.transform().localScale = {c.scale.x, 1, 1};
  GameObject& object = engine_.CreateObject("Scaled", &parent);
  object.transform().localScale = {1, c.scale.y, c.scale.z};
  if (c.sphere) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.center = c.center;
    sphere.radius = 0.5f;
  } else {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.center = c.center;
    box.size = {1, 1, 1};
  }
  // Nothing is rotated or moved, so the scaled centre is a plain product per axis. Both rays pass
  // through it, which makes each distance the way to the centre less the radius or half size.
  const glm::vec3 center = c.center * c.scale;
  const auto fromLeft = world_.Raycast({{-10, center.y, center.z}, {1, 0, 0}}, 20);
  const auto fromBelow = world_.Raycast({{center.x, -10, center.z}, {0, 1, 0}}, 20);
  ASSERT_TRUE(fromLeft && fromBelow);
  EXPECT_NEAR(fromLeft->distance, c.expectedFromLeft, 1e-3f);
  EXPECT_NEAR(fromBelow->distance, c.expectedFromBelow, 1e-3f);
}

// In the second case the centre lies at x = 2 and the largest scale, 2, makes the radius 1: from
// the left 10 + 2 - 1 = 11, from below 10 - 1 = 9. In the last the centre is mirrored to x = -2
// with half width 1, giving 10 - 2 - 1 = 7; the size stays positive under the negative scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledColliderTest,
    ::testing::Values(ScaleCase{true, {0, 0, 0}, {1, 1, 1}, 9.5f, 9.5f},
                      ScaleCase{true, {1, 0, 0}, {2, 0.5f, 1}, 11, 9},     // radius 1, center x 2
                      ScaleCase{false, {0, 1, 0}, {4, 2, 1}, 8, 11},       // half 2 by 1, y 2
                      ScaleCase{false, {1, 0, 0}, {-2, 1, 1}, 7, 9.5f}));  // mirrored center

TEST_F(RaycastTest, MovedSceneryAndCollidersChangedInPlaceAreSeenAtOnce) {
  GameObject& target = Target({0, 0, 5}, 0.5f);
  const engine::Ray ray{{3, 0, 0}, {0, 0, 1}};
  // The sphere is 3 to the side with radius 0.5, so this misses. It also makes the world answer a
  // query with the old position before the move.
  EXPECT_FALSE(world_.Raycast(ray, 20));
  target.transform().SetPosition({3, 0, 5});
  auto hit = world_.Raycast(ray, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);

  target.transform().SetPosition({3, 0, 9});
  hit = world_.Raycast(ray, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8.5f, 1e-4f);

  // Changes the component's field directly, with no call to the world: the near surface moves from
  // 9 - 0.5 to 9 - 1.
  target.GetComponent<engine::SphereCollider>()->radius = 1;
  hit = world_.Raycast(ray, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8, 1e-4f);
}

TEST_F(RaycastTest, FindsABallWhereTheLastStepOrGameCodeLeftIt) {
  GameObject& ball = Ball({0, 0, 5});
  world_.SetGravity({0, 0, 0});
  Body(ball).SetVelocity({10, 0, 0});
  // Ten steps of 0.02 at speed 10 carry the ball 2 units along x. Its radius is only 0.12, so the
  // ray at x = 2 would miss it at its starting place.
  Steps(10);
  auto hit = world_.Raycast({{2, 0, 0}, {0, 0, 1}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &ball);

  // Placing a moving body by its transform must count at once, before another step runs.
  ball.transform().SetPosition({-3, 1, 5});
  hit = world_.Raycast({{-3, 1, 0}, {0, 0, 1}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &ball);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A taller phone than 9:16 widens the view so the sides of the court stay in it; aiming
// through the widened view still lands where the screen shows.
TEST_F(RaycastTest, ANarrowScreenKeepsTheWidthOfTheAspectTheCameraIsToldToKeep) {
  camera_.keepWidthBelowAspect = 540.0f / 960.0f;
  camera_.pixelRect = {0, 0, 540, 960};
  // Taken while the screen is 9:16, as the world point that must stay on the left edge when the
  // screen narrows below.
  const glm::vec3 leftEdge = camera_.ScreenToWorldPoint({0, 480}, 10);
  EXPECT_EQ(camera_.VerticalFieldOfView(), camera_.fieldOfView) << "9:16 itself is unchanged";

  // 1080 / 2340 is about 0.46, below the kept 0.5625, so the vertical field of view has to grow to
  // hold the same width.
  camera_.pixelRect = {0, 0, 1080, 2340};
  EXPECT_GT(camera_.VerticalFieldOfView(), camera_.fieldOfView);
  EXPECT_NEAR(camera_.WorldToScreenPoint(leftEdge).x, 0, 0.5f) << "still at the left edge";
  for (const glm::vec2 screen : {glm::vec2(540, 1170), glm::vec2(10, 2000)}) {
    const glm::vec3 back = camera_.WorldToScreenPoint(camera_.ScreenToWorldPoint(screen, 7));
    EXPECT_NEAR(back.x, screen.x, 0.01f);
    EXPECT_NEAR(back.y, screen.y, 0.01f);
  }
  camera_.keepWidthBelowAspect = 0;
  // With the vertical view fixed, the half width shrinks by 0.5625 / 0.4615, about 1.22, so the
  // point lands near 540 - 540 * 1.22, about 118 pixels off the screen.
  EXPECT_LT(camera_.WorldToScreenPoint(leftEdge).x, -50) << "unkept, the edge falls off";

  camera_.keepWidthBelowAspect = 540.0f / 960.0f;
  camera_.pixelRect = {0, 0, 1280, 720};
  EXPECT_EQ(camera_.VerticalFieldOfView(), camera_.fieldOfView) << "a wide screen is wide enough";
}

// A shifted lens lifts the whole picture by its share of the screen and leaves every ray where
// it was: the drawn frame, the screen point of a world point and the ray back through it agree.
TEST_F(RaycastTest, AShiftedLensLiftsThePictureAndKeepsEveryRay) {
  camera_.pixelRect = {0, 0, 540, 960};
  const glm::vec3 point(1.2f, -0.4f, 6);
  const glm::vec3 before = camera_.WorldToScreenPoint(point);
  // Recorded before the lens shifts, to compare with the ray through the shifted screen point.
  const glm::vec3 direction = camera_.ScreenPointToRay(glm::vec2(before)).direction;
  camera_.lensShiftY = 0.1f;
  const glm::vec3 after = camera_.WorldToScreenPoint(point);
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y + 96, 1e-2f) << "a tenth of 960 pixels up";
  const engine::Ray ray = camera_.ScreenPointToRay(glm::vec2(after));
  EXPECT_NEAR(glm::distance(ray.direction, direction), 0, 1e-5f);
  // The z of a screen point is its depth, so it can be passed straight back to recover the world
  // point.
  EXPECT_NEAR(glm::distance(camera_.ScreenToWorldPoint(glm::vec2(after), after.z), point), 0,
              1e-4f);
  // Repeats the projection by hand with the camera's matrices: dividing by w gives -1 to 1 across
  // the screen, which is then mapped to 540 by 960 pixels. This catches a shift applied to the
  // screen conversions but not to the projection matrix, or the reverse.
  const glm::vec4 clip = camera_.Projection() * camera_.View() * glm::vec4(point, 1);
  EXPECT_NEAR((clip.x / clip.w + 1) / 2 * 540, after.x, 1e-2f) << "drawn where it is found";
  EXPECT_NEAR((clip.y / clip.w + 1) / 2 * 960, after.y, 1e-2f);
}

}  // namespace
}  // namespace physics_test

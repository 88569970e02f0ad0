/*
 * Checks how local position, rotation and scale combine into world space, and back again. Expected
 * vectors are worked out by hand for quarter turns, with +z as forward, +x as right and +y as up.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace {

// Compares by distance, since rotations leave small rounding errors.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_LT(glm::distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                        << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace

TEST(Transform, ChildrenFollowTheirParentsPoseAndScale) {
  engine::Engine engine;
  engine::GameObject& parent = engine.CreateObject("parent");
  parent.transform().localPosition = {1, 2, 3};
  parent.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  parent.transform().localScale = glm::vec3(2.0f);
  engine::GameObject& child = engine.CreateObject("child", &parent);
  child.transform().localPosition = {0, 0, 1};

  // A quarter turn about up takes the parent's forward (+z) to +x.
  ExpectNear(parent.transform().forward(), {1, 0, 0}, "forward");
  ExpectNear(parent.transform().right(), {0, 0, -1}, "right");
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3).
  ExpectNear(child.transform().position(), {3, 2, 3}, "child position");
  ExpectNear(parent.transform().TransformPoint({0, 1, 1}), {3, 4, 3}, "local to world");
  ExpectNear(parent.transform().InverseTransformPoint({3, 4, 3}), {0, 1, 1}, "world to local");
  ExpectNear(child.transform().lossyScale(), glm::vec3(2.0f), "scale");

  child.transform().SetPosition({1, 2, 0});
  ExpectNear(child.transform().position(), {1, 2, 0}, "placed in world space");
  // Seen from the parent, the target lies at (0, 0, -3) in world axes. Undoing the turn gives (3,
  // 0, 0), and undoing the scale of 2 gives 1.5.
  ExpectNear(child.transform().localPosition, {1.5f, 0, 0}, "through the parent's frame");

  // Re-parenting may keep the world pose.
  child.SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {1, 2, 0}, "kept pose");
}

TEST(Transform, TurnsAboutItsOwnAxesAndLooksAtTargets) {
  engine::Engine engine;
  engine::Transform& t = engine.CreateObject("o").transform();
  t.RotateLocal({0, 1, 0}, 90);
  t.RotateLocal({1, 0, 0}, 90);  // about its own (already turned) right axis
  // The first turn points forward to +x; a positive turn about the right axis then tips it down to
  // -y.
  ExpectNear(t.forward(), {0, -1, 0}, "pitched down after the turn");
  ExpectNear(t.right(), {0, 0, -1}, "right stays level");

  t.localPosition = {0, 1, 0};
  t.LookAt({0, 1, 5});
  ExpectNear(t.forward(), {0, 0, 1}, "looks along +z");
  ExpectNear(t.up(), {0, 1, 0}, "up kept");
  t.LookAt({0, 10, 0});  // straight up: still a proper frame
  ExpectNear(t.forward(), {0, 1, 0}, "looks up");
  // Here the view direction is parallel to up, so the two alone define no right axis; a collapsed
  // one would have length 0.
  EXPECT_NEAR(glm::length(t.right()), 1.0f, 1e-5f);
}

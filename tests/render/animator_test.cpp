#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace engine {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    object.transform().localPosition = {0, 1, 0};
    animator.period = 2.0f;
    animator.positionOffset = {0, 0.5f, 0};
    animator.scaleOffset = {0.2f, 0.2f, 0.2f};
    animator.rotationDegrees = {0, 90, 0};
    engine.Step(0);  // start
  }
  // Runs frames of 0.1 s until `seconds` have been animated.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.1f)); ++i) engine.Step(0.1f);
  }

  Engine engine;
  GameObject& object = engine.CreateObject("coin");
  Animator& animator = object.AddComponent<Animator>();
};

TEST_F(AnimatorTest, SineOffsetsOverThePeriod) {
  struct Point {
    float at, wave;
  };
  // At a quarter period the offsets peak, at half they pass rest, at three quarters they
  // reach the other side.
  const Point points[] = {{0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.5f, 1.0f}};
  float done = 0;
  for (const Point& p : points) {
    Run(p.at - done);
    done = p.at;
    const Transform& t = object.transform();
    EXPECT_NEAR(t.localPosition.y, 1.0f + 0.5f * p.wave, 1e-4f) << "at " << p.at;
    EXPECT_NEAR(t.localScale.x, 1.0f + 0.2f * p.wave, 1e-4f) << "at " << p.at;
    const glm::vec3 facing = t.localRotation * glm::vec3(0, 0, 1);
    const float turned = glm::degrees(std::atan2(facing.x, facing.z));
    EXPECT_NEAR(turned, 90.0f * p.wave, 1e-2f) << "at " << p.at;
  }
}

TEST_F(AnimatorTest, DisabledItRestsAndStaysPut) {
  Run(0.5f);
  ASSERT_NEAR(object.transform().localPosition.y, 1.5f, 1e-4f);
  animator.SetEnabled(false);
  EXPECT_NEAR(object.transform().localPosition.y, 1.0f, 1e-5f);
  EXPECT_NEAR(object.transform().localScale.x, 1.0f, 1e-5f);
  object.transform().localPosition.x = 3;  // the game may move it meanwhile
  Run(0.7f);
  EXPECT_EQ(object.transform().localPosition, glm::vec3(3, 1, 0));
  // Enabled again it starts over around the pose it has now.
  animator.SetEnabled(true);
  Run(0.5f);
  EXPECT_NEAR(object.transform().localPosition.y, 1.5f, 1e-4f);
  EXPECT_NEAR(object.transform().localPosition.x, 3.0f, 1e-5f);
}

TEST_F(AnimatorTest, PausedGameTimeHoldsItUnlessUnscaled) {
  engine.SetTimeScale(0);
  Run(0.5f);
  EXPECT_NEAR(object.transform().localPosition.y, 1.0f, 1e-5f);
  animator.unscaledTime = true;
  Run(0.5f);
  EXPECT_NEAR(object.transform().localPosition.y, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine

#include "ui/swipe_hint.h"

#include <gtest/gtest.h>

#include "global/pref_keys.h"
#include "platform/physics/sphere_collider.h"
#include "scenes/game_points.h"
#include "shooting/goal_area.h"
#include "shooting/shot_ball.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

// The gameplay scene of a mode, on a fresh store unless the test has written to it.
struct Hint : ::testing::Test {
  GameWorld world;

  SwipeHint* Start(const char* scene = "GamePlay1") {
    world.engine.LoadScene(scene);
    world.Frames(2);
    return world.engine.FindFirstActive<SwipeHint>();
  }
  void Press(glm::vec2 at) {
    world.pointer.FeedDown(at);
    world.Frames(1);
    world.pointer.FeedUp(at);
    world.Frames(1);
  }
  void Goal() {
    engine::GameObject& ball = world.engine.CreateObject("Ball");
    ball.AddComponent<ShotBall>();
    world.engine.FindFirstActive<GoalArea>()->OnTriggerEnter(
        ball.AddComponent<engine::SphereCollider>());
    world.Frames(1);
  }
  std::optional<glm::vec2> Point(const char* name) {
    for (const auto& p : scenes::GamePoints(world.engine))
      if (p.name == name) return p.at;
    return std::nullopt;
  }
};

glm::vec2 Center(const engine::UiRect& rect) {
  const auto box = rect.ScreenBox();
  return box ? (box->min + box->max) * 0.5f : glm::vec2(-1e9f);
}

}  // namespace

// The stroke runs from the ball toward the rim whatever the window and whichever mode: every
// place the finger takes lies on the line between them, it starts at the ball and it goes
// most of the way up.
TEST_F(Hint, TheFingerSwipesFromTheBallTowardTheRimInEveryModeAndWindow) {
  const glm::ivec2 sizes[] = {{540, 960}, {1080, 2340}, {1280, 720}};
  const char* scenes[] = {"GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4", "GamePlay5"};
  for (const glm::ivec2 size : sizes)
    for (const char* scene : scenes) {
      SCOPED_TRACE(testing::Message() << scene << " at " << size.x << "x" << size.y);
      world.screen.width = size.x;
      world.screen.height = size.y;
      SwipeHint* hint = Start(scene);
      ASSERT_NE(hint, nullptr);
      ASSERT_TRUE(hint->showing());
      float nearest = 1, furthest = 0;
      for (int i = 0; i < 80; ++i) {
        world.Frames(1);
        if (hint->group->alpha <= 0) continue;  // between strokes
        // Both ends as they are now: the ball rolls in, and some hoops move.
        const auto ball = Point("ball"), rim = Point("rim");
        ASSERT_TRUE(ball && rim);
        const glm::vec2 way = *rim - *ball;
        const glm::vec2 at = Center(*hint->finger);
        const float along = glm::dot(at - *ball, way) / glm::dot(way, way);
        const float aside =
            std::abs(way.x * (at.y - ball->y) - way.y * (at.x - ball->x)) / glm::length(way);
        EXPECT_LT(aside, 2.0f) << "the finger strays from the line at " << at.x << "," << at.y;
        nearest = std::min(nearest, along);
        furthest = std::max(furthest, along);
      }
      EXPECT_LT(nearest, 0.15f) << "a stroke starts at the ball";
      EXPECT_GT(furthest, 0.6f) << "and goes most of the way to the rim";
      EXPECT_LT(furthest, 1.0f) << "without passing it";
    }
}

// Shown on a fresh store's first level, gone at the first press, back on the next level
// while no goal has gone in, and never again after the first goal.
TEST_F(Hint, ShowsUntilTheFirstPressOfEachLevelUntilTheFirstGoal) {
  SwipeHint* hint = Start();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->showing()) << "a fresh store's first level";
  world.Run(0.5);
  EXPECT_TRUE(hint->showing()) << "it waits for the player";
  Press({270, 700});
  EXPECT_FALSE(hint->showing()) << "gone at the first press";
  world.Run(2.0);
  EXPECT_FALSE(hint->showing()) << "for the rest of the level";
  EXPECT_FALSE(Prefs::HasKey(SwipeHint::kFirstGoalKey));

  Prefs::SetInt(PrefKeys::kLastSelectedLevel, 1);
  hint = Start();
  EXPECT_TRUE(hint->showing()) << "the next level, still without a goal";
  Press({270, 700});
  Goal();
  EXPECT_EQ(Prefs::GetInt(SwipeHint::kFirstGoalKey), 1) << "the first goal is kept";

  for (const char* scene : {"GamePlay1", "GamePlay2", "GamePlay4"}) {
    SCOPED_TRACE(scene);
    hint = Start(scene);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->showing()) << "never after the first goal";
    world.Run(1.5);
    EXPECT_FALSE(hint->showing());
  }
}

// A goal scored while the hint is still up ends it at once.
TEST_F(Hint, AGoalWhileShownEndsTheLessons) {
  SwipeHint* hint = Start("GamePlay3");
  ASSERT_TRUE(hint && hint->showing());
  Goal();
  EXPECT_FALSE(hint->showing());
  EXPECT_EQ(Prefs::GetInt(SwipeHint::kFirstGoalKey), 1);
}

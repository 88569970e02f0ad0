/*
 * Launches a ball near a hoop, a floor and a shelf, lets the world run for a set time, then
 * compares the ball's in-flight flag with the expected one. Each row of the case table supplies
 * the start, the velocity, the time and the expected flag to the one parameterized test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "shooting/shot_ball.h"
#include "support/game_world.h"

namespace {

// A launched ball somewhere around a hoop whose goal sits under a rim at (0, 3, 6).
struct FlightCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 velocity;
  double seconds;
  // Expected only once `seconds` have run; straight after the launch the flag must be true in
  // every case.
  bool inFlight;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `FlightCase`.
void PrintTo(const FlightCase& c, std::ostream* os) {
  *os << c.name;
}

class ShotFlight : public ::testing::TestWithParam<FlightCase> {};

}  // namespace

TEST_P(ShotFlight, LastsUntilTheBallLandsOrComesToRest) {
  const FlightCase c = GetParam();
  GameWorld world;
  world.Spawn(R"({"include": ["gameplay/hoop.json"], "objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40],
     "components": {"BoxCollider": {"material": {"bounciness": 0.5}}}},
    {"name": "Shelf", "position": [4, 4.5, 6], "scale": [1, 1, 1],
     "components": {"BoxCollider": {"material": {"bounciness": 0}}}},
    {"use": "Level", "active": true, "position": [0, 3, 6]}]})");
  // These frames pass before the ball exists, so it still starts exactly at `c.from`.
  world.Frames(2);
  engine::GameObject& ball = world.engine.CreateObject("Ball");
  ball.transform().localScale = glm::vec3(0.5f);
  ball.transform().localPosition = c.from;
  // Scaled by 0.5, the radius is 0.25 in the world: started at y 5.26, the ball's underside is
  // 0.01 above the shelf's top at 5.
  ball.AddComponent<engine::SphereCollider>().radius = 0.5f;
  auto& body = ball.AddComponent<engine::Rigidbody>();
  auto& marker = ball.AddComponent<ShotBall>();
  EXPECT_FALSE(marker.inFlight()) << "a ball not yet launched is not in flight";
  body.SetVelocity(c.velocity);
  marker.MarkLaunched();
  EXPECT_TRUE(marker.inFlight());
  world.Run(c.seconds);
  const glm::vec3 at = ball.transform().position();
  EXPECT_EQ(marker.inFlight(), c.inFlight) << "at " << at.x << ", " << at.y << ", " << at.z;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShotFlight,
    ::testing::Values(
        FlightCase{"RisingTowardTheRim", {0, 1.4f, 0}, {0, 7, 5}, 0.3, true},
        FlightCase{"FallingFromHighAboveTheRim", {3, 9, 6}, {0, 0, 0}, 0.5, true},
        FlightCase{"DroppedBesideTheHoopOntoTheFloor", {3, 4, 6}, {0, 0, 0}, 1.5, false},
        FlightCase{"ThrownShortOntoTheFloor", {0, 1.4f, 0}, {0, 2, 2}, 1.5, false},
        FlightCase{"AtRestOnAShelfAboveTheRim", {4, 5.26f, 6}, {0, 0, 0}, 1.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

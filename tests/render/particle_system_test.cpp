#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/engine.h"
#include "platform/render/particle_instances.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystemTest() {
    engine.random().Seed(7);
    object.transform().localPosition = {1, 2, 3};
    fx.burstCount = 25;
    fx.lifetime = 1.0f;
    fx.speed = 5.0f;
    engine.Step(0);  // start
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Step(0.02f);
  }

  Engine engine;
  GameObject& object = engine.CreateObject("fx");
  ParticleSystem& fx = object.AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaySpawnsABurstThatEndsWithItsLifetime) {
  EXPECT_FALSE(fx.isPlaying());
  fx.Play();
  ASSERT_TRUE(fx.isPlaying());
  ASSERT_EQ(fx.particles().size(), 25u);
  for (const Particle& p : fx.particles()) {
    EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    EXPECT_GE(glm::length(p.velocity), 2.5f - 1e-4f);
    EXPECT_LE(glm::length(p.velocity), 5.0f + 1e-4f);
    EXPECT_LE(p.lifetime, 1.0f);
  }
  Run(0.5f);
  EXPECT_TRUE(fx.isPlaying());
  Run(0.55f);
  EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEveryParticle) {
  fx.Play();
  fx.Play();
  EXPECT_EQ(fx.particles().size(), 50u);
  fx.Stop();
  EXPECT_FALSE(fx.isPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsDownAndParticlesFade) {
  fx.spread = 0;  // straight up the object's axis
  fx.gravity = 1;
  fx.Play();
  const float rise = fx.particles()[0].velocity.y;
  EXPECT_GT(rise, 0);
  EXPECT_NEAR(fx.particles()[0].velocity.x, 0, 1e-4f);
  Run(0.1f);
  EXPECT_NEAR(fx.particles()[0].velocity.y, rise - 9.81f * 0.1f, 1e-3f);
  Run(0.7f);
  // Past the start of its fade every particle is dimmer than it was born.
  ASSERT_TRUE(fx.isPlaying());
  for (const Particle& p : fx.particles()) EXPECT_LT(p.color.a, p.startColor.a);
}

TEST_F(ParticleSystemTest, FollowsGameTimeAndPaletteAndIsRepeatable) {
  fx.palette = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  fx.Play();
  for (const Particle& p : fx.particles())
    EXPECT_TRUE(p.startColor == fx.palette[0] || p.startColor == fx.palette[1]);
  const glm::vec3 before = fx.particles()[3].position;
  engine.SetTimeScale(0);
  Run(0.2f);
  EXPECT_EQ(fx.particles()[3].position, before);

  Engine other;
  other.random().Seed(7);
  auto& twin = other.CreateObject("fx").AddComponent<ParticleSystem>();
  twin.burstCount = 25;
  twin.speed = 5.0f;
  twin.lifetime = 1.0f;
  twin.palette = fx.palette;
  twin.Play();
  EXPECT_EQ(twin.particles()[3].velocity, fx.particles()[3].velocity);
}

// Particles nobody looks at are advanced when next looked at, by the same steps: bursts seen
// every frame and bursts first seen after uneven frames are the same, a second burst fired
// unseen included (it finds the room the first one's ended particles left, and lives only
// through the frames after it), and bursts kept up unseen for longer than any life; particles
// never seen end with their life all the same.
TEST_F(ParticleSystemTest, UnseenFramesAreReplayedStepByStep) {
  Engine other;
  other.random().Seed(7);
  GameObject& twin = other.CreateObject("fx");
  twin.transform().localPosition = object.transform().localPosition;
  auto& watched = twin.AddComponent<ParticleSystem>();
  for (ParticleSystem* s : {&fx, &watched}) {
    s->burstCount = 25;
    s->speed = 5.0f;
    s->lifetime = 1.0f;
    s->drag = 0.8f;
    s->maxParticles = 40;
  }
  other.Step(0);
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const float dt = 0.01f + 0.004f * static_cast<float>(i % 7);
      engine.Step(dt);
      other.Step(dt);
      (void)watched.particles();
    }
  };
  fx.Play();
  watched.Play();
  frames(35);  // 0.76 s: some of the first burst have ended
  fx.Play();
  watched.Play();
  ASSERT_EQ(watched.particles().size(), 40u) << "the second burst stops at the most that may fly";
  frames(5);
  ASSERT_GT(watched.particles().size(), 25u) << "some of the first burst still fly";
  ASSERT_EQ(fx.particles().size(), watched.particles().size());
  for (size_t i = 0; i < fx.particles().size(); ++i) {
    EXPECT_EQ(fx.particles()[i].position, watched.particles()[i].position);
    EXPECT_EQ(fx.particles()[i].age, watched.particles()[i].age);
    EXPECT_EQ(fx.particles()[i].color, watched.particles()[i].color);
    EXPECT_EQ(fx.particles()[i].size, watched.particles()[i].size);
  }

  // Bursts every 0.3 s for 15 s, faster than they die out, seen on one side only.
  for (int burst = 0; burst < 50; ++burst) {
    fx.Play();
    watched.Play();
    frames(15);
  }
  ASSERT_EQ(fx.particles().size(), watched.particles().size());
  for (size_t i = 0; i < fx.particles().size(); ++i)
    EXPECT_EQ(fx.particles()[i].position, watched.particles()[i].position);

  fx.maxParticles = 25;
  Run(1.1f);
  fx.Play();
  EXPECT_EQ(fx.particles().size(), 25u) << "the unseen bursts ended and freed their room";
}

TEST_F(ParticleSystemTest, BurstsStopShortOfTheMostThatMayFly) {
  fx.maxParticles = 30;
  fx.Play();
  fx.Play();
  EXPECT_EQ(fx.particles().size(), 30u);
  Run(1.1f);
  fx.Play();
  EXPECT_EQ(fx.particles().size(), 25u);
}

// A sound burst becomes its instance data, laid out as the pass reads it; a burst whose
// particles hold NaN, inf or enormous numbers, or show nothing, adds nothing.
TEST_F(ParticleSystemTest, OnlyParticlesTheGpuMaySeeBecomeInstances) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  fx.burstCount = 5;
  fx.Play();
  std::vector<float> sound;
  ASSERT_EQ(AppendParticleInstances(fx, sound), 5);
  ASSERT_EQ(sound.size(), 5u * kParticleInstanceFloats);
  const Particle& first = fx.particles()[0];
  EXPECT_EQ(std::vector<float>(sound.begin(), sound.begin() + kParticleInstanceFloats),
            (std::vector<float>{first.position.x, first.position.y, first.position.z, first.size,
                                first.color.r, first.color.g, first.color.b, first.color.a,
                                first.rotation}));

  const struct {
    const char* name;
    void (*spoil)(ParticleSystem&);
  } cases[] = {
      {"NaN size", [](ParticleSystem& s) { s.size = kNaN; }},
      {"inf size", [](ParticleSystem& s) { s.size = kInf; }},
      {"enormous size", [](ParticleSystem& s) { s.size = 1e7f; }},
      {"no size", [](ParticleSystem& s) { s.size = 0; }},
      {"NaN color",
       [](ParticleSystem& s) {
         s.color = {1, kNaN, 0, 1};
       }},
      {"clear",
       [](ParticleSystem& s) {
         s.color = {1, 1, 1, 0};
       }},
      {"NaN speed", [](ParticleSystem& s) { s.speed = kNaN; }},
      {"inf speed", [](ParticleSystem& s) { s.speed = kInf; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fx.Stop();
    fx.size = 0.15f;
    fx.color = {1, 0.85f, 0.35f, 1};
    fx.speed = 5;
    fx.Play();
    c.spoil(fx);
    fx.Play();
    fx.Simulate(0.1f);
    std::vector<float> out = {-1};  // added to, never cleared
    EXPECT_EQ(AppendParticleInstances(fx, out), 5);
    EXPECT_EQ(out.size(), 1u + 5u * kParticleInstanceFloats);
  }
}

}  // namespace
}  // namespace engine

#include "platform/render/particle_system.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/core/engine.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// The share of its life over which a particle fades out.
constexpr float kFade = 0.3f;
// Beyond the rounding of a life's frame times summed one by one.
constexpr float kPastEveryLife = 1e-3f;
// Bursts fired faster than they die out, unseen, would keep the frames waiting for ever: past
// this many, they are applied.
constexpr size_t kMostUnseenSteps = 600;
}  // namespace

void ParticleSystem::Play() {
  // The new particles are born after the unseen frames: they are not advanced through them.
  size_t flying = FlyingAfterUnseenSteps();
  Random& random = engine().random();
  const glm::vec3 origin = transform().position();
  const glm::quat rotation = transform().rotation();
  const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
  const size_t most = static_cast<size_t>(std::max(maxParticles, 0));
  for (int i = 0; i < burstCount && flying < most; ++i) {
    // Uniform over the spherical cap around up: cos(angle) uniform in [cos(spread), 1].
    const float z = random.Range(cosSpread, 1.0f);
    const float around = random.Range(0.0f, glm::two_pi<float>());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 dir = rotation * glm::vec3(ring * std::cos(around), z, ring * std::sin(around));
    Particle p;
    p.position = origin;
    p.velocity = dir * speed * random.Range(0.5f, 1.0f);
    p.lifetime = std::max(lifetime, 0.0f) * random.Range(0.7f, 1.0f);
    p.startColor =
        palette.empty()
            ? color
            : palette[static_cast<size_t>(random.Range(0, static_cast<int>(palette.size())))];
    p.startSize = size * random.Range(0.7f, 1.0f);
    p.rotation = random.Range(0.0f, glm::two_pi<float>());
    p.spin = random.Range(-6.0f, 6.0f);
    p.color = p.startColor;
    p.size = p.startSize;
    p.firstUnseenStep = unseenSteps_.size();
    if (p.lifetime > 0) {
      particles_.push_back(p);
      ++flying;
      longestLife_ = std::max(longestLife_, p.lifetime);
    }
  }
  sinceBurst_ = 0;
}

size_t ParticleSystem::FlyingAfterUnseenSteps() const {
  if (unseenSteps_.empty()) return particles_.size();
  // Ages alone tell which particles the unseen frames ended; a burst's particles share their
  // age and frames, so each burst's is summed once.
  size_t flying = 0;
  float bornAge = -1, age = 0;
  size_t from = 0;
  for (const Particle& p : particles_) {
    if (p.age != bornAge || p.firstUnseenStep != from) {
      bornAge = p.age;
      from = p.firstUnseenStep;
      age = p.age;
      for (size_t i = from; i < unseenSteps_.size(); ++i) age += unseenSteps_[i];
    }
    if (age < p.lifetime) ++flying;
  }
  return flying;
}

void ParticleSystem::Stop() {
  particles_.clear();
  unseenSteps_.clear();
  sinceBurst_ = 0;
  longestLife_ = 0;
}

const std::vector<Particle>& ParticleSystem::particles() const {
  CatchUp();
  return particles_;
}

void ParticleSystem::Simulate(float dt) {
  CatchUp();
  Advance(dt, 0);
}

void ParticleSystem::CatchUp() const {
  if (unseenSteps_.empty()) return;
  for (size_t i = 0; i < unseenSteps_.size(); ++i) Advance(unseenSteps_[i], i);
  for (Particle& p : particles_) p.firstUnseenStep = 0;
  unseenSteps_.clear();
}

void ParticleSystem::Advance(float dt, size_t step) const {
  if (dt <= 0) return;
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    if (p.firstUnseenStep > step) continue;
    p.age += dt;
    p.velocity.y -= gravity * kGravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    const float left = 1.0f - p.age / p.lifetime;
    p.color = p.startColor;
    p.color.a *= std::clamp(left / kFade, 0.0f, 1.0f);
    // Sparks shrink as they die; confetti keeps its size.
    if (shape != ParticleShape::Confetti)
      p.size = p.startSize * std::clamp(0.4f + left, 0.0f, 1.0f);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
  const float dt = engine().time().deltaTime;
  if (dt <= 0 || particles_.empty()) return;
  unseenSteps_.push_back(dt);
  sinceBurst_ += dt;
  // A little past the longest life after the last burst, every particle has ended.
  if (sinceBurst_ > longestLife_ + kPastEveryLife) {
    Stop();
  } else if (unseenSteps_.size() >= kMostUnseenSteps) {
    CatchUp();
  }
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/component.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};  // sRGB; alpha fades out towards the end of its life
  float size = 0;         // edge of its quad, metres
  float rotation = 0;     // radians, about the view axis
  float spin = 0;         // radians per second
  float age = 0, lifetime = 1;
  glm::vec4 startColor{1.0f};
  float startSize = 0;
  // The system's bookkeeping: the first of its frames not yet applied that this particle lives
  // through (it was born after the ones before).
  size_t firstUnseenStep = 0;
};

enum class ParticleBlend { Additive, Alpha };
// The look of one particle's quad.
enum class ParticleShape { Glow, Star, Confetti };

// Bursts of particles simulated on the CPU each frame in game time (so they run headless and
// stop with the time scale), drawn by the renderer as quads facing the camera.
class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  int burstCount = 40;
  float lifetime = 1.2f;  // seconds; each particle lives between 70% and 100% of it
  float speed = 4.0f;     // m/s at birth; each particle draws between 50% and 100% of it
  // Directions fall within this many degrees of the object's up axis: 180 is all round.
  float spread = 180.0f;
  glm::vec4 color{1.0f, 0.85f, 0.35f, 1.0f};
  // When not empty, each particle takes one of these instead of `color` (confetti).
  std::vector<glm::vec4> palette;
  float size = 0.15f;
  float gravity = 1.0f;  // multiples of 9.81 m/s^2, downwards
  float drag = 0.0f;     // share of the velocity lost per second
  ParticleBlend blend = ParticleBlend::Additive;
  ParticleShape shape = ParticleShape::Glow;
  bool playOnEnable = false;
  // At most this many fly at once; a burst stops short of it. Bursts fired faster than they die
  // out (a celebration at every goal) would otherwise pile up, and drawing cost with them.
  int maxParticles = 1000;

  // A burst from the object's position, added to whatever is still flying, up to maxParticles.
  void Play();
  // Ends every particle at once.
  void Stop();
  bool isPlaying() const { return !particles().empty(); }
  const std::vector<Particle>& particles() const;

  // Advances every particle by `dt` seconds now (the frame hook's steps wait to be looked at).
  void Simulate(float dt);

  void OnEnable() override;
  void OnFrame() override;

 private:
  // Advances the particles that live through frame `step` of the unseen ones.
  void Advance(float dt, size_t step) const;
  void CatchUp() const;
  size_t FlyingAfterUnseenSteps() const;

  // The frame hook only notes each frame's time: the particles are advanced, frame by frame,
  // when something looks at them (the renderer does every frame). A run that draws nothing
  // never pays for them, and what is seen is what stepping every frame would have shown.
  mutable std::vector<Particle> particles_;
  mutable std::vector<float> unseenSteps_;
  float sinceBurst_ = 0;   // frames' time since the last burst, seen or not
  float longestLife_ = 0;  // of the particles flying
};

}  // namespace engine

#pragma once

namespace engine {

// A platform service that takes part in the frame loop (input, physics, rendering, scripts).
class System {
 public:
  virtual ~System() = default;
  // Start of the frame: platform events (pointer, pause and resume, quit requests).
  virtual void BeginFrame() {}
  // One physics step of `dt` seconds of game time, after the physics-step hooks.
  virtual void Simulate(float /*dt*/) {}
  // End of the frame, after destruction and scene loading: drawing.
  virtual void EndFrame() {}
};

}  // namespace engine

/*
 * Works out the hoop's place from the physics time elapsed since OnStart instead of adding up
 * steps, so errors do not build up and Predict can use the same formula for another moment.
 * OnStart records the resting place and start time that the later calls measure from.
 */
#include "gameplay/hoop_motion.h"

#include <cmath>

#include "platform/scene/component_registry.h"

void HoopMotion::OnStart() {
  rest_ = transform().localPosition;
  startTime_ = engine().time().fixedTime;
}

void HoopMotion::OnPhysicsStep() {
  transform().localPosition = rest_ + OffsetAt(engine().time().fixedTime - startTime_);
}

glm::vec3 HoopMotion::OffsetAt(double seconds) const {
  // A period of zero would divide by zero below, so it counts as standing still.
  if (kind == HoopMotionKind::None || period <= 0) return glm::vec3(0.0f);
  const float phase = static_cast<float>(2.0 * M_PI * seconds / period);
  // With amplitude 2 and period 4, one second in gives a phase of pi/2 and s = 2: Slide moves 2
  // along x, Bob 1 along y.
  const float s = amplitude * std::sin(phase);
  switch (kind) {
    case HoopMotionKind::Slide:
      return {s, 0, 0};
    case HoopMotionKind::Bob:
      return {0, 0.5f * s, 0};
    case HoopMotionKind::Depth:
      return {0, 0, s};
    case HoopMotionKind::Circle:
      // Half the reach in z makes the path an ellipse: amplitude 2 spans 2 each way in x and 1 in
      // z.
      return {s, 0, amplitude * 0.5f * std::cos(phase)};
    case HoopMotionKind::None:
      break;
  }
  return glm::vec3(0.0f);
}

glm::vec3 HoopMotion::Predict(const glm::vec3& pointNow, double time) const {
  const double now = engine().time().fixedTime - startTime_;
  // Swapping the present offset for the future one works for any point that moves with the hoop,
  // without knowing its resting place.
  return pointNow + OffsetAt(time - startTime_) - OffsetAt(now);
}

void HoopMotion::Reflect(engine::TypeBuilder<HoopMotion>& t) {
  t.Enum("kind", &HoopMotion::kind,
         {{"None", HoopMotionKind::None},
          {"Slide", HoopMotionKind::Slide},
          {"Bob", HoopMotionKind::Bob},
          {"Depth", HoopMotionKind::Depth},
          {"Circle", HoopMotionKind::Circle}})
      // A sway wider than the court, or a loop longer than any level, is a fault in the data.
      .Field("amplitude", &HoopMotion::amplitude, {0.0f, 10.0f})
      .Field("period", &HoopMotion::period, {0.0f, 600.0f});
}

#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}
Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || owner_->engine().building() || !owner_->activeInHierarchy()) return;
  Engine::Operation operation(owner_->engine());
  if (enabled) {
    owner_->RunActivation(*this);
  } else if (enableHookRan_) {
    enableHookRan_ = false;
    owner_->engine().Guard(*this, "OnDisable", [&] { OnDisable(); });
  }
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
  engine().AddDelayedCall(*this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
  engine().AddDelayedCall(*this, name, delay, rate, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
  engine().CancelDelayedCalls(*this, &name);
}
void Component::CancelInvoke() {
  engine().CancelDelayedCalls(*this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
  return engine().HasDelayedCall(*this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
  return engine().AddRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
  engine().StopRoutine(*this, id);
}
void Component::StopAllRoutines() {
  engine().StopRoutines(*this);
}

}  // namespace engine

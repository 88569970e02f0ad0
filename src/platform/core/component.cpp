/*
 * Passes a component's requests on to whatever carries them out: its object, the Lifecycle or the
 * engine's Scheduler. Scheduler calls hand over the component itself, which ties each call or
 * routine to it. The engine is reached through the owner, which is null until the component is
 * attached, so a constructor must not use these.
 */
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
  // The owner test lets an unattached component answer false.
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  Lifecycle::SetEnabled(*this, enabled);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
  // A rate of 0 marks a call that does not repeat.
  engine().scheduler().Invoke(*this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
  engine().scheduler().Invoke(*this, name, delay, rate, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
  engine().scheduler().Cancel(*this, &name);
}
void Component::CancelInvoke() {
  // No name means every delayed call of this component.
  engine().scheduler().Cancel(*this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
  return engine().scheduler().IsInvoking(*this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
  return engine().scheduler().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
  engine().scheduler().Stop(*this, id);
}
void Component::StopAllRoutines() {
  engine().scheduler().StopAll(*this);
}

}  // namespace engine

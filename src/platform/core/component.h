#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/core/tracked.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Identifies a started timed routine, for stopping it.
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
};

// Behaviour attached to an object. The engine calls the hooks; see docs in the README.
class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Delayed calls, identified by the name of the operation they run. They wait in game
  // time and fire even while this component is disabled or its object inactive.
  void Invoke(const std::string& name, float delay, std::function<void()> call);
  void InvokeRepeating(const std::string& name, float delay, float rate,
                       std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Timed routines run synchronously up to their first wait. They stop when the object is
  // deactivated or destroyed, or when stopped explicitly. None starts on an inactive object.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // A copy with the same field values, for copy-creation from a template.
  virtual std::unique_ptr<Component> Clone() const = 0;

  // Hooks.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerEnter(Component& /*otherCollider*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

 protected:
  // Copies carry the enabled flag and the subclass's fields, nothing of the original's life.
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableHookRan_ = false;  // the last hook of the enable/disable pair was enable
  bool started_ = false;
};

// Base for concrete components: gives them copy-creation for free.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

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

// Behaviour attached to an object. The engine calls the hooks below; the Lifecycle runs the
// ones of creation, activity and destruction, in the order lifecycle.h sets out.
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

  // The hooks of every frame and every step that this type overrides: the frame walks only
  // the objects that have one, instead of every component of every active object. A type
  // that does not say overrides both.
  enum Hooks : unsigned char { kFrameHook = 1, kPhysicsStepHook = 2 };
  virtual unsigned char hooks() const { return kFrameHook | kPhysicsStepHook; }

  // Hooks. A hook that throws gets one error line naming it and the object; the frame goes on.
  // Once, the first time the object is active in the scene; may wire up, create, (de)activate.
  virtual void OnCreate() {}
  // After OnCreate, then on each (re)activation or enabling, inside that call; may subscribe.
  virtual void OnEnable() {}
  // Once, at the start pass before the first OnFrame, after every OnEnable of its scene load.
  virtual void OnStart() {}
  // Each frame while active, enabled and started; may Destroy and LoadScene (both at its end).
  virtual void OnFrame() {}
  // Each fixed step of game time (none at scale 0), started and enabled; apply forces here.
  virtual void OnPhysicsStep() {}
  // After the step in which this object and `otherCollider` began to overlap, one a trigger.
  virtual void OnTriggerEnter(Component& /*otherCollider*/) {}
  // Each time it stops being active or enabled, inside that call, and before OnDestroy.
  virtual void OnDisable() {}
  // Once if OnCreate ran, as the object goes (frame end, unload, quit); let go of things here.
  virtual void OnDestroy() {}
  // To the background (true) and back (false), active components only; may save or pause.
  virtual void OnAppPause(bool /*paused*/) {}
  // The application's window lost (false) or regained (true) the input focus, active
  // components only. The application is still in the foreground: another window is in front.
  virtual void OnAppFocus(bool /*focused*/) {}
  // Once at quit, active components only, before every OnDisable and OnDestroy; save here.
  virtual void OnAppQuit() {}

 protected:
  // Copies carry the enabled flag and the subclass's fields, nothing of the original's life.
  Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}

 private:
  friend class Lifecycle;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableHookRan_ = false;  // the last hook of the enable/disable pair was enable
  bool started_ = false;
  unsigned char hooks_ = 0;  // hooks(), kept as it is attached: the frame walks ask it constantly
};

// Base for concrete components: gives them copy-creation for free.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // A hook Derived (or a base between it and Component) overrides names a member of that
  // class; one it inherits untouched still names Component's.
  unsigned char hooks() const override {
    using Hook = void (Component::*)();
    constexpr bool frame = !std::is_same_v<decltype(&Derived::OnFrame), Hook>;
    constexpr bool step = !std::is_same_v<decltype(&Derived::OnPhysicsStep), Hook>;
    return static_cast<unsigned char>((frame ? Component::kFrameHook : 0) |
                                      (step ? Component::kPhysicsStepHook : 0));
  }
};

}  // namespace engine

#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/result.h"

namespace engine {

class Engine;
class Scheduler;

void ReportHookFailure(const Component& c, const char* hook, const std::exception& e);

// Runs a hook, turning an escaped exception into an error line so one faulty component
// cannot stop the frame.
template <class F>
void GuardHook(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportHookFailure(c, hook, e);
  }
}

// The objects of an engine from birth to death, and every hook a change of their life runs,
// so the order of hooks reads in one place:
//  - activation (the object becomes active in the scene, or a component is attached to an
//    active object or enabled on one): creation the first time, then enable; the start is
//    queued for the next start pass;
//  - deactivation: the component's routines stop, then disable;
//  - disabling a component: disable only (its routines go on);
//  - destruction: disable for everything that was active, then destruction hooks, then the
//    objects are gone;
//  - building (a scene, a copy) holds hooks back; what was built is activated as a whole.
class Lifecycle {
 public:
  using Objects = std::vector<std::unique_ptr<GameObject>>;

  Lifecycle(Engine& engine, Scheduler& scheduler) : engine_(engine), scheduler_(scheduler) {}
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // Hooks run inside an operation (an activation, a load, a copy, a destruction). Destruction
  // they ask for waits until the outermost operation is over, so no object goes away while it
  // is being walked; outside a frame it then happens at once.
  class Operation {
   public:
    explicit Operation(Lifecycle& lifecycle) : lifecycle_(lifecycle) {
      ++lifecycle_.operationDepth_;
    }
    ~Operation() {
      if (--lifecycle_.operationDepth_ == 0 && !lifecycle_.inFrame_) lifecycle_.DestroyPending();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    Lifecycle& lifecycle_;
  };

  Engine& engine() const { return engine_; }
  const Objects& objects() const { return objects_; }
  // While a frame runs, destruction waits for its end.
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
  bool inFrame() const { return inFrame_; }

  // --- births
  GameObject& Create(std::string name, GameObject* parent);
  GameObject& CreateTemplate(std::string name);
  GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Runs a scene builder with hooks held back, then activates what it made (unless told not
  // to: a check of scene files builds what it never runs). A failed build (an error or an
  // exception) leaves nothing behind: what it made goes without any hook, as none has run on it.
  Status Build(const std::function<Status()>& build, bool activate = true);
  void KeepAcrossLoads(GameObject& object);

  // --- changes asked for by objects and components
  void SetActive(GameObject& object, bool active);
  void SetParent(GameObject& object, GameObject* parent, bool keepWorldPose);
  void Attach(GameObject& object, std::unique_ptr<Component> component);
  // Static: a component may change its flag before it belongs to any object.
  static void SetEnabled(Component& component, bool enabled);

  // Start hooks of the components activated since the last pass.
  void RunStartPass();
  // Every component of the objects active in the scene when the walk begins; objects made
  // during it wait for the next walk.
  template <class F>
  void ForEachActiveComponent(F&& f) {
    ForEachActiveComponentOf(0, f);
  }
  // The same walk over only the objects with a component that overrides `hook` (a
  // Component::Hooks value): the others' components would all do nothing in it.
  template <class F>
  void ForEachActiveComponentOf(unsigned char hook, F&& f) {
    const unsigned char wanted = kInScene | static_cast<unsigned char>(hook << 1);
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
      if ((walk_[i] & wanted) != wanted) continue;
      GameObject& o = *objects_[i];
      for (size_t k = 0; k < o.components_.size(); ++k) f(*o.components_[k]);
    }
  }
  // Whether objects()[i] is active in the scene, as its activeInHierarchy() says. Most objects
  // of a scene are inactive level pieces; a walk that reads this packed copy skips them without
  // touching each object's memory.
  bool ActiveAt(size_t i) const { return (walk_[i] & kInScene) != 0; }

  // --- deaths
  void Destroy(GameObject& object);
  void DestroyPending();
  // Every root object not kept across loads.
  void DestroyScene();
  void DestroyAll();
  // Every Ref to the object and its components reads empty from here on, before any of them
  // is torn down.
  static void EndLifetimes(GameObject& object);

 private:
  void Activate(Component& c);
  void Deactivate(Component& c);
  void Disable(Component& c);
  // Brings every component of the subtree in line with whether it is active in the scene.
  void Propagate(GameObject& object, bool active);
  GameObject& CopyTree(const GameObject& from, GameObject* parent);
  // Activates the tops of what was made since `firstSerial`, unless a build is still going.
  void ActivateMade(unsigned long long firstSerial);
  void DiscardMade(unsigned long long firstSerial);
  void DestroyNow(std::vector<GameObject*> roots);
  std::vector<GameObject*> Roots(bool keepSurvivors) const;
  // Marks the subtree as on its way out; `going` collects it when given.
  static void MarkDestroyed(GameObject& object,
                            std::unordered_set<const GameObject*>* going = nullptr);

  friend class GameObject;
  // Kept by GameObject::RefreshActivity and Attach; renumbers the objects after removals.
  void NoteActivity(const GameObject& object);
  void Renumber();
  static unsigned char WalkBits(const GameObject& object);
  static constexpr unsigned char kInScene = 1;  // then the object's hooks, shifted by one

  Engine& engine_;
  Scheduler& scheduler_;
  Objects objects_;
  std::vector<unsigned char> walk_;  // WalkBits(*objects_[i]), packed
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Ref<Component>> pendingStart_;
  unsigned long long nextSerial_ = 1;
  int operationDepth_ = 0;
  bool inFrame_ = false;
  bool building_ = false;
};

}  // namespace engine

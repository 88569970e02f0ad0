#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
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
//    queued for the next start pass, and dropped if the object is asked to go before it;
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
  // The same walk over only the components that override `hook` (a Component::Hooks value),
  // on the objects that have one: the others would all do nothing in it. An object the
  // walk has not reached yet is visited when a hook activated it, and skipped when one
  // deactivated it.
  template <class F>
  void ForEachActiveComponentOf(unsigned char hook, F&& f) {
    assert(hook < walks_.size());
    const std::vector<uint64_t>& walk = walks_[hook];
    const size_t count = objects_.size();
    for (size_t i = Next(walk, 0, count); i < count; i = Next(walk, i + 1, count)) {
      GameObject& o = *objects_[i];
      for (size_t k = 0; k < o.components_.size(); ++k) {
        Component& c = *o.components_[k];
        if (hook == 0 || (c.hooks_ & hook) != 0) f(c);
      }
    }
  }
  // The first index from `from` on of an object active in the scene, or objects().size().
  size_t NextActive(size_t from) const { return Next(walks_[0], from, objects_.size()); }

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
  // Marks the subtree as on its way out; `now` marks it as going in the batch being destroyed.
  static void MarkDestroyed(GameObject& object, bool now = false);

  friend class GameObject;
  // Kept by GameObject::RefreshActivity and Attach; renumbers the objects after removals.
  void NoteActivity(const GameObject& object);
  void Renumber();
  // Sets the walk bits of objects()[i], whose bits are clear.
  void MarkWalks(size_t i, const GameObject& object);
  // The first index in [from, end) whose bit is set in `walk`, or `end`. It reads the bits as
  // they are at the call, so a walk sees what the hooks it ran so far changed.
  static size_t Next(const std::vector<uint64_t>& walk, size_t from, size_t end) {
    if (from >= end) return end;
    size_t word = from / 64;
    uint64_t bits = walk[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
      if (++word * 64 >= end) return end;
      bits = walk[word];
    }
    return std::min(end, word * 64 + static_cast<size_t>(std::countr_zero(bits)));
  }

  Engine& engine_;
  Scheduler& scheduler_;
  Objects objects_;
  // One bit per object, by index: walks_[0] whether it is active in the scene, walks_[hook]
  // whether it is and has a component overriding that hook. Most objects of a scene are
  // inactive level pieces; a walk over these bits passes 64 of them at a time without
  // touching their memory.
  std::array<std::vector<uint64_t>, 3> walks_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Ref<Component>> pendingStart_;
  unsigned long long nextSerial_ = 1;
  int operationDepth_ = 0;
  bool inFrame_ = false;
  bool building_ = false;
};

}  // namespace engine

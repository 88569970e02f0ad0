/*
 * Creates, copies, reparents, activates and destroys game objects, and runs the component hooks
 * each of these changes calls for. A change first settles the flags and parent links, then
 * Propagate walks the subtree and runs the hooks; start hooks are only queued, for RunStartPass.
 * Builds and copies set building_, which holds hooks back until ActivateMade finds the new objects
 * by serial number. Destruction requested inside a frame or an Operation collects in
 * pendingDestroy_. The bit sets in walks_ follow object indexes, so removals end in Renumber.
 */
#include "platform/core/lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace engine {

void ReportHookFailure(const Component& c, const char* hook, const std::exception& e) {
  Log::Error(std::string("Exception in ") + hook + " of " + c.gameObject().Path() + ": " +
             e.what());
}

// --- births

GameObject& Lifecycle::Create(std::string name, GameObject* parent) {
  objects_.push_back(
      std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextSerial_++)));
  GameObject& object = *objects_.back();
  object.index_ = objects_.size() - 1;
  // Indexes 0, 64, 128 and so on open a new 64-bit word in each walk; it must exist before
  // NoteActivity writes the object's bits.
  if (object.index_ % 64 == 0)
    for (auto& walk : walks_) walk.push_back(0);
  NoteActivity(object);
  if (parent) SetParent(object, parent, false);
  return object;
}

GameObject& Lifecycle::CreateTemplate(std::string name) {
  GameObject& object = Create(std::move(name), nullptr);
  object.template_ = true;
  object.RefreshActivity();
  return object;
}

GameObject& Lifecycle::Instantiate(const GameObject& original, GameObject* parent) {
  Operation operation(*this);
  // Build the copy with hooks held back, then activate it as a whole, as a scene load does.
  const unsigned long long firstSerial = nextSerial_;
  // The previous value is put back afterwards, so a copy made inside a running build does not
  // release the hooks of that build.
  const bool wasBuilding = std::exchange(building_, true);
  GameObject& copy = CopyTree(original, parent);
  building_ = wasBuilding;
  ActivateMade(firstSerial);
  return copy;
}

GameObject& Lifecycle::CopyTree(const GameObject& from, GameObject* parent) {
  GameObject& copy = Create(from.name_, parent);
  copy.tag_ = from.tag_;
  copy.layer_ = from.layer_;
  // The flag is written directly and then refreshed, as SetActive would open an operation and
  // compare states for a copy that runs no hooks yet.
  copy.activeSelf_ = from.activeSelf_;
  copy.RefreshActivity();
  copy.transform_.CopyPose(from.transform_);
  for (const auto& c : from.components_) Attach(copy, c->Clone());
  for (const GameObject* child : from.children_) CopyTree(*child, &copy);
  return copy;
}

Status Lifecycle::Build(const std::function<Status()>& build, bool activate) {
  Operation operation(*this);
  const unsigned long long firstSerial = nextSerial_;
  const bool wasBuilding = std::exchange(building_, true);
  Status built;
  try {
    built = build();
  } catch (const std::exception& e) {
    // An exception becomes an ordinary failed Status, so both kinds of failure go through the same
    // discard below.
    built = Fail(e.what());
  }
  building_ = wasBuilding;
  if (!built) {
    DiscardMade(firstSerial);
    return built;
  }
  if (activate) ActivateMade(firstSerial);
  return built;
}

// A top is a new object with no parent or with an older one; Propagate reaches the rest. With
// firstSerial 10, object 10 without a parent and object 12 under object 4 are tops, while object
// 11 under object 10 is not. The tops are collected before any hook runs, since hooks may add to
// objects_. Inside an outer build this does nothing: the outer call has a lower firstSerial and
// covers these objects too.
void Lifecycle::ActivateMade(unsigned long long firstSerial) {
  if (building_) return;
  std::vector<GameObject*> tops;
  for (const auto& o : objects_)
    if (o->serial_ >= firstSerial && (!o->parent_ || o->parent_->serial_ < firstSerial))
      tops.push_back(o.get());
  // Every creation and enable hook of what was made before any start hook.
  for (GameObject* top : tops)
    if (top->activeInHierarchy()) Propagate(*top, true);
}

void Lifecycle::DiscardMade(unsigned long long firstSerial) {
  auto made = [firstSerial](const GameObject* o) { return o->serial_ >= firstSerial; };
  // Older parents and the pending list drop their raw pointers while the new objects still exist,
  // because the test reads each object's serial.
  for (const auto& o : objects_)
    if (!made(o.get())) std::erase_if(o->children_, made);
  std::erase_if(pendingDestroy_, made);
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return made(o.get()); });
  Renumber();
  scheduler_.DropCallsOfGone();
}

// Roots looks at survives_ on root objects only, so the mark would have no effect on a child,
// which goes with its root.
void Lifecycle::KeepAcrossLoads(GameObject& object) {
  if (object.parent_) {
    Log::Error("Only root objects can survive scene loads: " + object.Path());
    return;
  }
  object.survives_ = true;
}

// --- changes of activity

void Lifecycle::NoteActivity(const GameObject& object) {
  // The index counts only if that slot really holds this object; otherwise the bits of another
  // object would be changed.
  const size_t i = object.index_;
  if (i >= objects_.size() || objects_[i].get() != &object) return;
  const uint64_t bit = uint64_t{1} << (i % 64);
  for (auto& walk : walks_) walk[i / 64] &= ~bit;
  MarkWalks(i, object);
}

// A hook value is both a mask for hooks_ and an index into walks_, so it has to be a single bit
// and smaller than the size of walks_. Bits are only set here, never cleared.
void Lifecycle::MarkWalks(size_t i, const GameObject& object) {
  if (!object.inScene_) return;
  const uint64_t bit = uint64_t{1} << (i % 64);
  walks_[0][i / 64] |= bit;
  for (const unsigned char hook : {Component::kFrameHook, Component::kPhysicsStepHook})
    if (object.hooks_ & hook) walks_[hook][i / 64] |= bit;
}

void Lifecycle::Renumber() {
  // Rounds up to whole words: 64 objects take one word, 65 take two. Create relies on this size
  // when it decides to add a word.
  for (auto& walk : walks_) walk.assign((objects_.size() + 63) / 64, 0);
  for (size_t i = 0; i < objects_.size(); ++i) {
    objects_[i]->index_ = i;
    MarkWalks(i, *objects_[i]);
  }
}

void Lifecycle::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  Operation operation(*this);
  // Under an inactive parent the object's own flag can change without changing its state in the
  // scene, and then no hook runs.
  const bool was = object.activeInHierarchy();
  object.activeSelf_ = active;
  object.RefreshActivity();
  const bool now = object.activeInHierarchy();
  if (was != now && !building_) Propagate(object, now);
}

void Lifecycle::SetParent(GameObject& object, GameObject* parent, bool keepWorldPose) {
  if (parent == object.parent_ || parent == &object) return;
  Operation operation(*this);
  // The world pose is read before the parent link changes, since it is what must be restored under
  // the new parent.
  const glm::vec3 pos = object.transform_.position();
  const glm::quat rot = object.transform_.rotation();
  const bool was = object.activeInHierarchy();
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = parent;
  if (parent) parent->children_.push_back(&object);
  object.RefreshActivity();
  // The pose is settled before any hook sees the object in its new place.
  if (keepWorldPose) {
    object.transform_.SetPosition(pos);
    object.transform_.SetRotation(rot);
  }
  const bool now = object.activeInHierarchy();
  if (was != now && !building_) Propagate(object, now);
}

void Lifecycle::Attach(GameObject& object, std::unique_ptr<Component> component) {
  Operation operation(*this);
  component->owner_ = &object;
  // The hook set is stored on the component and merged into the object's before NoteActivity,
  // which picks the walks from the object's set.
  component->hooks_ = component->hooks();
  object.hooks_ |= component->hooks_;
  NoteActivity(object);
  object.components_.push_back(std::move(component));
  if (!building_ && object.activeInHierarchy()) Activate(*object.components_.back());
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  GameObject* owner = c.owner_;
  // Without an active owner, or during a build, only the flag changes; Activate reads it when the
  // object is activated later.
  if (!owner || owner->lifecycle_->building_ || !owner->activeInHierarchy()) return;
  Lifecycle& self = *owner->lifecycle_;
  Operation operation(self);
  if (enabled) {
    self.Activate(c);
  } else {
    self.Disable(c);
  }
}

void Lifecycle::Activate(Component& c) {
  if (!c.created_) {
    // Set before the hook runs, so a hook that triggers another activation does not cause a second
    // OnCreate. Disabled components on an active object get OnCreate too, but not OnEnable.
    c.created_ = true;
    GuardHook(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // The creation hook may have deactivated the object or disabled the component.
  if (c.enabled_ && !c.enableHookRan_ && c.owner_->activeInHierarchy()) {
    c.enableHookRan_ = true;
    GuardHook(c, "OnEnable", [&] { c.OnEnable(); });
    // Disabling and enabling again before the start pass queues the component twice; RunStartPass
    // skips the second entry through started_.
    if (!c.started_) pendingStart_.emplace_back(c);
  }
}

void Lifecycle::Deactivate(Component& c) {
  // Routines outlast a mere disable, so they are stopped here even when Disable finds nothing to
  // do.
  scheduler_.StopAll(c);
  Disable(c);
}

void Lifecycle::Disable(Component& c) {
  // Pairs each OnDisable with an earlier OnEnable. Clearing the flag first keeps a nested call
  // from running the hook again.
  if (!c.enableHookRan_) return;
  c.enableHookRan_ = false;
  GuardHook(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Propagate(GameObject& object, bool active) {
  // Indexes, not iterators: hooks may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // A hook may have switched the object the other way, and that change has already run its own
    // walk; going on would apply the outdated state.
    if (active != object.activeInHierarchy()) return;
    Component& c = *object.components_[i];
    active ? Activate(c) : Deactivate(c);
  }
  for (size_t i = 0; i < object.children_.size(); ++i)
    if (object.children_[i]->activeSelf_) Propagate(*object.children_[i], active);
}

void Lifecycle::RunStartPass() {
  // Start hooks may activate further objects; those start in the same pass.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    // Swapping leaves the queue free for entries added by start hooks, which the outer loop takes
    // up as the next batch.
    batch.swap(pendingStart_);
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      // An object asked to go before its first frame never starts: its removal waits for
      // the end of the frame, and a start hook would run for something already gone.
      if (!c || c->started_ || !c->isActiveAndEnabled() || c->gameObject().destroyPending())
        continue;
      c->started_ = true;
      GuardHook(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

// --- deaths

void Lifecycle::MarkDestroyed(GameObject& object, bool now) {
  // The whole subtree is marked, so a later Destroy on a descendant returns at once.
  object.destroyPending_ = true;
  if (now) object.goingNow_ = true;
  for (GameObject* child : object.children_) MarkDestroyed(*child, now);
}

std::vector<GameObject*> Lifecycle::Roots(bool keepSurvivors) const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->parent_ && !(keepSurvivors && o->survives_)) roots.push_back(o.get());
  return roots;
}

void Lifecycle::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  MarkDestroyed(object);
  if (inFrame_ || operationDepth_ > 0) {
    pendingDestroy_.push_back(&object);
  } else {
    DestroyNow({&object});
  }
}

void Lifecycle::DestroyPending() {
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    // A root whose ancestor is in the batch too goes with that ancestor.
    std::erase_if(batch, [&](GameObject* o) {
      for (GameObject* p = o->parent_; p; p = p->parent_)
        if (std::find(batch.begin(), batch.end(), p) != batch.end()) return true;
      return false;
    });
    DestroyNow(std::move(batch));
  }
}

void Lifecycle::DestroyScene() {
  DestroyNow(Roots(true));
}

void Lifecycle::DestroyAll() {
  DestroyNow(Roots(false));
}

void Lifecycle::EndLifetimes(GameObject& object) {
  object.EndLifetime();
  for (auto& c : object.components_) c->EndLifetime();
}

void Lifecycle::DestroyNow(std::vector<GameObject*> roots) {
  Operation operation(*this);
  // Disable hooks first, then destruction hooks, then the objects go.
  for (GameObject* root : roots) {
    if (!root->activeInHierarchy()) continue;
    // Switching off the root alone makes the whole subtree inactive, so one walk runs the disable
    // hooks.
    root->activeSelf_ = false;
    root->RefreshActivity();
    Propagate(*root, false);
  }
  auto destroyHooks = [this](auto& self, GameObject& o) -> void {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      scheduler_.StopAll(c);
      // Components that were never activated had no OnCreate and so get no OnDestroy.
      if (c.created_) GuardHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    for (GameObject* child : o.children_) self(self, *child);
  };
  for (GameObject* root : roots) destroyHooks(destroyHooks, *root);
  for (GameObject* root : roots) {
    MarkDestroyed(*root, true);
    // A parent that stays must not keep a pointer to an object about to be freed.
    if (root->parent_) std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
  }
  // Only this batch goes now. Anything else its hooks asked to destroy waits for a batch of
  // its own, with hooks of its own.
  auto gone = [](const GameObject* o) { return o->goingNow_; };
  // The pending list is filtered before the objects are freed, as the test reads them;
  // pendingStart_ comes last, because its refs read empty only once their components are gone.
  std::erase_if(pendingDestroy_, gone);
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return gone(o.get()); });
  Renumber();
  scheduler_.DropCallsOfGone();
  std::erase_if(pendingStart_, [](const Ref<Component>& c) { return !c; });
}

}  // namespace engine

#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Frames longer than this are cut short, so a stall cannot snowball into physics steps.
constexpr float kMaxFrameDelta = 1.0f / 3.0f;
// Tolerance on comparisons of accumulated game time.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Engine::Engine(SceneList scenes) : sceneList_(std::move(scenes)) {
  previous_ = current_;
  current_ = this;
}

Engine::~Engine() {
  DestroyNow(Roots());
  for (auto& r : routines_) r.handle.destroy();
  routines_.clear();
  current_ = previous_;
}

Engine* Engine::Current() {
  return current_;
}

void Engine::ReportHookFailure(Component& c, const char* hook, const std::exception& e) {
  Log::Error(std::string("Exception in ") + hook + " of " + c.gameObject().Path() + ": " +
             e.what());
}

void Engine::AddSystem(System& system, int order) {
  auto after = std::upper_bound(systems_.begin(), systems_.end(), order,
                                [](int o, const auto& entry) { return o < entry.first; });
  systems_.insert(after, {order, &system});
}

void Engine::RemoveSystem(System& system) {
  std::erase_if(systems_, [&](const auto& entry) { return entry.second == &system; });
}

// --- objects

void Engine::MarkDestroyed(GameObject& object) {
  object.destroyPending_ = true;
  for (GameObject* child : object.children_) MarkDestroyed(*child);
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->parent()) roots.push_back(o.get());
  return roots;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextSerial_++));
  GameObject& object = *objects_.back();
  if (parent) object.SetParent(parent);
  return object;
}

GameObject& Engine::CreateTemplate(std::string name) {
  GameObject& object = CreateObject(std::move(name));
  object.template_ = true;
  object.RefreshActivity();
  return object;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  Operation operation(*this);
  // Build the copy with hooks held back, then activate it as a whole, as a scene load does.
  const bool wasBuilding = building_;
  building_ = true;
  auto copyTree = [this](auto& self, const GameObject& from, GameObject* to) -> GameObject& {
    GameObject& copy = CreateObject(from.name_, to);
    copy.tag_ = from.tag_;
    copy.layer_ = from.layer_;
    copy.activeSelf_ = from.activeSelf_;
    copy.RefreshActivity();
    copy.transform_.CopyPose(from.transform_);
    for (const auto& c : from.components_) copy.Attach(c->Clone());
    for (const GameObject* child : from.children_) self(self, *child, &copy);
    return copy;
  };
  GameObject& copy = copyTree(copyTree, original, parent);
  building_ = wasBuilding;
  if (!building_ && copy.activeInHierarchy()) copy.Propagate(true);
  return copy;
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  MarkDestroyed(object);
  if (inFrame_ || operationDepth_ > 0) {
    pendingDestroy_.push_back(&object);
  } else {
    DestroyNow({&object});
  }
}

Status Engine::AddObjects(const std::function<Status(Engine&)>& build, bool activate) {
  Operation operation(*this);
  const size_t firstNew = objects_.size();
  const bool wasBuilding = building_;
  building_ = true;
  Status built;
  try {
    built = build(*this);
  } catch (const std::exception& e) {
    built = Fail(e.what());
  }
  building_ = wasBuilding;
  std::vector<GameObject*> roots;
  for (size_t i = firstNew; i < objects_.size(); ++i)
    if (!objects_[i]->parent() && !objects_[i]->destroyPending_) roots.push_back(objects_[i].get());
  if (!built) {
    for (GameObject* root : roots) Destroy(*root);
    return built;
  }
  if (activate && !building_)
    for (GameObject* root : roots)
      if (root->activeInHierarchy()) root->Propagate(true);
  return built;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  if (object.parent()) {
    Log::Error("Only root objects can survive scene loads: " + object.Path());
    return;
  }
  object.survives_ = true;
}

GameObject* Engine::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->parent() || o->isTemplate() || o->name() != root) continue;
    if (slash == std::string_view::npos) return o.get();
    if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Engine::DestroyNow(std::vector<GameObject*> roots) {
  Operation operation(*this);
  // Disable hooks first, then destruction hooks, then the objects go.
  for (GameObject* root : roots) {
    if (!root->activeInHierarchy()) continue;
    root->activeSelf_ = false;
    root->RefreshActivity();
    root->Propagate(false);
  }
  auto destroyHooks = [this](auto& self, GameObject& o) -> void {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      StopRoutines(c);
      if (c.created_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    for (GameObject* child : o.children_) self(self, *child);
  };
  for (GameObject* root : roots) destroyHooks(destroyHooks, *root);
  for (GameObject* root : roots) {
    MarkDestroyed(*root);
    if (root->parent_) std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
  }
  std::erase_if(delayedCalls_, [](const DelayedCall& d) {
    const Component* c = d.owner.get();
    return !c || c->gameObject().destroyPending_;
  });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
  std::erase_if(pendingStart_, [](const Ref<Component>& c) { return !c; });
}

void Engine::DestroyPending() {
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

// --- scenes

void Engine::LoadScene(std::string_view name) {
  if (auto index = sceneList_.IndexOf(name)) {
    LoadScene(*index);
  } else {
    Log::Error("Scene \"" + std::string(name) + "\" is not in the scene list; nothing loaded");
  }
}

void Engine::LoadScene(size_t index) {
  if (index >= sceneList_.size()) {
    Log::Error("Scene " + std::to_string(index) + " is not in the scene list; nothing loaded");
    return;
  }
  asyncLoad_.reset();
  if (inFrame_) {
    pendingLoad_ = index;
  } else {
    ApplySceneLoad(index);
  }
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(std::string_view name) {
  if (auto index = sceneList_.IndexOf(name)) return LoadSceneAsync(*index);
  Log::Error("Scene \"" + std::string(name) + "\" is not in the scene list; nothing loaded");
  return nullptr;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(size_t index) {
  if (index >= sceneList_.size()) {
    Log::Error("Scene " + std::to_string(index) + " is not in the scene list; nothing loaded");
    return nullptr;
  }
  pendingLoad_.reset();
  asyncLoad_ = std::make_shared<SceneLoadOperation>(index);
  return asyncLoad_;
}

void Engine::ApplySceneLoad(size_t index) {
  Operation operation(*this);
  std::vector<GameObject*> leaving;
  for (const auto& o : objects_)
    if (!o->parent() && !o->survives_) leaving.push_back(o.get());
  DestroyNow(std::move(leaving));

  currentScene_ = sceneList_.at(index).name;
  currentSceneIndex_ = static_cast<int>(index);
  // Every creation and enable hook of the scene before any start hook.
  if (Status built = AddObjects(sceneList_.at(index).build); !built)
    Log::Error("Scene " + currentScene_ + " not loaded: " + built.error());
}

// --- application events

void Engine::SendAppPause(bool paused) {
  Operation operation(*this);
  ForEachActiveComponent(
      [&](Component& c) { Guard(c, "OnAppPause", [&] { c.OnAppPause(paused); }); });
}

void Engine::RequestQuit() {
  quitRequested_ = true;
  if (!inFrame_) Quit();
}

void Engine::Quit() {
  if (hasQuit_) return;
  ForEachActiveComponent([&](Component& c) { Guard(c, "OnAppQuit", [&] { c.OnAppQuit(); }); });
  DestroyNow(Roots());
  hasQuit_ = true;
}

// --- the frame

void Engine::Step(float realDeltaSeconds) {
  if (hasQuit_) return;
  inFrame_ = true;
  ++time_.frameCount;
  for (auto& [order, s] : systems_) s->BeginFrame();

  const float real = std::clamp(realDeltaSeconds, 0.0f, kMaxFrameDelta);
  time_.timeScale = timeScale_;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  time_.deltaTime = real * timeScale_;
  time_.time += time_.deltaTime;

  RunPhysicsSteps();
  RunStartPass();
  RunFrameHooks();
  RunDelayedCalls();
  RunRoutines();
  mainThread_.Drain();
  FinishFrame();
  inFrame_ = false;
  if (!hasQuit_)
    for (auto& [order, s] : systems_) s->EndFrame();
}

void Engine::RunPhysicsSteps() {
  physicsAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0) return;
  while (physicsAccumulator_ + kTimeEpsilon >= step) {
    physicsAccumulator_ -= step;
    time_.fixedTime += step;
    ForEachActiveComponent([&](Component& c) {
      if (c.started_ && c.enabled_) Guard(c, "OnPhysicsStep", [&] { c.OnPhysicsStep(); });
    });
    for (auto& [order, s] : systems_) s->Simulate(static_cast<float>(step));
  }
}

void Engine::RunStartPass() {
  // Start hooks may activate further objects; those start in the same pass.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Guard(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

void Engine::RunFrameHooks() {
  ForEachActiveComponent([&](Component& c) {
    if (c.started_ && c.enabled_) Guard(c, "OnFrame", [&] { c.OnFrame(); });
  });
}

void Engine::FinishFrame() {
  DestroyPending();
  if (quitRequested_) {
    Quit();
    return;
  }
  if (pendingLoad_) {
    const size_t index = *pendingLoad_;
    pendingLoad_.reset();
    ApplySceneLoad(index);
  } else if (asyncLoad_) {
    if (asyncLoad_->progress_ < 0.9f) {
      asyncLoad_->progress_ = 0.9f;  // prepared: the scene list builds in code, at once
    } else if (asyncLoad_->allowSceneActivation) {
      auto op = std::move(asyncLoad_);
      ApplySceneLoad(op->sceneIndex_);
      op->progress_ = 1;
      op->done_ = true;
    }
  }
}

// --- delayed calls

void Engine::AddDelayedCall(Component& owner, const std::string& name, float delay, float rate,
                            std::function<void()> call) {
  delayedCalls_.push_back(
      {Ref<Component>(owner), name, time_.time + delay, rate, std::move(call), nextOrder_++});
}

void Engine::CancelDelayedCalls(const Component& owner, const std::string* name) {
  for (DelayedCall& d : delayedCalls_)
    if (d.owner.get() == &owner && (!name || d.name == *name)) d.call = nullptr;
}

bool Engine::HasDelayedCall(const Component& owner, const std::string& name) const {
  return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& d) {
    return d.call && d.owner.get() == &owner && d.name == name;
  });
}

void Engine::RunDelayedCalls() {
  // Calls added while this pass runs wait for the next frame.
  const unsigned long long lastOrder = nextOrder_;
  for (;;) {
    DelayedCall* next = nullptr;
    for (DelayedCall& d : delayedCalls_) {
      if (!d.call || d.order >= lastOrder || !d.owner) continue;
      if (d.due > time_.time + kTimeEpsilon) continue;
      if (!next || d.due < next->due || (d.due == next->due && d.order < next->order)) next = &d;
    }
    if (!next) break;
    std::function<void()> call = next->call;
    Component& owner = *next->owner;
    if (next->rate > 0) {
      next->due += next->rate;
      next->order = nextOrder_++;  // the next repeat is for a later pass
    } else {
      next->call = nullptr;
    }
    Guard(owner, "a delayed call", call);
  }
  std::erase_if(delayedCalls_, [](const DelayedCall& d) { return !d.call || !d.owner; });
}

// --- routines

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait.kind = RoutineWait::Kind::Seconds;
  wait.until = engine->time().time + w.seconds;
  wait.frame = engine->time().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait.kind = RoutineWait::Kind::Frame;
  wait.frame = engine->time().frameCount;
  return {};
}

RoutineId Engine::AddRoutine(Component& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("Routine not started: " + owner.gameObject().Path() + " is inactive");
    return {};
  }
  Routine::Handle h = routine.Release();
  if (!h) return {};
  Operation operation(*this);
  h.promise().engine = this;
  const RoutineId id{nextRoutineId_++};
  routines_.push_back({id.value, Ref<Component>(owner), h});
  // Runs synchronously up to its first wait.
  Resume(routines_.back());
  return id;
}

bool Engine::Resume(RunningRoutine& entry) {
  // The vector may grow while the routine runs, so keep only the id and look it up again.
  const unsigned long long id = entry.id;
  Routine::Handle h = entry.handle;
  entry.running = true;
  h.resume();
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](const RunningRoutine& r) { return r.id == id; });
  it->running = false;
  if (h.done()) {
    if (auto error = h.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine: ") + e.what());
      }
    }
    it->stopped = true;
  }
  return !it->stopped;
}

void Engine::StopRoutine(const Component& owner, RoutineId id) {
  for (RunningRoutine& r : routines_)
    if (r.id == id.value && r.owner.get() == &owner) r.stopped = true;
}

void Engine::StopRoutines(const Component& owner) {
  for (RunningRoutine& r : routines_)
    if (r.owner.get() == &owner) r.stopped = true;
}

void Engine::RunRoutines() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped || !r.owner) continue;
    const RoutineWait& w = r.handle.promise().wait;
    if (time_.frameCount <= w.frame) continue;
    if (w.kind == RoutineWait::Kind::Seconds && time_.time + kTimeEpsilon < w.until) continue;
    Resume(r);
  }
  CleanupRoutines();
}

void Engine::CleanupRoutines() {
  std::erase_if(routines_, [](RunningRoutine& r) {
    if ((r.stopped || !r.owner) && !r.running) {
      r.handle.destroy();
      return true;
    }
    return false;
  });
}

}  // namespace engine

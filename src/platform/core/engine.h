#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"
#include "platform/core/lifecycle.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/random.h"
#include "platform/core/scene_list.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scheduler.h"
#include "platform/core/system.h"

namespace engine {

// Runs the frame: events, time, physics steps, starts, frame hooks, delayed calls and
// routines, handed-over work, destruction and scene loads, drawing. The objects and the hooks
// of their life are the Lifecycle's, delayed calls and routines the Scheduler's, scene loads
// the SceneLoader's; the engine puts them together.
class Engine {
 public:
  explicit Engine(SceneList scenes = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine of this run, for the statics that search the loaded scenes.
  static Engine* Current();

  // --- the frame
  void Step(float realDeltaSeconds);
  const GameTime& time() const { return time_; }
  float timeScale() const { return timeScale_; }
  // Takes effect from the next frame.
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
  Random& random() { return random_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  // Delayed calls and timed routines; components use it through Invoke and StartRoutine.
  Scheduler& scheduler() { return scheduler_; }

  // Systems run in ascending order, and in the order added within one order. Sources of
  // platform events (the window) take kEventSourceOrder, so whatever reads those events (the
  // pointer) sees them in the frame they arrive, whenever either was added.
  // Drawing (the renderer) takes kDrawOrder, after everything else's end-of-frame work.
  static constexpr int kEventSourceOrder = -100;
  static constexpr int kDrawOrder = 100;
  void AddSystem(System& system, int order = 0);
  void RemoveSystem(System& system);

  // Services the platform layer offers to components (physics world, camera registry, audio).
  template <class T>
  void Provide(T& service) {
    services_[std::type_index(typeid(T))] = &service;
  }
  template <class T>
  void Withdraw() {
    services_.erase(std::type_index(typeid(T)));
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr) {
    return lifecycle_.Create(std::move(name), parent);
  }
  // A template for copy-creation: never active in the scene, ends with the scene.
  GameObject& CreateTemplate(std::string name) {
    return lifecycle_.CreateTemplate(std::move(name));
  }
  // A copy of `original` with its children and components, in the current scene.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr) {
    return lifecycle_.Instantiate(original, parent);
  }
  // Deferred to the end of the frame; outside a frame, to the end of the operation whose hook
  // asked for it, or at once.
  void Destroy(GameObject& object) { lifecycle_.Destroy(object); }
  // Keeps a root object, still running, across scene loads.
  void DontDestroyOnLoad(GameObject& object) { lifecycle_.KeepAcrossLoads(object); }
  // Builds objects into the current scene as a scene load does: hooks held back, then (when
  // `activate`) creation and enable hooks of all of them, starts at the next start pass. A
  // failed build leaves nothing of what it made.
  Status AddObjects(const std::function<Status(Engine&)>& build, bool activate = true) {
    return lifecycle_.Build([&] { return build(*this); }, activate);
  }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return lifecycle_.objects(); }
  // Resolves a path of names from a root, "Canvas/Panel/Button".
  GameObject* FindPath(std::string_view path) const;

  // First component of type T (or derived) on an object active in the scene, in creation
  // order, or null.
  template <class T>
  T* FindFirstActive() const {
    const auto& all = objects();
    for (size_t i = lifecycle_.NextActive(0); i < all.size(); i = lifecycle_.NextActive(i + 1))
      if (T* found = all[i]->GetComponent<T>()) return found;
    return nullptr;
  }

  // --- scenes
  const SceneList& scenes() const { return loader_.scenes(); }
  // Replaces the current scene at the end of the frame, or at once outside a frame. An unknown
  // name writes an error line and changes nothing. A builder that fails leaves, after one error
  // line, only the objects that survive loads.
  void LoadScene(std::string_view name) { loader_.Load(name); }
  void LoadScene(size_t index) { loader_.Load(index); }
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name) {
    return loader_.LoadAsync(name);
  }
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(size_t index) {
    return loader_.LoadAsync(index);
  }
  const std::string& currentSceneName() const { return loader_.currentName(); }
  int currentSceneIndex() const { return loader_.currentIndex(); }
  // Scene loads carried out so far. A frame that carried one out ends with a scene whose start
  // hooks have not run yet (no level placed, no ball rolled in), so drawing waits a frame.
  unsigned long long scenesLoaded() const { return loader_.loadsApplied(); }

  // --- application events
  void SendAppPause(bool paused);
  void SendAppFocus(bool focused);
  // Quit hooks, then disable and destruction hooks for everything, at the end of the frame.
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }
  bool hasQuit() const { return hasQuit_; }

 private:
  void RunPhysicsSteps();
  void RunFrameHooks();
  void FinishFrame();
  void Quit();

  static Engine* current_;
  Engine* previous_ = nullptr;

  GameTime time_;
  float timeScale_ = 1;
  double physicsAccumulator_ = 0;
  Random random_;
  MainThreadQueue mainThread_;
  std::vector<std::pair<int, System*>> systems_;
  std::unordered_map<std::type_index, void*> services_;

  Scheduler scheduler_{time_, lifecycle_};
  Lifecycle lifecycle_{*this, scheduler_};
  SceneLoader loader_;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace engine

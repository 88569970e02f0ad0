#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/game_time.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/random.h"
#include "platform/core/scene_list.h"
#include "platform/core/system.h"

namespace engine {

// Owns every object and runs the frame: events, time, physics steps, starts, frame hooks,
// delayed calls and routines, handed-over work, destruction and scene loads, drawing.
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
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A template for copy-creation: never active in the scene, ends with the scene.
  GameObject& CreateTemplate(std::string name);
  // A copy of `original` with its children and components, in the current scene.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Deferred to the end of the frame; outside a frame, to the end of the operation whose hook
  // asked for it, or at once.
  void Destroy(GameObject& object);
  // Builds objects with every hook held back, as a scene load does, then (when `activate`)
  // runs their creation and enable hooks; starts follow at the next start pass. A failed build
  // leaves nothing of what it made.
  Status AddObjects(const std::function<Status(Engine&)>& build, bool activate = true);
  // Keeps a root object, still running, across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Resolves a path of names from a root, "Canvas/Panel/Button".
  GameObject* FindPath(std::string_view path) const;

  // First component of type T (or derived) on an object active in the scene, in creation
  // order, or null.
  template <class T>
  T* FindFirstActive() const {
    for (const auto& object : objects_) {
      if (!object->activeInHierarchy()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // --- scenes
  const SceneList& scenes() const { return sceneList_; }
  // Replaces the current scene at the end of the frame, or at once outside a frame. An unknown
  // name writes an error line and changes nothing.
  void LoadScene(std::string_view name);
  void LoadScene(size_t index);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(size_t index);
  const std::string& currentSceneName() const { return currentScene_; }
  int currentSceneIndex() const { return currentSceneIndex_; }
  bool building() const { return building_; }

  // --- application events
  void SendAppPause(bool paused);
  // Quit hooks, then disable and destruction hooks for everything, at the end of the frame.
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }
  bool hasQuit() const { return hasQuit_; }

 private:
  friend class Component;
  friend class GameObject;

  // Hooks run inside an operation (an activation, a load, a copy, a destruction). Destruction
  // they ask for waits until the outermost operation is over, so no object goes away while it
  // is being walked; outside a frame it then happens at once.
  class Operation {
   public:
    explicit Operation(Engine& engine) : engine_(engine) { ++engine_.operationDepth_; }
    ~Operation() {
      if (--engine_.operationDepth_ == 0 && !engine_.inFrame_) engine_.DestroyPending();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    Engine& engine_;
  };

  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float rate;  // <= 0: once
    std::function<void()> call;
    unsigned long long order;
  };
  struct RunningRoutine {
    unsigned long long id;
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };

  void QueueStart(Component& c) { pendingStart_.emplace_back(c); }
  static void MarkDestroyed(GameObject& object);
  std::vector<GameObject*> Roots() const;
  // Every component of the objects active in the scene when the walk begins; objects made
  // during it wait for the next walk.
  template <class F>
  void ForEachActiveComponent(F&& f) {
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
      GameObject& o = *objects_[i];
      if (!o.activeInHierarchy()) continue;
      for (size_t k = 0; k < o.components_.size(); ++k) f(*o.components_[k]);
    }
  }
  void RunStartPass();
  void RunPhysicsSteps();
  void RunFrameHooks();
  void RunDelayedCalls();
  void RunRoutines();
  void CleanupRoutines();
  void DestroyPending();
  void DestroyNow(std::vector<GameObject*> roots);
  void ApplySceneLoad(size_t index);
  void FinishFrame();
  void Quit();

  // Delayed calls and routines, reached through Component.
  void AddDelayedCall(Component& owner, const std::string& name, float delay, float rate,
                      std::function<void()> call);
  void CancelDelayedCalls(const Component& owner, const std::string* name);
  bool HasDelayedCall(const Component& owner, const std::string& name) const;
  RoutineId AddRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, RoutineId id);
  void StopRoutines(const Component& owner);
  bool Resume(RunningRoutine& r);

  // Runs a hook, turning an escaped exception into an error line so one faulty component
  // cannot stop the frame.
  template <class F>
  void Guard(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportHookFailure(c, hook, e);
    }
  }
  static void ReportHookFailure(Component& c, const char* hook, const std::exception& e);

  static Engine* current_;
  Engine* previous_ = nullptr;

  SceneList sceneList_;
  std::string currentScene_;
  int currentSceneIndex_ = -1;
  std::optional<size_t> pendingLoad_;
  std::shared_ptr<SceneLoadOperation> asyncLoad_;

  GameTime time_;
  float timeScale_ = 1;
  double physicsAccumulator_ = 0;
  Random random_;
  MainThreadQueue mainThread_;
  std::vector<std::pair<int, System*>> systems_;
  std::unordered_map<std::type_index, void*> services_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<RunningRoutine> routines_;
  unsigned long long nextSerial_ = 1;
  unsigned long long nextOrder_ = 1;
  unsigned long long nextRoutineId_ = 1;
  bool inFrame_ = false;
  int operationDepth_ = 0;
  bool building_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_time.h"
#include "platform/core/routine.h"
#include "platform/core/tracked.h"

namespace engine {

class Lifecycle;

// Delayed calls and timed routines of every component, waiting in game time. Components reach
// it through Invoke, CancelInvoke, StartRoutine and their kin; the frame runs what is due.
class Scheduler {
 public:
  Scheduler(const GameTime& time, Lifecycle& lifecycle) : time_(time), lifecycle_(lifecycle) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // --- delayed calls; a rate <= 0 fires once
  void Invoke(Component& owner, const std::string& name, float delay, float rate,
              std::function<void()> call);
  // Cancels the owner's calls of that name, or all of them when `name` is null.
  void Cancel(const Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;
  // Forgets the calls of components that are gone.
  void DropCallsOfGone();

  // --- timed routines
  RoutineId Start(Component& owner, Routine routine);
  void Stop(const Component& owner, RoutineId id);
  void StopAll(const Component& owner);

  // --- the frame: due calls, then routines whose wait is over
  void RunDelayedCalls();
  void RunRoutines();

 private:
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float rate;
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

  void Resume(RunningRoutine& r);
  void CleanupRoutines();

  const GameTime& time_;
  Lifecycle& lifecycle_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<RunningRoutine> routines_;
  unsigned long long nextOrder_ = 1;
  unsigned long long nextRoutineId_ = 1;
};

}  // namespace engine

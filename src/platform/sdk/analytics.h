#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// The analytics SDK's answer about the services it needs on the device: Available is the one
// good answer, the others say why it cannot run as it should.
enum class DependencyStatus {
  Available = 0,
  Missing = 1,
  Disabled = 2,
  Outdated = 3,
  Updating = 4,
  Invalid = 5,
  Other = 6
};
// Its name ("Missing"), or the number of a value without one.
std::string DependencyStatusName(DependencyStatus status);

// The analytics SDK as the game uses it: a dependency check that answers later, on a thread of
// its own, and the switch that lets it collect data. The stand-in sends nothing anywhere: it
// answers with the status tests set (Available unless told otherwise) and records the switch.
class Analytics {
 public:
  using Continuation = std::function<void(DependencyStatus)>;

  // A check under way. Each continuation runs once, on a thread of the SDK, when the check has
  // its answer (soon after it is registered, if the answer is in already).
  class PendingCheck {
   public:
    void ContinueWith(Continuation continuation);

   private:
    friend class Analytics;
    struct State;
    explicit PendingCheck(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;
  // Lets held checks answer and waits for every check and continuation under way; later
  // continuations are not run.
  ~Analytics();

  // Returns at once; the answer comes on a thread of the SDK.
  PendingCheck CheckAndFixDependenciesAsync();
  void SetAnalyticsCollectionEnabled(bool enabled);

  // --- what the stand-in records, and what tests set
  bool collectionEnabled() const;
  // The thread of the last call of the switch; no thread while it was never called.
  std::thread::id collectionSwitchedBy() const;
  int checksStarted() const;
  // The answer of the checks that start from now on.
  void SetDependencyStatus(DependencyStatus status);
  // Checks keep their answer until released, as a device slow to answer would.
  void HoldChecks();
  void ReleaseChecks();
  // Blocks until every check started so far has answered and its continuations have run (held
  // checks answer only once released).
  void WaitUntilIdle();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace engine

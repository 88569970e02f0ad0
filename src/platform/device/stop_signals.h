#pragma once

#include <csignal>

namespace engine {

// SIGTERM and SIGINT asking the program to stop. While one of these lives, the first such
// signal is only noted, so that the run can finish its frame, quit the game and close the
// store; a second takes the default action and ends the process at once, for a run that is
// stuck. Only one may live at a time; it puts back the handlers it found when it goes.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  // The name of the signal that asked ("SIGTERM", "SIGINT"), null while none has.
  const char* received() const;

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace engine

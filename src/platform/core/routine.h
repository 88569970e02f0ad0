#pragma once

#include <exception>
#include <utility>

#include "platform/core/coroutine.h"

namespace engine {

struct GameTime;

// What a timed routine is waiting for.
struct RoutineWait {
  enum class Kind { None, Seconds, Frame } kind = Kind::None;
  double until = 0;              // game time at which a Seconds wait is over
  unsigned long long frame = 0;  // frame in which a Frame wait began
};

// Waits `seconds` of game time: stands still while the time scale is 0.
struct WaitSeconds {
  double seconds;
};
// Waits until the next frame.
struct NextFrame {};

// A timed routine: a coroutine driven by the engine's scheduler. Write one as a member
// function returning Routine and start it with Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    const GameTime* time = nullptr;  // the clock its waits are measured on
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    co::suspend_always await_transform(WaitSeconds w);
    co::suspend_always await_transform(NextFrame);
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Gives up ownership of the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine

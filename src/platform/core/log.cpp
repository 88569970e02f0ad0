/*
 * Sends each log entry to a stdio stream and to every registered capture. Info and Error both end
 * in Write, which holds the one mutex that also guards the settings, the capture list and the
 * contents of the captures. A capture registers itself when constructed and leaves the list when
 * destroyed, and while armed to fail it makes info writes throw before anything is echoed or
 * stored.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
// What a capture throws when asked for a failure that is no std::exception.
struct NonStdFailure {};

struct LogState {
  std::mutex mutex;
  bool echo = true;
  std::FILE* echoTo = stdout;
  // Not owned; each capture removes its pointer in its destructor.
  std::vector<Log::Capture*> captures;
};
LogState& State() {
  // Built on first use, so logging also works during static initialization.
  static LogState state;
  return state;
}
}  // namespace

void Log::Info(std::string_view text) {
  Write(Level::Info, text);
}
void Log::Error(std::string_view text) {
  Write(Level::Error, text);
}

void Log::Write(Level level, std::string_view text) {
  LogState& s = State();
  std::unique_lock lock(s.mutex);
  if (level == Level::Info) {
    for (Capture* c : s.captures) {
      if (c->failsLeft_ == 0) continue;
      // With 2 left, two info writes throw and the third is written. A negative count is never
      // lowered, so it does not run out.
      if (c->failsLeft_ > 0) --c->failsLeft_;
      const bool nonStd = c->failNonStd_;
      // Copied under the lock, as another thread may rearm the capture once it is released.
      std::string what = c->failInfo_;
      lock.unlock();
      if (nonStd) throw NonStdFailure{};
      throw std::runtime_error(what);
    }
  }
  if (s.echo) {
    std::string line = level == Level::Info ? "I " : "E ";
    line.append(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), s.echoTo);
    std::fflush(s.echoTo);
  }
  for (Capture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

void Log::EchoTo(Stream stream) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echoTo = stream == Stream::StandardError ? stderr : stdout;
}

Log::Capture::Capture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

Log::Capture::~Capture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

std::vector<Log::Line> Log::Capture::lines() const {
  // Returns a copy, so the caller can walk it while other threads log.
  std::lock_guard lock(State().mutex);
  return lines_;
}

std::vector<std::string> Log::Capture::texts() const {
  std::lock_guard lock(State().mutex);
  std::vector<std::string> out;
  for (const Line& l : lines_) out.push_back(l.text);
  return out;
}

bool Log::Capture::Contains(std::string_view text) const {
  // Takes no lock itself: Count does, and std::mutex must not be locked twice by one thread.
  return Count(text) > 0;
}

size_t Log::Capture::Count(std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

bool Log::Capture::HasErrors() const {
  std::lock_guard lock(State().mutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [](const Line& l) { return l.level == Level::Error; });
}

void Log::Capture::FailInfoWrites(std::string what, int times) {
  std::lock_guard lock(State().mutex);
  // Tests `what` before it is moved from below.
  failsLeft_ = what.empty() ? 0 : times;
  failNonStd_ = false;
  failInfo_ = std::move(what);
}

void Log::Capture::FailInfoWritesWithNonStdThrow(int times) {
  std::lock_guard lock(State().mutex);
  failsLeft_ = times;
  failNonStd_ = true;
  failInfo_.clear();
}

void Log::Capture::Clear() {
  std::lock_guard lock(State().mutex);
  // An armed failure stays armed.
  lines_.clear();
}

}  // namespace engine

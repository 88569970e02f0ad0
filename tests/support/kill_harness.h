#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

// The durability tests' harness: a forked child does work and writes one int32_t to `report`
// after each step has returned; the parent kills it with SIGKILL after `delay` (or at once when
// the step numbered `killAt` is reported) and learns the last step acknowledged before the
// kill. Pipe writes of one value are atomic, so reads always end on a whole value.
struct KillRun {
  int32_t acknowledged = 0;  // the last value reported, or the `start` given
  bool killed = false;       // the child ended by SIGKILL, not by itself
  bool ready = true;         // from the first report: the child sent one
  int status = 0;            // from waitpid
};

// When the kill clock starts: at the fork, or at the child's first report (so that a slow
// set-up does not count; that value is then its starting point).
enum class KillClock { FromFork, FromFirstReport };

// `work` runs in the child and must not return.
inline KillRun RunAndKill(const std::function<void(int report)>& work, int32_t start,
                          std::chrono::milliseconds delay,
                          std::optional<int32_t> killAt = std::nullopt,
                          KillClock clock = KillClock::FromFork) {
  KillRun run;
  run.acknowledged = start;
  int fds[2];
  if (pipe(fds) != 0) {
    run.ready = false;
    return run;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    work(fds[1]);
    _exit(5);
  }
  close(fds[1]);
  if (clock == KillClock::FromFirstReport) {
    int32_t first = 0;
    run.ready = read(fds[0], &first, sizeof first) == sizeof first;
    if (run.ready) run.acknowledged = first;
  }
  const auto deadline = std::chrono::steady_clock::now() + delay;
  bool killed = !run.ready;
  if (killed) kill(child, SIGKILL);
  const int32_t lastStep = killAt.value_or(std::numeric_limits<int32_t>::max());
  int32_t buffer[1024];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!killed && (left.count() <= 0 || run.acknowledged >= lastStep)) {
      kill(child, SIGKILL);
      killed = true;
    }
    pollfd wait{fds[0], POLLIN, 0};
    poll(&wait, 1, killed ? -1 : static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (!(wait.revents & (POLLIN | POLLHUP))) continue;
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got > 0) run.acknowledged = buffer[static_cast<size_t>(got) / sizeof(int32_t) - 1];
    if (got <= 0 && killed) break;
  }
  close(fds[0]);
  waitpid(child, &run.status, 0);
  run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
  return run;
}

// The child's side of a run whose kill clock starts at the first report: reports `from`, then
// runs `step(n)` for n = from + 1, from + 2, ..., reporting each n once its step has returned.
[[noreturn]] inline void RepeatAndReport(int report, int32_t from,
                                         const std::function<void(int32_t)>& step) {
  if (write(report, &from, sizeof from) != sizeof from) _exit(3);
  for (int32_t n = from + 1;; ++n) {
    step(n);
    if (write(report, &n, sizeof n) != sizeof n) _exit(3);
  }
}

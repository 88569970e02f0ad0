#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The writer: counts one key up from what the file holds, telling the parent each value once
// its write has returned. Never returns.
[[noreturn]] void CountUp(const std::filesystem::path& file, int report) {
  auto opened = PreferenceStore::Open(file);
  if (!opened) _exit(4);
  auto& store = *opened;
  for (int32_t value = store->GetInt("counter") + 1;; ++value) {
    if (!store->SetInt("counter", value)) _exit(2);
    if (write(report, &value, sizeof value) != sizeof value) _exit(3);
  }
}

// Reads acknowledgements until `deadline`, then whatever is still in the pipe after the kill.
int32_t LastAcknowledged(int pipe, int32_t last, std::chrono::steady_clock::time_point deadline,
                         pid_t child) {
  bool killed = false;
  int32_t buffer[1024];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!killed && left.count() <= 0) {
      kill(child, SIGKILL);
      killed = true;
    }
    pollfd wait{pipe, POLLIN, 0};
    poll(&wait, 1, killed ? -1 : static_cast<int>(left.count()));
    if (!(wait.revents & (POLLIN | POLLHUP))) continue;
    ssize_t got = read(pipe, buffer, sizeof buffer);
    // Pipe writes of one value are atomic, so reads always end on a whole value.
    if (got > 0) last = buffer[got / sizeof(int32_t) - 1];
    if (got <= 0 && killed) return last;
  }
}

// Kills a writing process at random moments: every value it was told was written must be in
// the file afterwards, and the file must be sound.
TEST(StoreDurability, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delayMs(5, 50);
  int32_t acknowledged = 0;
  for (int round = 0; round < 30; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      CountUp(file, fds[1]);
    }
    close(fds[1]);
    acknowledged = LastAcknowledged(fds[0], acknowledged, deadline, child);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer stopped by itself, status " << status;

    Log::Capture log;
    auto store = MustOpen(file);
    ASSERT_FALSE(log.HasErrors()) << "round " << round << ": " << log.texts()[0];
    int32_t stored = store->GetInt("counter");
    // At most the one write in flight at the kill may have landed unacknowledged.
    ASSERT_GE(stored, acknowledged) << "round " << round;
    ASSERT_LE(stored, acknowledged + 1) << "round " << round;
    acknowledged = stored;
  }
  EXPECT_GT(acknowledged, 30);
}

}  // namespace
}  // namespace engine

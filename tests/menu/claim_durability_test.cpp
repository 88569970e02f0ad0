#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "economy/daily_reward_listner.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "menu/menu_fixture.h"
#include "platform/store/prefs.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

// The coins the shipped panel pays for the first `claims` claims (days 2 and 5 give balls).
int CoinsAfter(int claims) {
  int coins = 0;
  for (int i = 0; i < claims; ++i) {
    const int day = i % 7;
    if (day != 2 && day != 5) coins += Constants::dailyReward[static_cast<size_t>(day)];
  }
  return coins;
}

// The claimer: the menu on the store file, claiming again and again from the count it is told,
// telling the parent each count once its claim has returned. Never returns.
[[noreturn]] void Claim(const std::filesystem::path& file, int32_t claimed, int report) {
  auto store = MustOpen(file);
  GameWorld world;
  Prefs::Binding binding(*store);
  world.Spawn(MenuFixtureScene());
  world.Frames(2);
  auto& panel = Component<DailyRewardListner>(world.engine, "Canvas/DailyRewardPanel");
  // Ready: the kill clock starts now, not while the menu is being built.
  if (write(report, &claimed, sizeof claimed) != sizeof claimed) _exit(3);
  for (int32_t n = claimed + 1;; ++n) {
    panel.OnPress_Claim();
    if (write(report, &n, sizeof n) != sizeof n) _exit(3);
  }
}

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
    if (got > 0) last = buffer[got / sizeof(int32_t) - 1];
    if (got <= 0 && killed) return last;
  }
}

// Claims killed at random moments: the file always holds whole claims, the coins, the day and
// the balls of the same number of them, and never fewer than were acknowledged.
TEST(ClaimDurability, AKillRightAfterAClaimLosesNeitherTheCoinsNorTheDay) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMs(20, 80);
  int32_t acknowledged = 0;
  // Made once here, the clips and scene files come to every claimer ready.
  GameWorld::Clips();
  GameWorld::Scenes();
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Claim(file, acknowledged, fds[1]);
    }
    close(fds[1]);
    int32_t ready = -1;
    if (read(fds[0], &ready, sizeof ready) != sizeof ready) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      FAIL() << "the claimer did not get ready";
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
    const int32_t told = LastAcknowledged(fds[0], acknowledged, deadline, child);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the claimer stopped by itself, status " << status;

    auto store = MustOpen(file);
    Prefs::Binding binding(*store);
    const int day = Prefs::GetInt(Constants::DailyRewardDay);
    int32_t claims = told;
    if (day != claims % 7) claims = told + 1;  // the claim in flight was committed
    ASSERT_EQ(day, claims % 7) << "day " << day << " after " << told << " acknowledged claims";
    ASSERT_EQ(Prefs::GetInt(Constants::Totalreward), CoinsAfter(claims)) << claims << " claims";
    const std::vector<bool> guns = ArrayPrefs::GetBoolArray("GunsUnlocked");
    EXPECT_EQ(guns.size() > 4 && guns[4], claims >= 3);
    acknowledged = claims;
  }
  EXPECT_GT(acknowledged, 25);
}

}  // namespace

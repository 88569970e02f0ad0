#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <vector>

#include "global/array_prefs.h"
#include "menu_fixture.h"
#include "platform/store/prefs.h"
#include "progression/gun_selection_gun.h"
#include "progression/vehicle_selection_listner.h"
#include "store/must_open.h"
#include "store/temp_dir.h"

using engine::Prefs;

namespace {

constexpr int kBalls = 20;

int Price(int k) {
  return GunSelection_Gun::Load(k)->cost;
}

int AllPrices() {
  int sum = 0;
  for (int k = 1; k < kBalls; ++k) sum += Price(k);
  return sum;
}

// The buyer: the menu over the store file, buying balls 1 to `last` on the ball panel and
// telling the parent each number once its purchase has returned; then it waits to be killed.
[[noreturn]] void BuyBalls(const std::filesystem::path& file, int report, int last) {
  auto store = MustOpen(file);
  GameWorld world;
  Prefs::Binding binding(*store);
  SelectionMenu menu(world);
  menu.ShowPanel(1);
  auto& panel = menu.Get<VehicleSelectionListner>("Canvas/BallPanel");
  for (int k = 1; k <= last; ++k) {
    panel.ShowGun(k);
    panel.OnPress_UnlockVehicle();
    if (!panel.GunsUnlocked[static_cast<size_t>(k)]) _exit(2);
    if (write(report, &k, sizeof k) != sizeof k) _exit(3);
  }
  for (;;) pause();
}

// Kills the buyer once `killAfter` purchases were reported or `deadline` passed, whichever
// comes first; the last purchase reported.
int KillBuyer(pid_t child, int pipe, int killAfter,
              std::chrono::steady_clock::time_point deadline) {
  int last = 0;
  bool killed = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!killed && (left.count() <= 0 || last >= killAfter)) {
      kill(child, SIGKILL);
      killed = true;
    }
    pollfd wait{pipe, POLLIN, 0};
    poll(&wait, 1, killed ? -1 : static_cast<int>(std::max<int64_t>(left.count(), 0)));
    if (!(wait.revents & (POLLIN | POLLHUP))) continue;
    int got[64];
    const ssize_t n = read(pipe, got, sizeof got);
    if (n > 0) last = got[static_cast<size_t>(n) / sizeof(int) - 1];
    if (n <= 0 && killed) return last;
  }
}

// A buyer killed after its purchase of `killAfter` balls, or at a random moment: the store
// holds whole purchases only, the coins of each taken together with its ball, and every
// purchase acknowledged before the kill.
TEST(BallPurchase, AKillNeverSeparatesTheCoinsFromTheBall) {
  const int coins = AllPrices();
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMs(20, 400);
  for (int round = 0; round < 24; ++round) {
    // The first rounds kill the buyer once it has made its purchases; the rest at random.
    const int killAfter = round < 4 ? round + 1 : kBalls - 1;
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    {
      auto store = MustOpen(file);
      ASSERT_TRUE(store->SetInt("TotalLevelreward", coins));
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(round < 4 ? 30000 : delayMs(random));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      BuyBalls(file, fds[1], killAfter);
    }
    close(fds[1]);
    const int acknowledged = KillBuyer(child, fds[0], killAfter, deadline);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the buyer stopped by itself, status " << status;
    if (round < 4) {
      ASSERT_EQ(acknowledged, killAfter);
    }

    auto store = MustOpen(file);
    Prefs::Binding binding(*store);
    const std::vector<bool> owned = ArrayPrefs::GetBoolArray("GunsUnlocked");
    int spent = 0, bought = 0;
    for (int k = 1; k < static_cast<int>(owned.size()); ++k) {
      if (!owned[static_cast<size_t>(k)]) continue;
      spent += Price(k);
      ++bought;
    }
    EXPECT_EQ(Prefs::GetInt("TotalLevelreward"), coins - spent);
    EXPECT_GE(bought, acknowledged);
    EXPECT_LE(bought, acknowledged + 1);
  }
}

}  // namespace

#include <gtest/gtest.h>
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
#include "support/kill_harness.h"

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
    const KillRun run =
        RunAndKill([&](int report) { BuyBalls(file, report, killAfter); }, 0,
                   std::chrono::milliseconds(round < 4 ? 30000 : delayMs(random)), killAfter);
    ASSERT_TRUE(run.killed) << "the buyer stopped by itself, status " << run.status;
    const int acknowledged = run.acknowledged;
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

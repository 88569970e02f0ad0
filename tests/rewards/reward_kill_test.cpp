#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <random>
#include <vector>

#include "global/array_prefs.h"
#include "platform/store/prefs.h"
#include "progression/menu_fixture.h"
#include "progression/mode_selection.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/kill_harness.h"

using engine::Prefs;

namespace {

// What `videos` watched videos leave, by the panel's rule: each one counts toward the first
// locked mode (the last mode when none is), which opens once its count is reached, and the count
// starts again.
struct ModesState {
  std::vector<bool> open;
  int count = 0;
  bool operator==(const ModesState&) const = default;
};
void PrintTo(const ModesState& s, std::ostream* os) {
  *os << "count " << s.count << ", open";
  for (bool o : s.open) *os << ' ' << o;
}
ModesState After(int videos, const std::vector<int>& needed, std::vector<bool> open) {
  ModesState s{std::move(open), 0};
  for (int v = 0; v < videos; ++v) {
    size_t first = 0;
    while (first < s.open.size() && s.open[first]) ++first;
    if (first == s.open.size()) first = s.open.size() - 1;
    if (++s.count >= needed[first]) {
      s.count = 0;
      s.open[first] = true;
    }
  }
  return s;
}

// The watcher: the mode panel on the store file, paid one video after another from the count it
// is told, telling the parent each count once its reward step has returned. Never returns.
[[noreturn]] void Watch(const std::filesystem::path& file, int32_t watched, int report) {
  auto store = MustOpen(file);
  GameWorld world;
  Prefs::Binding binding(*store);
  SelectionMenu menu{world};
  menu.ShowPanel(2);
  auto& panel = menu.Get<Mode_Selection>("Canvas/ModePanel");
  RepeatAndReport(report, watched, [&](int32_t) { panel.Modesunlock(); });
}

// Rewards of the mode panel killed at random moments: the store always holds the count and the
// opened modes of the same number of whole videos, never fewer than were acknowledged.
TEST(RewardDurability, AKilledModeRewardLeavesTheCountAndTheModesOfWholeVideos) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite3";
  std::vector<int> needed;
  std::vector<bool> start;
  {
    GameWorld world;
    SelectionMenu menu{world};
    const auto& panel = menu.Get<Mode_Selection>("Canvas/ModePanel");
    needed = panel.NoofwatchvideoforUnlockvideo;
    start = panel.ModesUnlocked;
  }
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMs(20, 80);
  int32_t acknowledged = 0;
  GameWorld::Clips();
  GameWorld::Scenes();
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const KillRun run = RunAndKill([&](int report) { Watch(file, acknowledged, report); },
                                   acknowledged, std::chrono::milliseconds(delayMs(random)),
                                   std::nullopt, KillClock::FromFirstReport);
    ASSERT_TRUE(run.ready);
    ASSERT_TRUE(run.killed) << "status " << run.status;
    auto store = MustOpen(file);
    Prefs::Binding binding(*store);
    const ModesState stored{ArrayPrefs::GetBoolArray("ModesUnlocked"),
                            Prefs::GetInt("Totalvideoswatched")};
    int32_t videos = run.acknowledged;
    if (stored != After(videos, needed, start)) ++videos;  // the reward in flight was committed
    ASSERT_EQ(stored, After(videos, needed, start)) << run.acknowledged << " acknowledged";
    acknowledged = videos;
  }
  EXPECT_GT(acknowledged, 25);
}

}  // namespace

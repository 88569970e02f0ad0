#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/store_listner.h"
#include "global/constants.h"
#include "menu/menu_fixture.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "support/game_world.h"

using engine::Prefs;

namespace {

constexpr char kStore[] = "Canvas/StorePanel";
const std::string kWindow = std::string(kStore) + "/Window";

struct Store : ::testing::Test {
  GameWorld world;
  void Open() {
    world.Spawn(MenuFixtureScene(false));
    At(world.engine, kStore).SetActive(true);
    world.Frames(1);
  }
  StoreListner& Listner() { return Component<StoreListner>(world.engine, kStore); }
  std::string Pack(int p, const char* part) {
    return TextAt(world.engine, kWindow + "/Pack" + std::to_string(p + 1) + "/" + part);
  }
};

TEST_F(Store, EachPackShowsItsAmountAndProgress) {
  Prefs::SetInt("watchvideopack1", 2);
  Open();
  EXPECT_EQ(Pack(0, "Amount"), "300");
  EXPECT_EQ(Pack(0, "Progress"), "WATCH 0/1 VIDEO");
  EXPECT_EQ(Pack(1, "Amount"), "1000");
  EXPECT_EQ(Pack(1, "Progress"), "WATCH 2/3 VIDEO");
  EXPECT_EQ(Pack(2, "Amount"), "2500");
  EXPECT_EQ(Pack(2, "Progress"), "WATCH 0/6 VIDEO");
}

TEST_F(Store, BalancesChangedElsewhereShowTheNextFrame) {
  Open();
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Coins/Count"), "0");
  Prefs::SetInt(Constants::Totalreward, 1234);
  Prefs::SetInt(Constants::Daimond, 7);
  // Nothing tells the panel of the change; a single frame must be enough for it to pick up both
  // balances.
  world.Frames(1);
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Coins/Count"), "1234");
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Diamonds/Count"), "7");
}

// A pack pays on the video that reaches its target and never again: from then on it reads as
// done, its watch control is gone, and a reward that still comes for it counts nothing.
TEST_F(Store, APackPaysOnceOnTheVideoThatReachesItsTarget) {
  Prefs::SetInt(Constants::Totalreward, 10);
  Open();
  StoreListner& store = Listner();
  store.packindex = 1;  // 1000 coins for 3 videos
  const struct {
    const char* progress;
    int coins;
    int counted;
  } after[] = {{"WATCH 1/3 VIDEO", 10, 1},
               {"WATCH 2/3 VIDEO", 10, 2},
               {"COLLECTED", 1010, 3},
               {"COLLECTED", 1010, 3}};
  for (const auto& expected : after) {
    SCOPED_TRACE(expected.counted);
    store.Getcoins();
    EXPECT_EQ(Pack(1, "Progress"), expected.progress);
    EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), expected.coins);
    EXPECT_EQ(TextAt(world.engine, kWindow + "/Coins/Count"), std::to_string(expected.coins));
    EXPECT_EQ(Prefs::GetInt("watchvideopack1"), expected.counted);
    EXPECT_EQ(At(world.engine, kWindow + "/Pack2/Watch").activeSelf(), expected.counted < 3);
  }
  EXPECT_EQ(Pack(0, "Progress"), "WATCH 0/1 VIDEO");
  EXPECT_TRUE(At(world.engine, kWindow + "/Pack1/Watch").activeSelf());
}

// What the store shows for each count a store may hold for the second pack (1000 coins for 3
// videos), and what one more video does: a pack counted to its target or past it (by a run
// before counts stopped there, or a damaged store) has paid and takes no video; a count below
// zero reads as none yet, so the pack can still be earned.
TEST_F(Store, AStoredCountDecidesWhetherAPackHasPaidWhateverItsValue) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    int stored;
    const char* shown;
    bool offered;
    int countedAfter;  // after one more video
    int coinsAfter;
  } cases[] = {
      {0, "WATCH 0/3 VIDEO", true, 1, 0},    {2, "WATCH 2/3 VIDEO", true, 3, 1000},
      {3, "COLLECTED", false, 3, 0},         {4, "COLLECTED", false, 4, 0},
      {kMax, "COLLECTED", false, kMax, 0},   {-2, "WATCH 0/3 VIDEO", true, 1, 0},
      {kMin, "WATCH 0/3 VIDEO", true, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    GameWorld w;
    Prefs::SetInt("watchvideopack1", c.stored);
    w.Spawn(MenuFixtureScene(false));
    At(w.engine, kStore).SetActive(true);
    w.Frames(1);
    EXPECT_EQ(TextAt(w.engine, kWindow + "/Pack2/Progress"), c.shown);
    EXPECT_EQ(At(w.engine, kWindow + "/Pack2/Watch").activeSelf(), c.offered);
    auto& store = Component<StoreListner>(w.engine, kStore);
    store.packindex = 1;
    store.Getcoins();
    EXPECT_EQ(Prefs::GetInt("watchvideopack1"), c.countedAfter);
    EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), c.coinsAfter);
  }
}

// Without an ad service a pack's video control is greyed, and its operation only clicks.
TEST_F(Store, CloseHidesTheStoreAndWithoutAdsTheVideoButtonsOnlyClick) {
  Open();
  // The refused click on the greyed button must add no sound, and WatchVideo exactly one.
  const size_t played = world.audio.events().size();
  EXPECT_FALSE(Click(world.engine, kWindow + "/Pack1/Watch"));
  Listner().WatchVideo(0);
  EXPECT_EQ(world.audio.events().size(), played + 1);
  EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), 0);
  // The key must not even be created: no video was watched, so there is nothing to count.
  EXPECT_FALSE(Prefs::HasKey("watchvideopack0"));
  // Capturing starts just before the press, so the event found below comes from closing.
  engine::Log::Capture log;
  ASSERT_TRUE(Click(world.engine, kWindow + "/Close"));
  EXPECT_FALSE(At(world.engine, kStore).activeSelf());
  bool designEvent = false;
  for (const std::string& line : log.texts())
    designEvent = designEvent || line.find("Store_Press_Close") != std::string::npos;
  EXPECT_TRUE(designEvent);
}

TEST_F(Store, ASceneWhosePackArraysDifferInLengthIsRefused) {
  // Two amounts stand against one video count, and the mismatch must come back as a failed status
  // with a message.
  const engine::Status built = world.TrySpawn(R"({"objects": [{"name": "S", "components": {
    "StoreListner": {"AmountofVideos": [100, 200], "NumberOfVideos": [1]}}}]})");
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().find("one entry per pack"), std::string::npos) << built.error();
}

}  // namespace

/*
 * Checks the store panel: pack amounts and video counts, the balances, the payment for watched
 * videos, closing, and the refusal of a scene with ill-matched pack arrays. The fixture spawns
 * nothing by itself; a test calls Open once it has written the prefs the panel should start from.
 * Packs count from 0 in the listener and the saved keys but from 1 in the object names, so
 * watchvideopack1 appears under Pack2.
 */
#include <gtest/gtest.h>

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

// A pack pays on the video that reaches its target and never again.
TEST_F(Store, APackPaysOnceOnTheVideoThatReachesItsTarget) {
  Prefs::SetInt(Constants::Totalreward, 10);
  Open();
  StoreListner& store = Listner();
  store.packindex = 1;  // 1000 coins for 3 videos
  const struct {
    const char* progress;
    int coins;
  } after[] = {{"WATCH 1/3 VIDEO", 10},
               {"WATCH 2/3 VIDEO", 10},
               {"WATCH 3/3 VIDEO", 1010},
               {"WATCH 4/3 VIDEO", 1010}};
  // The third video pays, 10 + 1000 = 1010; the fourth still raises the count to 4/3 but adds no
  // coins. No frame runs in between, so Getcoins has to refresh the texts itself.
  for (const auto& expected : after) {
    store.Getcoins();
    EXPECT_EQ(Pack(1, "Progress"), expected.progress);
    EXPECT_EQ(Prefs::GetInt(Constants::Totalreward), expected.coins) << expected.progress;
    EXPECT_EQ(TextAt(world.engine, kWindow + "/Coins/Count"), std::to_string(expected.coins));
  }
  EXPECT_EQ(Pack(0, "Progress"), "WATCH 0/1 VIDEO");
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

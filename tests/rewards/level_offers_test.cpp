#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/gameplay_controller.h"
#include "gameplay/level_handler.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "rewards/hud_level.h"
#include "ui/hud_listner.h"
#include "ui/level_complete_listner.h"
#include "ui/revive_listner.h"

using engine::Prefs;

namespace {

using Level = HudLevel;

struct LevelOffer {
  const char* name;
  std::function<void(Level&)> open;
  const char* offer;
  std::function<int(Level&)> paid;
};

const LevelOffer kLevelOffers[] = {
    // The win's coins a second time: coinsReward more than the win paid.
    {"level complete's 2x",
     [](Level& l) {
       l.controller->LevelCompleteHandling();
       l.world.Frames(2);
     },
     "HUD/CompletePanel/Double",
     [](Level& l) {
       const int win =
           l.world.At("HUD/CompletePanel").GetComponent<LevelCompleteListner>()->coinsReward;
       EXPECT_GT(win, 0);
       return (l.world.Coins() - win) / win;
     }},
    // The revive: three more shots, the pending fail called off, normal speed.
    {"revive", [](Level& l) { l.MissBothShots(); }, "HUD/RevivePanel/WatchVideo",
     [](Level& l) {
       if (!l.controller->IsRevived()) return 0;
       EXPECT_FALSE(l.world.Shown("HUD/RevivePanel"));
       EXPECT_EQ(l.world.TextOf("HUD/InGameUI/ShotFrame/Count"), "2/5");
       EXPECT_EQ(l.world.engine.timeScale(), 1.0f);
       return 1;
     }},
};

class LevelOffers : public ::testing::TestWithParam<Outcome> {};

TEST_P(LevelOffers, EachControlPaysOncePerRewardAndIsGreyedWhileItCannotBeHonoured) {
  const Outcome& outcome = GetParam();
  for (const LevelOffer& control : kLevelOffers) {
    SCOPED_TRACE(control.name);
    RewardedWorld world(outcome);
    Level level(world);
    control.open(level);
    world.Run(0.7);
    PressOffer(world, outcome, control.offer, [&] { return control.paid(level); });
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelOffers, ::testing::ValuesIn(kOutcomes), OutcomeName);

// The revive offer waits while its video is up: a video that fails to show, or closes without a
// reward, gives the ring back, and running out then shows the fail panel.
TEST(ReviveVideo, TheRingWaitsForTheVideoAndRunsOnWhenItBringsNoReward) {
  const Outcome& showfail = kOutcomes[2];
  RewardedWorld world(showfail);
  Level level(world);
  level.MissBothShots();
  world.Run(0.7);
  const auto* offer = world.At("HUD/RevivePanel").GetComponent<ReviveListner>();
  ASSERT_TRUE(world.At("HUD/RevivePanel/WatchVideo").GetComponent<engine::Button>()->Click());
  const float ringAtPress = offer->time;
  world.Frames(30);
  EXPECT_EQ(offer->time, ringAtPress) << "the ring waits for the video";
  world.Run(10);
  EXPECT_FALSE(level.controller->IsRevived());
  EXPECT_TRUE(world.Shown("HUD/FailPanel")) << "the ring ran out after all";
}

// A ball lent for a video goes back when the next level ends, won or lost: the ball panel's
// next showing revokes it.
TEST(WeaponTrial, EndsWithTheNextLevelWonOrLost) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    RewardedWorld world(kOutcomes[0]);
    Constants::TryWeapon = true;
    Constants::WeaponTrialFinished = false;
    Level level(world);
    EXPECT_FALSE(Constants::WeaponTrialFinished) << "not while the level goes on";
    if (won) {
      level.controller->LevelCompleteHandling();
    } else {
      level.controller->LevelFailHandling();
    }
    EXPECT_TRUE(Constants::WeaponTrialFinished);
    Constants::TryWeapon = false;
    Constants::WeaponTrialFinished = false;
  }
}

}  // namespace

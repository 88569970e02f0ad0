#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "global/array_prefs.h"
#include "global/constants.h"
#include "menu_fixture.h"
#include "platform/store/prefs.h"
#include "progression/gun_selection_gun.h"
#include "progression/vehicle_selection_listner.h"

using engine::Prefs;

namespace {

constexpr int kBallPanel = 1;
constexpr int kBalls = 20;

// The balls "GunsUnlocked" holds as unlocked, by number.
std::vector<int> StoredOwned() {
  std::vector<int> owned;
  const std::vector<bool> flags = ArrayPrefs::GetBoolArray("GunsUnlocked");
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k]) owned.push_back(static_cast<int>(k));
  return owned;
}

// The run's trial switches, off before and after.
struct TrialSwitchesOff {
  TrialSwitchesOff() { Off(); }
  ~TrialSwitchesOff() { Off(); }
  static void Off() {
    Constants::TryWeapon = false;
    Constants::WeaponTrialFinished = false;
  }
};

// The ball panel of the menu.
struct BallTrial : ::testing::Test {
  TrialSwitchesOff switches;
  GameWorld world;
  SelectionMenu menu{world};

  VehicleSelectionListner& panel() { return menu.Get<VehicleSelectionListner>("Canvas/BallPanel"); }
  // The balls the panel shows as unlocked.
  std::vector<int> Shown() {
    std::vector<int> unlocked;
    for (int k = 0; k < static_cast<int>(panel().GunsUnlocked.size()); ++k)
      if (panel().GunsUnlocked[static_cast<size_t>(k)]) unlocked.push_back(k);
    return unlocked;
  }
  void Reopen() {
    menu.ShowPanel(0);
    menu.ShowPanel(kBallPanel);
  }
  // The video's reward for ball `k`, shown in the panel first.
  void Try(int k) {
    panel().ShowGun(k);
    panel().RewardunlockTryWeapon();
  }
  // The trial's level ended; the panel is shown again.
  void EndTrialAndReopen() {
    Constants::WeaponTrialFinished = true;
    Reopen();
  }
};

// Trial after trial, one ball is lent at a time and none becomes owned: the store holds only
// the free ball throughout, even across a hide of the panel in mid-trial, and the coins stay.
TEST_F(BallTrial, TrialsInARowLendOneBallAndLeaveNoneOwned) {
  Prefs::SetInt("TotalLevelreward", 300);
  menu.ShowPanel(kBallPanel);
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE("trial of ball " + std::to_string(k));
    Try(k);
    EXPECT_EQ(Shown(), (std::vector<int>{0, k})) << "the ball lent before went back";
    EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), k);
    EXPECT_TRUE(menu.Shown("Canvas/BallPanel/Select"));
    EXPECT_FALSE(menu.Shown("Canvas/BallPanel/Try"));
    Reopen();
    EXPECT_EQ(Shown(), (std::vector<int>{0, k})) << "still lent";
    EXPECT_EQ(StoredOwned(), std::vector<int>{0}) << "a kill now leaves the lent ball locked";
  }
  EndTrialAndReopen();
  EXPECT_EQ(Shown(), std::vector<int>{0});
  EXPECT_EQ(StoredOwned(), std::vector<int>{0});
  EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), 0);
  EXPECT_FALSE(Constants::TryWeapon);
  EXPECT_EQ(Prefs::GetInt("TotalLevelreward"), 300);
}

// The trial's end is stored at once, both keys together, and sets the buttons of the ball the
// panel shows, not of the ball that was lent: an owned ball keeps its select button, is not
// sold again, and a try for it lends nothing.
TEST(BallTrialEnd, StoresBothKeysAtOnceAndShowsTheButtonsOfTheBallShown) {
  const struct {
    const char* name;
    std::vector<int> owned;
    int shown;  // the ball current when the trial ends
    bool unlocked;
  } cases[] = {{"an owned ball", {0, 1}, 1, true},
               {"the free ball", {0}, 0, true},
               {"a locked ball", {0}, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TrialSwitchesOff switches;
    GameWorld w;
    SelectionMenu m{w};
    auto& p = m.Get<VehicleSelectionListner>("Canvas/BallPanel");
    Prefs::SetInt("TotalLevelreward", 5000);
    std::vector<bool> owned(kBalls, false);
    for (int k : c.owned) owned[static_cast<size_t>(k)] = true;
    ArrayPrefs::SetBoolArray("GunsUnlocked", owned);
    m.ShowPanel(kBallPanel);
    p.ShowGun(2);
    p.RewardunlockTryWeapon();
    ASSERT_EQ(Prefs::GetInt("TyrweaponNo"), 2);
    Prefs::SetInt("LastSelectedVehicle", c.shown);
    Constants::WeaponTrialFinished = true;
    m.ShowPanel(0);
    m.ShowPanel(kBallPanel);
    // Read before the panel is hidden: a kill here keeps what is stored now.
    EXPECT_FALSE(ArrayPrefs::GetBoolArray("GunsUnlocked")[2]);
    EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), 0);
    ASSERT_EQ(p.curGunIndex, c.shown);
    EXPECT_EQ(m.Shown("Canvas/BallPanel/Select"), c.unlocked);
    EXPECT_EQ(m.Shown("Canvas/BallPanel/Buy"), !c.unlocked);
    EXPECT_EQ(m.Shown("Canvas/BallPanel/Try"), !c.unlocked);
    if (c.unlocked) {
      p.OnPress_UnlockVehicle();
      EXPECT_EQ(Prefs::GetInt("TotalLevelreward"), 5000) << "an owned ball is not sold";
      p.RewardunlockTryWeapon();
      EXPECT_FALSE(Constants::TryWeapon) << "an owned ball is not lent";
      EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), 0);
      m.ShowPanel(0);
      m.ShowPanel(kBallPanel);
      EXPECT_TRUE(p.GunsUnlocked[static_cast<size_t>(c.shown)]) << "and stays owned";
    }
  }
}

// "GunsUnlocked" stored shorter than the scene's list (a ball-day reward before the panel was
// first shown stores just enough entries for its ball) is laid over the scene's list: the free
// ball stays free, every ball stays in reach, and the given ball is owned.
TEST(BallPanelStore, AShortStoredArrayIsLaidOverTheScenesList) {
  const struct {
    const char* name;
    std::optional<std::vector<bool>> stored;
    int given;  // by the reward, -1 for none
    std::vector<int> owned;
  } cases[] = {{"a ball-day reward first", std::nullopt, 3, {0, 3}},
               {"two entries", std::vector<bool>{false, true}, -1, {0, 1}},
               {"one entry", std::vector<bool>{true}, -1, {0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld w;
    SelectionMenu m{w};
    auto& p = m.Get<VehicleSelectionListner>("Canvas/BallPanel");
    if (c.stored) ArrayPrefs::SetBoolArray("GunsUnlocked", *c.stored);
    if (c.given >= 0) Constants::SpecificGun(c.given);
    m.ShowPanel(kBallPanel);
    ASSERT_EQ(p.GunsUnlocked.size(), static_cast<size_t>(kBalls));
    std::vector<int> owned;
    for (int k = 0; k < kBalls; ++k)
      if (p.GunsUnlocked[static_cast<size_t>(k)]) owned.push_back(k);
    EXPECT_EQ(owned, c.owned);
    EXPECT_EQ(p.curGunIndex, 0);
    EXPECT_TRUE(m.Shown("Canvas/BallPanel/Select")) << "the free ball is not for sale";
    EXPECT_FALSE(m.Shown("Canvas/BallPanel/Buy"));
    m.Press("Canvas/BallPanel/Prev");
    EXPECT_EQ(p.curGunIndex, kBalls - 1) << "the last ball is in reach";
    EXPECT_EQ(m.TextOf("Canvas/BallPanel/Name"), GunSelection_Gun::Load(kBalls - 1)->name);
    m.ShowPanel(0);
    EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked").size(), static_cast<size_t>(kBalls));
    EXPECT_EQ(StoredOwned(), c.owned);
  }
}

// A ball given while it is lent (a ball-day reward in mid-trial) is owned for good: the trial's
// end takes nothing back.
TEST_F(BallTrial, ABallGivenWhileLentStaysOwnedAfterTheTrial) {
  menu.ShowPanel(kBallPanel);
  Try(3);
  menu.ShowPanel(0);
  engine::Log::Capture log;
  Constants::SpecificGun(3);
  EXPECT_TRUE(log.Contains("Ball 3 given"));
  EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), 0) << "no longer lent";
  EndTrialAndReopen();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 3}));
  EXPECT_EQ(StoredOwned(), (std::vector<int>{0, 3}));
}

// Each ball that becomes owned names itself once the store holds it: a purchase by its price,
// just before the ledger's line of that charge, a gift by its number.
TEST_F(BallTrial, OwnershipIsLoggedOnceStored) {
  const int price = GunSelection_Gun::Load(2)->cost;
  Prefs::SetInt("TotalLevelreward", price + 7);
  Prefs::SetInt("LastSelectedVehicle", 2);
  menu.ShowPanel(kBallPanel);
  engine::Log::Capture log;
  menu.Press("Canvas/BallPanel/Buy");
  Try(5);
  std::vector<std::string> balls;
  for (const std::string& text : log.texts())
    if (text.starts_with("Ball ") || text.starts_with("TotalLevelreward ")) balls.push_back(text);
  EXPECT_EQ(balls,
            (std::vector<std::string>{"Ball 2 bought for " + std::to_string(price) + " coins",
                                      "TotalLevelreward " + std::to_string(price + 7) + " -> 7",
                                      "Ball 5 lent for a trial"}));
}

}  // namespace

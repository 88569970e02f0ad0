/*
 * Drives the selection menu's ball and avatar panels by button presses and stored preferences,
 * then checks both what is shown and what is stored. Tests usually write their preferences before
 * showing the panel, because it is the showing that picks up the saved ball and the unlocked
 * flags. One ball number ties together a row button, an entry in "GunsUnlocked", a price and a
 * texture. The fixture's tests keep one world and menu throughout, while the purchase and restart
 * tests build new ones for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "global/array_prefs.h"
#include "menu_fixture.h"
#include "platform/store/prefs.h"
#include "progression/avatar_pictures.h"
#include "progression/avatar_selection.h"
#include "progression/gun_selection_gun.h"
#include "progression/low_coin_vehicle_buy.h"
#include "progression/vehicle_selection_listner.h"
#include "ui/message_listner.h"

using engine::Prefs;

namespace {

// Panel number as ShowPanel takes it and Current returns it: Back leads from here to 0, Select to
// 2.
constexpr int kBallPanel = 1;
constexpr int kBalls = 20;

struct BallPanel : ::testing::Test {
  // Declared before the menu, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  GameWorld world;
  SelectionMenu menu{world};

  VehicleSelectionListner& panel() { return menu.Get<VehicleSelectionListner>("Canvas/BallPanel"); }
  static std::string Row(int k) { return "Canvas/BallPanel/Row/Ball" + std::to_string(k); }
  static int Price(int k) { return GunSelection_Gun::Load(k)->cost; }
  // Returns every lit button rather than the first, so comparing with a one-element list also
  // catches an old highlight that was left on.
  std::vector<int> HighlightedInRow() {
    std::vector<int> on;
    for (int k = 0; k < kBalls; ++k)
      if (menu.Shown(Row(k) + "/Hover")) on.push_back(k);
    return on;
  }
  // Going to panel 0 first makes the second call a new showing, so preferences changed since the
  // last one take effect. It also works when the ball panel has not been shown yet.
  void Reopen() {
    menu.ShowPanel(0);
    menu.ShowPanel(kBallPanel);
  }
};

TEST_F(BallPanel, AFirstOpeningStoresTheSceneFlagsAndShowsTheSavedBall) {
  // The capture starts before the panel is shown, so that the line logged by the first showing is
  // caught.
  engine::Log::Capture log;
  menu.ShowPanel(kBallPanel);
  EXPECT_TRUE(log.Contains("FIRST"));
  std::vector<bool> start(kBalls, false);
  start[0] = true;
  EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked"), start);
  EXPECT_EQ(menu.TextOf("Canvas/BallPanel/Name"), GunSelection_Gun::Load(0)->name);
  EXPECT_TRUE(menu.Shown("Canvas/BallPanel/Select"));
  EXPECT_FALSE(menu.Shown("Canvas/BallPanel/Buy"));
  EXPECT_FALSE(menu.Shown("Canvas/BallPanel/Price"));
  EXPECT_FALSE(menu.Shown("Canvas/BallPanel/Preview/Lock"));
  Reopen();
  EXPECT_TRUE(log.Contains("nOTFIRST"));
}

TEST_F(BallPanel, BrowsingWrapsAroundAndPassesLockedBalls) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  // With twenty balls, next from 19 gives 0 and prev from 0 gives 19. The steps between 4 and 5
  // start and end on locked balls, which shows that browsing does not jump to an unlocked one.
  for (const Case& c : std::vector<Case>{
           {kBalls - 1, true, 0}, {0, false, kBalls - 1}, {4, true, 5}, {5, false, 4}}) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " prev"));
    Prefs::SetInt("LastSelectedVehicle", c.from);
    Reopen();
    menu.Press(c.next ? "Canvas/BallPanel/Next" : "Canvas/BallPanel/Prev");
    EXPECT_EQ(panel().curGunIndex, c.to);
    EXPECT_EQ(menu.TextOf("Canvas/BallPanel/Name"), GunSelection_Gun::Load(c.to)->name);
    // A locked ball shows its price and the buy button instead of the select button.
    const bool locked = c.to != 0;
    EXPECT_EQ(menu.Shown("Canvas/BallPanel/Select"), !locked);
    EXPECT_EQ(menu.Shown("Canvas/BallPanel/Buy"), locked);
    EXPECT_EQ(menu.Shown("Canvas/BallPanel/Preview/Lock"), locked);
    EXPECT_EQ(menu.Shown("Canvas/BallPanel/Price"), locked);
    if (locked) {
      EXPECT_EQ(menu.TextOf("Canvas/BallPanel/Price/Value"), std::to_string(Price(c.to)));
    }
    EXPECT_EQ(HighlightedInRow(), std::vector<int>{c.to});
  }
}

// Shown again (after a restart, or back from the next panel), the row highlights the ball the
// player chose, not another; only a chosen ball that is locked again hands the highlight to
// the highest unlocked ball.
TEST_F(BallPanel, TheRowHighlightsTheChosenBallWhenItIsUnlocked) {
  std::vector<bool> owned(kBalls, false);
  owned[0] = owned[3] = owned[7] = true;
  // Stored before the first showing, so the panel starts from these flags instead of the scene's
  // own, which unlock ball 0 alone.
  ArrayPrefs::SetBoolArray("GunsUnlocked", owned);
  struct Case {
    int chosen;
    int highlighted;
  };
  // Ball 3 keeps the highlight although 7 is higher, because it is owned. Ball 5 is not, so the
  // highlight goes to 7, the highest of 0, 3 and 7.
  for (const Case& c : std::vector<Case>{{3, 3}, {0, 0}, {7, 7}, {5, 7}}) {
    SCOPED_TRACE("chosen ball " + std::to_string(c.chosen));
    Prefs::SetInt("LastSelectedVehicle", c.chosen);
    Reopen();
    EXPECT_EQ(HighlightedInRow(), std::vector<int>{c.highlighted});
    for (int k = 0; k < kBalls; ++k)
      EXPECT_EQ(menu.Shown(Row(k) + "/Lock"), !owned[k] && k != 7) << k;
  }
}

// The preview and every row button wear their ball's own painted texture.
TEST_F(BallPanel, ThePicturesWearEachBallsOwnTexture) {
  menu.ShowPanel(kBallPanel);
  for (int k : {0, 4, 11}) {
    SCOPED_TRACE("ball " + std::to_string(k));
    panel().ShowGun(k);
    const auto& preview = menu.Get<engine::Image>("Canvas/BallPanel/Preview/Picture");
    EXPECT_EQ(preview.texture, GunSelection_Gun::TextureOf(k));
    EXPECT_EQ(menu.Get<engine::Image>(Row(k) + "/Picture").texture, GunSelection_Gun::TextureOf(k));
  }
  // The comparisons above would also pass if all balls shared one texture; this rules that out for
  // two of them.
  EXPECT_NE(GunSelection_Gun::TextureOf(4), GunSelection_Gun::TextureOf(11));
}

TEST(BallPurchase, TakesThePriceOnlyWhenTheCoinsReach) {
  struct Case {
    const char* name;
    // Added to ball 2's price to give the starting balance, so the cases follow the price if it
    // changes.
    int coinsOverPrice;
    bool bought;
  };
  for (const Case& c : std::vector<Case>{{"exactly the price", 0, true},
                                         {"one coin short", -1, false},
                                         {"more than enough", 250, true}}) {
    SCOPED_TRACE(c.name);
    // A new world for each case: ball 2 is bought in the first one and has to be for sale again in
    // the next.
    GameWorld w;
    SelectionMenu m{w};
    const int price = GunSelection_Gun::Load(2)->cost;
    Prefs::SetInt("TotalLevelreward", price + c.coinsOverPrice);
    Prefs::SetInt("LastSelectedVehicle", 2);
    m.ShowPanel(kBallPanel);
    m.Press("Canvas/BallPanel/Buy");
    // Stored at once, before the panel is ever hidden.
    EXPECT_EQ(ArrayPrefs::GetBoolArray("GunsUnlocked")[2], c.bought);
    // A purchase leaves just the surplus, 0 or 250 here; a refused one leaves the starting balance
    // of price - 1 untouched.
    EXPECT_EQ(Prefs::GetInt("TotalLevelreward"), c.bought ? c.coinsOverPrice : price - 1);
    EXPECT_EQ(m.Shown("Canvas/LowCoinPopup"), !c.bought);
    EXPECT_EQ(m.Shown("Canvas/BallPanel/Select"), c.bought);
    if (c.bought) {
      EXPECT_EQ(m.TextOf("Canvas/BallPanel/Coins/Value"), std::to_string(c.coinsOverPrice));
      // The tap that spent the coins is answered: the message popup names the ball.
      ASSERT_TRUE(m.Shown("Canvas/MessagePopup"));
      EXPECT_EQ(m.Get<MessageListner>("Canvas/MessagePopup").HeaderTxt->text, "BALL UNLOCKED");
      EXPECT_NE(m.Get<MessageListner>("Canvas/MessagePopup")
                    .messageTxt->text.find(GunSelection_Gun::Load(2)->name),
                std::string::npos);
    } else {
      EXPECT_FALSE(m.Shown("Canvas/MessagePopup"));
    }
    if (!c.bought) {
      // The popup has to carry the number of the ball that was refused, and closing it must leave
      // that ball for sale.
      EXPECT_EQ(m.Get<LowCoinVehicleBuy>("Canvas/LowCoinPopup").CurVehicle(), 2);
      m.Press("Canvas/LowCoinPopup/Window/Okay");
      EXPECT_FALSE(m.Shown("Canvas/LowCoinPopup"));
      EXPECT_TRUE(m.Shown("Canvas/BallPanel/Buy"));
    }
  }
}

TEST_F(BallPanel, ABoughtBallStaysBoughtWhenThePanelIsShownAgain) {
  // Has to cover the price of ball 1, or Buy would open the low-coin popup and the ball would stay
  // locked.
  Prefs::SetInt("TotalLevelreward", 5000);
  Prefs::SetInt("LastSelectedVehicle", 1);
  menu.ShowPanel(kBallPanel);
  menu.Press("Canvas/BallPanel/Buy");
  menu.Press("Canvas/BallPanel/Select");
  EXPECT_EQ(Prefs::GetInt("LastSelectedVehicle"), 1);
  EXPECT_EQ(menu.Current(), 2);
  menu.ShowPanel(0);
  menu.ShowPanel(kBallPanel);
  EXPECT_TRUE(panel().GunsUnlocked[1]);
  EXPECT_TRUE(menu.Shown("Canvas/BallPanel/Select"));
  // Charged once: neither selecting the ball nor showing the panel again takes coins.
  EXPECT_EQ(Prefs::GetInt("TotalLevelreward"), 5000 - Price(1));
}

TEST_F(BallPanel, BackStepsToThePanelBefore) {
  menu.ShowPanel(kBallPanel);
  menu.Press("Canvas/BallPanel/Back");
  EXPECT_EQ(menu.Current(), 0);
}

TEST_F(BallPanel, AnAvatarPickIsSavedAndShown) {
  menu.ShowPanel(kBallPanel);
  menu.Press("Canvas/BallPanel/Profile");
  ASSERT_TRUE(menu.Shown("Canvas/AvatarPanel"));
  // Each choice is its own painted portrait.
  for (int i = 0; i < AvatarPictures::kCount; ++i) {
    const auto& choice = menu.Get<engine::Image>("Canvas/AvatarPanel/Window/Avatar" +
                                                 std::to_string(i + 1) + "/Picture");
    EXPECT_EQ(choice.texture, AvatarPictures::Get(i)) << i;
    // Two null textures would pass the comparison above, so a missing portrait is caught here.
    ASSERT_NE(choice.texture, nullptr);
  }
  // Button names count from 1 and stored picks from 0, so Avatar3 stores 2.
  menu.Press("Canvas/AvatarPanel/Window/Avatar3");
  EXPECT_EQ(Prefs::GetInt("SelectAvatar"), 2);
  const auto& shown = menu.Get<engine::Image>("Canvas/AvatarPanel/Window/Profile/Picture");
  const auto& third = menu.Get<engine::Image>("Canvas/AvatarPanel/Window/Avatar3/Picture");
  EXPECT_EQ(shown.shape, third.shape);
  EXPECT_EQ(shown.texture, third.texture);
  // The ball panel's profile badge, under the popup, follows the pick.
  EXPECT_EQ(menu.Get<engine::Image>("Canvas/BallPanel/Profile/Picture").texture,
            AvatarPictures::Get(2));
  menu.Press("Canvas/AvatarPanel/Window/Done");
  EXPECT_FALSE(menu.Shown("Canvas/AvatarPanel"));
  // The avatar panel opens over the ball panel without becoming the current one, so closing it
  // leaves the menu where it was.
  EXPECT_EQ(menu.Current(), kBallPanel);
}

// A pick saved in an earlier run is what the profile shows from the first showing on, in the
// ball panel's badge and in the avatar panel; a stored pick no portrait covers shows the first.
TEST(AvatarAfterRestart, TheSavedPickIsShownAtTheNextStart) {
  for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{{4, 4}, {0, 0}, {9, 0}}) {
    SCOPED_TRACE("stored " + std::to_string(stored));
    GameWorld w;
    // Written once the world exists but before the menu is built, so the menu meets the pick as
    // one left by an earlier run.
    Prefs::SetInt("SelectAvatar", stored);
    SelectionMenu m{w};
    m.ShowPanel(kBallPanel);
    EXPECT_EQ(m.Get<engine::Image>("Canvas/BallPanel/Profile/Picture").texture,
              AvatarPictures::Get(expected));
    m.Press("Canvas/BallPanel/Profile");
    EXPECT_EQ(m.Get<engine::Image>("Canvas/AvatarPanel/Window/Profile/Picture").texture,
              AvatarPictures::Get(expected));
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/daily_reward_listner.h"
#include "global/array_prefs.h"
#include "global/constants.h"
#include "global/date_time_prefs.h"
#include "platform/store/prefs.h"
#include "progression/vehicle_selection_listner.h"
#include "rewarded_world.h"

using engine::Prefs;

namespace {

// A watch-video control of the menu: how its screen is opened, where the offer is, and how
// many rewards its reward step has paid so far.
struct MenuOffer {
  const char* name;
  std::function<void(RewardedWorld&)> open;
  const char* offer;
  std::function<int(RewardedWorld&)> paid;
};

void Show(RewardedWorld& world, const std::string& path) {
  world.At(path).SetActive(true);
  world.Frames(1);
}

// Claims day 0 (1000 coins), which brings the next-day and 2x videos.
void Claimed(RewardedWorld& world) {
  Show(world, "Canvas/DailyRewardPanel");
  ASSERT_TRUE(
      world.At("Canvas/DailyRewardPanel/Window/Claim").GetComponent<engine::Button>()->Click());
  world.Frames(1);
}

const MenuOffer kMenuOffers[] = {
    // Mode 1 opens after its one video; a second reward would count toward mode 2.
    {"mode panel", [](RewardedWorld& w) { Show(w, "Canvas/ModePanel"); },
     "Canvas/ModePanel/Mode2/Lock/Offer/WatchVideo",
     [](RewardedWorld&) {
       const std::vector<bool> modes = ArrayPrefs::GetBoolArray("ModesUnlocked");
       return (modes.size() > 1 && modes[1] ? 1 : 0) + Prefs::GetInt("Totalvideoswatched");
     }},
    // The second pack counts one video of its three; it pays 1000 only on the third.
    {"store pack 2", [](RewardedWorld& w) { Show(w, "Canvas/StorePanel"); },
     "Canvas/StorePanel/Window/Pack2/Watch",
     [](RewardedWorld& w) {
       const int videos = Prefs::GetInt("watchvideopack1");
       EXPECT_EQ(Prefs::GetInt("watchvideopack0") + Prefs::GetInt("watchvideopack2"), 0)
           << "only the pack pressed";
       EXPECT_EQ(w.TextOf("Canvas/StorePanel/Window/Pack2/Progress"),
                 "WATCH " + std::to_string(videos) + "/3 VIDEO");
       return videos;
     }},
    // The one-video pack pays its 300 coins.
    {"store pack 1", [](RewardedWorld& w) { Show(w, "Canvas/StorePanel"); },
     "Canvas/StorePanel/Window/Pack1/Watch", [](RewardedWorld& w) { return w.Coins() / 300; }},
    // Ball 1, locked, is lent: the trial switch, the ball saved as on trial, the panel open.
    {"ball panel's try",
     [](RewardedWorld& w) {
       Show(w, "Canvas/BallPanel");
       w.At("Canvas/BallPanel").GetComponent<VehicleSelectionListner>()->ShowGun(1);
       w.Frames(1);
     },
     "Canvas/BallPanel/Try",
     [](RewardedWorld& w) {
       const auto* panel = w.At("Canvas/BallPanel").GetComponent<VehicleSelectionListner>();
       const bool lent = Constants::TryWeapon && Prefs::GetInt("TyrweaponNo") == 1 &&
                         panel->GunsUnlocked[1] && w.Shown("Canvas/BallPanel/Select");
       return lent ? 1 : 0;
     }},
    // Day 1 (120 coins) is paid now, the day moves on, the next claim stays where it was.
    {"daily reward's next day", Claimed, "Canvas/DailyRewardPanel/Window/NextDayVideo",
     [](RewardedWorld& w) {
       const int early = Prefs::GetInt("DailyRewardDay") - 1;
       EXPECT_EQ(w.Coins(), 1000 + 120 * early);
       const auto* panel = w.At("Canvas/DailyRewardPanel").GetComponent<DailyRewardListner>();
       EXPECT_EQ(panel->nextDailyRewardTime.ToString(),
                 Constants::Getprefstring(Constants::NextDailyRewardTime))
           << "the claim's next time is kept";
       return early;
     }},
    {"daily reward's 2x", Claimed, "Canvas/DailyRewardPanel/Window/Double",
     [](RewardedWorld& w) { return (w.Coins() - 1000) / 200; }},
};

class MenuOffers : public ::testing::TestWithParam<Outcome> {};

TEST_P(MenuOffers, EachControlPaysOncePerRewardAndIsGreyedWhileItCannotBeHonoured) {
  const Outcome& outcome = GetParam();
  for (const MenuOffer& control : kMenuOffers) {
    SCOPED_TRACE(control.name);
    engine::Log::Capture log;
    RewardedWorld world(outcome);
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    control.open(world);
    world.Run(1);
    const int coins = world.Coins();
    log.Clear();
    PressOffer(world, outcome, control.offer, [&] { return control.paid(world); });
    const std::vector<std::string> expected =
        world.Coins() == coins
            ? std::vector<std::string>{}
            : std::vector<std::string>{"TotalLevelreward " + std::to_string(coins) + " -> " +
                                       std::to_string(world.Coins())};
    EXPECT_EQ(LedgerLines(log), expected) << "one line for each change of the balance";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuOffers, ::testing::ValuesIn(kOutcomes), OutcomeName);

// A menu screen in a given state: what is stored before the menu loads, then how the screen
// is brought up.
struct MenuState {
  std::function<void()> stored = [] {};
  std::function<void(RewardedWorld&)> open;
};

MenuState StoreWith(const char* key, int videos) {
  return {[=] { Prefs::SetInt(key, videos); },
          [](RewardedWorld& w) { Show(w, "Canvas/StorePanel"); }};
}

MenuState ClaimedOn(int day) {
  return {[=] { Prefs::SetInt("DailyRewardDay", day); }, Claimed};
}

RewardedWorld& Opened(RewardedWorld& world, const MenuState& state) {
  state.stored();
  world.engine.LoadScene("MainMenu");
  world.Frames(1);
  state.open(world);
  world.Run(1);
  return world;
}

// Presses the offer at `path` and waits out the ad: the coins it paid.
int PaidByOneVideo(RewardedWorld& world, const std::string& path) {
  const int before = world.Coins();
  EXPECT_TRUE(world.At(path).GetComponent<engine::Button>()->Click()) << path;
  world.Run(7);
  return world.Coins() - before;
}

// What a label promises in coins: a "2X" offer the coins just paid once more, any other the
// amount it names (-1 when it names none).
int PromisedCoins(const std::string& label, int paidBefore) {
  if (label.rfind("2X", 0) == 0) return paidBefore;
  const size_t digit = label.find_first_of("0123456789");
  return digit == std::string::npos ? -1 : std::stoi(label.substr(digit));
}

// Every coin offer of the menu pays what it says: a store pack the amount it shows, on the video
// that completes it; the daily reward's video after a claim what its label names, on a coin day
// and on a ball day alike.
TEST(MenuOfferLabels, EachCoinOfferPaysWhatItsLabelPromises) {
  const struct {
    const char* name;
    MenuState state;
    int claimed;  // coins the screen paid before the offer
    const char* offer;
    const char* label;
  } cases[] = {
      {"store pack 1", StoreWith("watchvideopack0", 0), 0, "Canvas/StorePanel/Window/Pack1/Watch",
       "Canvas/StorePanel/Window/Pack1/Amount"},
      {"store pack 2, last video", StoreWith("watchvideopack1", 2), 0,
       "Canvas/StorePanel/Window/Pack2/Watch", "Canvas/StorePanel/Window/Pack2/Amount"},
      {"store pack 3, last video", StoreWith("watchvideopack2", 5), 0,
       "Canvas/StorePanel/Window/Pack3/Watch", "Canvas/StorePanel/Window/Pack3/Amount"},
      {"daily reward after day 0", ClaimedOn(0), 1000, "Canvas/DailyRewardPanel/Window/Double",
       "Canvas/DailyRewardPanel/Window/Double/Label"},
      {"daily reward after day 1", ClaimedOn(1), 120, "Canvas/DailyRewardPanel/Window/Double",
       "Canvas/DailyRewardPanel/Window/Double/Label"},
      {"daily reward after a ball day", ClaimedOn(2), 0, "Canvas/DailyRewardPanel/Window/Double",
       "Canvas/DailyRewardPanel/Window/Double/Label"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedWorld world(kOutcomes[0]);
    Opened(world, c.state);
    ASSERT_EQ(world.Coins(), c.claimed);
    const std::string label = world.TextOf(c.label);
    EXPECT_EQ(PaidByOneVideo(world, c.offer), PromisedCoins(label, c.claimed)) << label;
  }
}

// An offer whose reward is used up is no longer on screen, so no video is taken for nothing: a
// store pack that has paid (also one counted past its target by an earlier run), the daily
// reward's videos once each has paid, a mode panel with every mode open, the trial of a ball
// already owned.
TEST(MenuOffersUsedUp, NoOfferIsMadeWhoseRewardIsUsedUp) {
  const auto pressed = [](const char* offer) {
    return [offer](RewardedWorld& w) { EXPECT_GT(PaidByOneVideo(w, offer), 0) << offer; };
  };
  const struct {
    const char* name;
    MenuState state;
    std::function<void(RewardedWorld&)> then;
    std::vector<const char*> withdrawn;
  } cases[] = {
      {"store pack 1 once paid",
       StoreWith("watchvideopack0", 0),
       pressed("Canvas/StorePanel/Window/Pack1/Watch"),
       {"Canvas/StorePanel/Window/Pack1/Watch"}},
      {"store pack 2 counted past its target",
       StoreWith("watchvideopack1", 5),
       [](RewardedWorld&) {},
       {"Canvas/StorePanel/Window/Pack2/Watch"}},
      {"daily reward's +200 once paid",
       ClaimedOn(0),
       pressed("Canvas/DailyRewardPanel/Window/Double"),
       {"Canvas/DailyRewardPanel/Window/Double"}},
      {"daily reward's next day once paid",
       ClaimedOn(0),
       pressed("Canvas/DailyRewardPanel/Window/NextDayVideo"),
       {"Canvas/DailyRewardPanel/Window/NextDayVideo"}},
      {"every mode open",
       {[] { ArrayPrefs::SetBoolArray("ModesUnlocked", std::vector<bool>(5, true)); },
        [](RewardedWorld& w) { Show(w, "Canvas/ModePanel"); }},
       [](RewardedWorld&) {},
       {"Canvas/ModePanel/Mode2/Lock/Offer/WatchVideo", "Canvas/ModePanel/Mode3/Lock/Offer/WatchVideo",
        "Canvas/ModePanel/Mode4/Lock/Offer/WatchVideo", "Canvas/ModePanel/Mode5/Lock/Offer/WatchVideo"}},
      {"a ball already owned",
       {[] {
          std::vector<bool> owned(20, false);
          owned[0] = owned[1] = true;
          ArrayPrefs::SetBoolArray("GunsUnlocked", owned);
        },
        [](RewardedWorld& w) {
          Show(w, "Canvas/BallPanel");
          w.At("Canvas/BallPanel").GetComponent<VehicleSelectionListner>()->ShowGun(1);
          w.Frames(1);
        }},
       [](RewardedWorld&) {},
       {"Canvas/BallPanel/Try"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedWorld world(kOutcomes[0]);
    Opened(world, c.state);
    c.then(world);
    for (const char* offer : c.withdrawn) EXPECT_FALSE(world.Shown(offer)) << offer;
  }
}

namespace {

// What is up over the menu, top first: the consent form, the privacy prompt, the confirmation
// and the settings panel.
std::string Showing(RewardedWorld& world) {
  std::string shown;
  auto add = [&](bool up, const char* name) {
    if (up) shown += (shown.empty() ? "" : " over ") + std::string(name);
  };
  add(world.consent.formShowing(), "consent form");
  add(world.Shown("Canvas/PrivacyPolicy"), "privacy prompt");
  add(world.Shown("Canvas/SurePanel"), "ARE YOU SURE?");
  add(world.Shown("Canvas/SettingsPanel"), "settings");
  return shown.empty() ? "menu" : shown;
}

}  // namespace

// Withdrawing consent in the settings asks "ARE YOU SURE?" once and nothing else; Yes forgets
// the consent answer and shows the consent form, once, after which no video is offered until
// the player answers; No leaves the answer as it was.
TEST(SettingsWithdraw, AsksOnceThenShowsTheConsentFormOnYesAndChangesNothingOnNo) {
  const struct {
    const char* answer;
    bool withdrawn;
    std::vector<std::string> seen;
  } cases[] = {// The form comes once the consent SDK has answered the update and loaded it.
               {"Yes", true, {"settings", "ARE YOU SURE?", "menu", "consent form", "menu"}},
               {"No", false, {"settings", "ARE YOU SURE?", "menu"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    RewardedWorld world(kOutcomes[0]);
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    ASSERT_TRUE(world.consent.CanRequestAds());
    const int updates = world.consent.updates();
    std::vector<std::string> seen;
    auto watch = [&](double seconds) {
      for (int frame = 0; frame < static_cast<int>(seconds / GameWorld::kFrame); ++frame) {
        world.Frames(1);
        if (seen.empty() || seen.back() != Showing(world)) seen.push_back(Showing(world));
      }
    };
    auto press = [&](const std::string& path) {
      ASSERT_TRUE(world.At(path).GetComponent<engine::Button>()->Click()) << path;
    };
    Show(world, "Canvas/SettingsPanel");
    watch(0.1);
    press("Canvas/SettingsPanel/Window/Withdraw");
    watch(2);
    EXPECT_TRUE(world.consent.CanRequestAds()) << "nothing is taken back before the answer";
    press("Canvas/SurePanel/" + std::string(c.answer));
    watch(2);
    if (world.consent.formShowing()) {
      EXPECT_FALSE(world.consent.CanRequestAds());
      EXPECT_EQ(RewardedOffer::Check(world.engine), RewardedOffer::State::NoConsent);
      world.consent.Answer(true);
    }
    watch(3);
    EXPECT_EQ(seen, c.seen);
    EXPECT_TRUE(world.consent.CanRequestAds());
    EXPECT_EQ(world.consent.updates() > updates, c.withdrawn) << "asked again only on Yes";
  }
}

// A lent ball goes back when the ball panel next shows after the trial's level ended, and also
// when the trial was left by an earlier run; a trial still running keeps it.
TEST(WeaponTrial, TheBallPanelRevokesAFinishedOrLeftOverTrial) {
  const struct {
    const char* name;
    bool tryWeapon;
    bool finished;
    bool lent;
  } cases[] = {{"still on", true, false, true},
               {"its level ended", true, true, false},
               {"left by an earlier run", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RewardedWorld world(kOutcomes[0]);
    ArrayPrefs::SetBoolArray("GunsUnlocked", {true, true, false});
    Prefs::SetInt("TyrweaponNo", 1);
    Constants::TryWeapon = c.tryWeapon;
    Constants::WeaponTrialFinished = c.finished;
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    Show(world, "Canvas/BallPanel");
    const auto* panel = world.At("Canvas/BallPanel").GetComponent<VehicleSelectionListner>();
    EXPECT_EQ(panel->GunsUnlocked[1], c.lent);
    EXPECT_EQ(Prefs::GetInt("TyrweaponNo"), c.lent ? 1 : 0);
    EXPECT_EQ(Constants::TryWeapon, c.lent);
    world.At("Canvas/BallPanel").SetActive(false);
    EXPECT_FALSE(ArrayPrefs::GetBoolArray("GunsUnlocked")[1]) << "a lent ball is never stored";
    Constants::TryWeapon = false;
    Constants::WeaponTrialFinished = false;
  }
}

}  // namespace

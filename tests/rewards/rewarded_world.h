#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/preference_manager.h"
#include "ads/rewarded_offer.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_world.h"

// How the ad network and the device stand when a watch-video offer is pressed, and what the
// offer must then do.
struct Outcome {
  const char* name;
  const char* ads;  // the --ads settings
  bool consent;     // the consent form was answered
  bool online;
  bool offered;  // the control can be pressed
  const char* reason;
  int payments;            // rewards paid for one press
  double holdSeconds = 0;  // the ad stays up this long before the close, checked unpaid
  bool skip = false;       // the player leaves the ad after holdSeconds, before its countdown
};

inline void PrintTo(const Outcome& outcome, std::ostream* os) {
  *os << outcome.name;
}

// A test name of the outcome's: its letters and digits.
inline std::string OutcomeName(const ::testing::TestParamInfo<Outcome>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

// Every case each control meets: a reward reported pays once; a video that fails to show, or
// one still up before its countdown ended, pays nothing yet, and one left before then pays
// nothing at all; no video, no network or no consent grey the control with its reason and a
// press pays nothing.
inline const Outcome kOutcomes[] = {
    {"reward reported", "rewarded=fill", true, true, true, "", 1},
    {"held past its countdown, then closed", "rewarded=fill", true, true, true, "", 1, 6},
    {"fails to show", "rewarded=showfail", true, true, true, "", 0},
    {"no video", "rewarded=nofill", true, true, false, "NO VIDEO YET", 0},
    {"offline", "rewarded=fill", true, false, false, "NO CONNECTION", 0},
    {"before consent", "rewarded=fill", false, true, false, "ADS NOT ALLOWED", 0},
    {"left before its countdown", "rewarded=fill", true, true, true, "", 0, 3, true},
};

// A game whose ad manager started over the ad network `outcome.ads`, the consent form answered
// or left open, the device online or not from then on. No interstitial or app-open ad fills, so
// none comes between a screen and its offer.
struct RewardedWorld : GameWorld {
  explicit RewardedWorld(const Outcome& outcome) {
    device.OverrideMemoryMb(2048);
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    engine::Prefs::SetInt("UserConsent", 1);
    EXPECT_TRUE(ConfigureAds(std::string(outcome.ads) + ",interstitial=nofill,appopen=nofill"));
    Spawn(R"({"objects": [{"name": "Ads", "components": {"AdmobAdsManager": {}}}]})");
    manager = engine.FindFirstActive<AdmobAdsManager>();
    Run(0.6);
    if (outcome.consent) consent.Answer(true);
    Run(1.5);
    EXPECT_EQ(manager->isAdmobInitialized, outcome.consent);
    if (!outcome.online) device.OverrideReachability(engine::Reachability::NotReachable);
  }

  engine::GameObject& At(const std::string& path) const {
    engine::GameObject* object = engine.FindPath(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
  }
  bool Shown(const std::string& path) const { return At(path).activeInHierarchy(); }
  std::string TextOf(const std::string& path) const {
    return At(path).GetComponent<engine::Text>()->text;
  }
  int Coins() const { return engine::Prefs::GetInt("TotalLevelreward"); }

  AdmobAdsManager* manager = nullptr;
};

// The coin ledger's lines among `log`'s.
inline std::vector<std::string> LedgerLines(const engine::Log::Capture& log) {
  std::vector<std::string> lines;
  for (const std::string& text : log.texts())
    if (text.rfind("TotalLevelreward ", 0) == 0) lines.push_back(text);
  return lines;
}

// Presses the offer at `path` as `outcome` says it stands, waits for what the ad brings, and
// checks the rewards `paid` counts. Checks the offer's look first: pressable or greyed, and its
// reason. A greyed offer is also pressed as if the press got through, and must honour nothing.
inline void PressOffer(RewardedWorld& world, const Outcome& outcome, const std::string& path,
                       const std::function<int()>& paid) {
  ASSERT_TRUE(world.Shown(path)) << path;
  auto* button = world.At(path).GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr) << path;
  EXPECT_EQ(button->IsInteractable(), outcome.offered) << path;
  // The reason is wherever the offer says: under its words, or on the plate it stands on.
  const auto* offer = world.At(path).GetComponent<RewardedOffer>();
  ASSERT_NE(offer, nullptr) << path;
  ASSERT_TRUE(offer->reason) << path;
  EXPECT_TRUE(offer->reason->gameObject().activeInHierarchy()) << path;
  EXPECT_EQ(offer->reason->text, outcome.reason) << path;
  if (!outcome.offered) {
    EXPECT_FALSE(button->Click());
    button->interactable = true;
  }
  if (outcome.holdSeconds > 0) world.ads.HoldAds();
  ASSERT_TRUE(button->Click()) << path;
  if (outcome.holdSeconds > 0) {
    const double before = std::min(outcome.holdSeconds, 4.0);
    world.Run(before);
    ASSERT_TRUE(world.ads.showing()) << "the video is up";
    EXPECT_EQ(paid(), 0) << "nothing before the ad reports its reward";
    world.Run(outcome.holdSeconds - before);
    if (outcome.skip)
      world.ads.SkipAd();
    else
      world.ads.CloseAd();
  }
  world.Run(7);
  EXPECT_FALSE(world.ads.showing());
  EXPECT_EQ(paid(), outcome.payments) << path;
}

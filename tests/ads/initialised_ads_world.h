#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/admob_ads_manager.h"
#include "ads/preference_manager.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "support/game_world.h"

// A game whose ad manager has gathered consent and initialised over the ad network `adsText`;
// its start-up requests have been answered. Without `startUpAds` ads are off ("RemoveAds")
// while it initialises, so it asks for no banner or app-open ad then; they are on again
// afterwards either way.
struct InitialisedAdsWorld : GameWorld {
  explicit InitialisedAdsWorld(const std::string& adsText, bool startUpAds = true) {
    device.OverrideMemoryMb(2048);
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    if (!startUpAds) engine::Prefs::SetInt("RemoveAds", 1);
    EXPECT_TRUE(ConfigureAds(adsText));
    Spawn(R"({"objects": [{"name": "Ads", "components": {"AdmobAdsManager": {}}}]})");
    manager = engine.FindFirstActive<AdmobAdsManager>();
    Run(0.6);
    consent.Answer(true);
    Run(1.5);
    EXPECT_TRUE(manager->isAdmobInitialized);
    // The run's first app-open ad shows as soon as it loads; the cases start once it is gone
    // and its replacement has been answered.
    for (int frame = 0; frame < 600 && ads.showing(); ++frame) Frames(1);
    EXPECT_FALSE(ads.showing());
    Run(1);
    engine::Prefs::SetInt("RemoveAds", 0);
  }
  // Requests made for `unit` so far.
  size_t Requests(const std::string& unit) const {
    size_t count = 0;
    for (const auto& r : ads.requests()) count += r.unitId == unit;
    return count;
  }
  AdmobAdsManager* manager = nullptr;
};

// Lines of `log` that show a full-screen ad, of any format and tier.
inline size_t FullScreenShows(const engine::Log::Capture& log) {
  size_t shows = 0;
  for (const std::string& line : log.texts())
    shows += (line.find("AppOpen:") != std::string::npos && line.ends_with("_Show")) ||
             line.find("iad:ShowCall") != std::string::npos;
  return shows;
}

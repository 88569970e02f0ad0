#pragma once

#include <string_view>

#include "ads/admob_ga_events.h"

// Names the ad manager's lifecycle events. In the names iAd is the interstitial, vAd the
// video, rAd the rewarded ad, SB, AB, SMB and MB the small, small adaptive, small smart and
// medium banners; H, M and L the high, medium and low eCPM tiers.
class AdmobGA_Helper {
 public:
  // Hands the event's name to LogGAEvent; an event without a name, and any value above 166,
  // does nothing.
  static void GA_Log(AdmobGAEvents log);
  // Hands `log` to the design-event step, which sends nothing anywhere.
  static void LogGAEvent(std::string_view log);
  // The event's name, or empty for one without ("Admob_iAd_Loaded_H_Ecpm").
  static std::string_view EventName(AdmobGAEvents log);
};

#pragma once

#include <string>
#include <string_view>

// Flags for the whole run, shared by the ad code; they start as below at every start and are
// never saved.
class Constant {
 public:
  // Read by the ad manager's event-log steps; nothing sets it, so those steps write nothing.
  static inline bool analyticsInitialized = false;
  // True while an interstitial is on screen.
  static inline bool isAdPlaying = false;
  // Set once the first app-open ad of the run has been shown.
  static inline bool firstAppOpenShown = false;
  // Kept for the ad code's state; nothing reads them.
  static inline bool BackFromGamePlay = false;
  static inline std::string adsRemoteConfigStatus = "1";
  static inline bool isGamePaused = false;
  static inline bool showInterstitial = true;
  static inline bool IsBanner = false;

  // Forms the design-event name the analytics SDK would take (":" and "." made "_") and sends
  // it nowhere: the game reports no events to the SDK. Writes and changes nothing.
  static void LogDesignEvent(std::string_view eventName);
};

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/sdk/ad_types.h"

namespace engine {

// What becomes of one ad request: it fills, finds no ad, fails with an error, or fills with
// an ad that then fails to show; a request made offline fails with a network error.
enum class AdOutcome { Fill, NoFill, LoadError, ShowFailure, NetworkError };

// How the stand-in advertising SDK behaves: `--ads SETTINGS` on the command line, or set by a test.
struct AdsSettings {
  // The chance that a request no rule covers fills (drawn from the run's seed).
  double fillRate = 1;
  // Seconds from a request to its answer, and from Initialize to its completion.
  double latencySeconds = 0.5;
  double initSeconds = 0.2;
  // Outcomes by rule key, "FORMAT" or "FORMAT.TIER" (see AdFormatName; tiers high, medium,
  // low, as the unit names say). Each request takes the next outcome of its rule; the last one
  // repeats. A tier rule goes before its format's.
  std::map<std::string, std::vector<AdOutcome>> outcomes;
  // The tier of each ad unit the rules speak of, by unit identifier.
  std::map<std::string, std::string> unitTiers;
  bool mainAdapterReady = true;
  bool secondAdapterReady = true;
  // At most one interstitial shown in this many seconds; requests within it find no fill.
  // 0: no cap.
  double interstitialCapSeconds = 0;
  // Seconds a full-screen ad is up before it can be closed; a rewarded ad reports its reward
  // when it becomes closable.
  double interstitialSeconds = 3;
  double rewardedSeconds = 5;
  // Headless, an ad closes itself when it can; scripts turn it off to close ads themselves.
  bool closeByItself = true;
  uint64_t seed = 0;

  // Settings of a windowed run: a cap of one interstitial a minute.
  static AdsSettings Window();
};

// `SETTINGS` is comma-separated KEY=VALUE over `base`:
//   fill=P (0 to 1), latency=S, init=S, cap=S, interstitial-seconds=S, rewarded-seconds=S,
//   autoclose=on|off, adapter=ready|notready (the second adapter),
//   mobileads=ready|notready (the main one),
//   FORMAT[.TIER]=OUTCOME[+OUTCOME...] with OUTCOME fill|nofill|error|showfail.
// A fault names the item.
Result<AdsSettings> ParseAdsSettings(std::string_view text, const AdsSettings& base = {});

}  // namespace engine

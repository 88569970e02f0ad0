/*
 * Settles how an ad request ends and builds the error that a load without an ad reports.
 * TakeOutcome logs the request, then lets the connection, the interstitial cap, the scripted rules
 * and the random draw decide, in that order, the first that applies winning.
 */
#include "platform/sdk/ads_core.h"

namespace engine {

// These strings are also the FORMAT part of rule keys, so changing one changes which settings
// parse and match.
const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::RewardedInterstitial:
      return "rewardedinterstitial";
    case AdFormat::AppOpen:
      return "appopen";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MediumRectangle:
      return "mrec";
  }
  return "?";
}

AdOutcome AdsCore::TakeOutcome(AdFormat format, const std::string& unitId) {
  requests.Add({format, unitId, now});
  // The draw is made for every request, so a rule for one format leaves the others' draws
  // where they were.
  const bool drawnFill = std::uniform_real_distribution<double>(0, 1)(draws) < settings.fillRate;
  if (online && !online()) return AdOutcome::NetworkError;
  // With a cap of 60 and an interstitial shown at 100, a request at 159 finds no fill and one at
  // 160 goes on. Returning before the rules leaves their cursors unmoved, so no scripted outcome
  // is used up.
  if (format == AdFormat::Interstitial && settings.interstitialCapSeconds > 0 &&
      now - lastInterstitialShown < settings.interstitialCapSeconds)
    return AdOutcome::NoFill;
  std::vector<std::string> keys;
  if (auto tier = settings.unitTiers.find(unitId); tier != settings.unitTiers.end())
    keys.push_back(std::string(AdFormatName(format)) + "." + tier->second);
  keys.push_back(AdFormatName(format));
  for (const std::string& key : keys) {
    auto rule = settings.outcomes.find(key);
    if (rule == settings.outcomes.end() || rule->second.empty()) continue;
    size_t& cursor = ruleCursor[key];
    // A rule of two outcomes answers with index 0, then 1, then 1 again.
    const AdOutcome outcome = rule->second[std::min(cursor, rule->second.size() - 1)];
    ++cursor;
    return outcome;
  }
  return drawnFill ? AdOutcome::Fill : AdOutcome::NoFill;
}

LoadAdError LoadErrorFor(AdOutcome outcome) {
  LoadAdError error;
  if (outcome == AdOutcome::LoadError) {
    error.code = kAdErrorInternal;
    error.message = "Internal error.";
  } else if (outcome == AdOutcome::NetworkError) {
    error.code = kAdErrorNetwork;
    error.message = "Network error.";
  } else {
    // Filling outcomes would land here too, so callers test Fills first.
    error.code = kAdErrorNoFill;
    error.message = "No fill.";
  }
  return error;
}

}  // namespace engine

/*
 * Turns the configuration into one lookup from ad unit identifier to tier, taking the Android
 * record, then the test record, then the three units that stand outside both. Each assignment
 * overwrites, so an identifier that occurs more than once keeps the tier written last.
 */
#include "ads/ad_unit_tiers.h"

std::map<std::string, std::string> AdUnitTiers(const AdsConfig& config) {
  std::map<std::string, std::string> tiers;
  for (const AdmobId* record : {&config.AndroidAdmob_ID, &config.TestAdmob_ID}) {
    const AdmobId& r = *record;
    for (const std::string* unit :
         {&r.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &r.ADMOB_BANNER_AD_ID_HIGH__ECPM,
          &r.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &r.ADMOB_REWARDED_AD_ID_High_ECPM,
          &r.ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM})
      tiers[*unit] = "high";
    for (const std::string* unit :
         {&r.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM, &r.ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
          &r.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM, &r.ADMOB_REWARDED_AD_ID_Medium_ECPM,
          &r.ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM})
      tiers[*unit] = "medium";
    for (const std::string* unit :
         {&r.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM, &r.ADMOB_BANNER_AD_ID_LOW__ECPM,
          &r.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM, &r.ADMOB_REWARDED_AD_ID_Low_ECPM,
          &r.ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM})
      tiers[*unit] = "low";
  }
  // Written last, so these win over both records: an identifier listed as "high" in a record and
  // also used as AD_Unit_ID_L ends as "low".
  tiers[config.AD_UNIT_ID] = "high";
  tiers[config.AD_Unit_ID_M] = "medium";
  tiers[config.AD_Unit_ID_L] = "low";
  return tiers;
}

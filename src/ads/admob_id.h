#pragma once

#include <array>
#include <string>

// One set of ad-unit identifiers, one for each unit of the waterfalls (production or test).
// The values are configuration (assets/ads.json); nothing reads ADMOB_APP_ID, which is set
// outside the game, nor the rewarded-interstitial units.
struct AdmobId {
  std::string ADMOB_APP_ID;
  std::string ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM;
  std::string ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM;
  std::string ADMOB_INTERTITIAL_AD_ID_LOW_ECPM;
  std::string ADMOB_BANNER_AD_ID_HIGH__ECPM;
  std::string ADMOB_BANNER_AD_ID_MEDIUM__ECPM;
  std::string ADMOB_BANNER_AD_ID_LOW__ECPM;
  std::string ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM;
  std::string ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM;
  std::string ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM;
  std::string ADMOB_REWARDED_AD_ID_High_ECPM;
  std::string ADMOB_REWARDED_AD_ID_Medium_ECPM;
  std::string ADMOB_REWARDED_AD_ID_Low_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_High_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_Medium_ECPM;
  std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID_Low_ECPM;

  struct Field {
    const char* name;
    std::string AdmobId::*member;
  };
  // Every field with its name, in the record's order, for the files that hold records.
  static const std::array<Field, 16>& Fields();
};

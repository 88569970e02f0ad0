/*
 * Reads and writes the ad switches as integers in the preference store, each read naming the value
 * an absent key gives.
 */
#include "ads/preference_manager.h"

#include "platform/store/prefs.h"

using engine::Prefs;

bool PreferenceManager::GetAdsStatus() {
  return Prefs::GetInt(RemoveAds, 0) == 0;
}

void PreferenceManager::SetAdsStatus(int value) {
  Prefs::SetInt(RemoveAds, value);
}

int PreferenceManager::Get_PrivacyPolicyAgreeStatus() {
  return Prefs::GetInt(PrivacyPolicyAgreeStatus, 0);
}

void PreferenceManager::Set_PrivacyPolicyAgreeStatus(int val) {
  Prefs::SetInt(PrivacyPolicyAgreeStatus, val);
}

int PreferenceManager::GetRewardStatus() {
  return Prefs::GetInt(_RewardType, 0);
}

// A stored 0 comes back as 0, since 200 stands in only for an absent key.
int PreferenceManager::RewardToBeGiven() {
  return Prefs::GetInt(_rewardToBeGiven, 200);
}

void PreferenceManager::RewardToBeGiven(int value) {
  Prefs::SetInt(_rewardToBeGiven, value);
}

#pragma once

// The ad switches kept in the preference store.
class PreferenceManager {
 public:
  static constexpr char _RewardType[] = "RewardType";
  static constexpr char RemoveAds[] = "RemoveAds";
  static constexpr char _rewardToBeGiven[] = "rewardToBeGiven";
  static constexpr char PrivacyPolicyAgreeStatus[] = "PrivacyPolicyAgreeStatus";

  // True (ads on) exactly while "RemoveAds" is 0 or absent; any other value turns them off.
  static bool GetAdsStatus();
  static void SetAdsStatus(int value);
  // 1 once the consent step has been completed.
  static int Get_PrivacyPolicyAgreeStatus();
  static void Set_PrivacyPolicyAgreeStatus(int val);
  static int GetRewardStatus();
  // 200 while nothing is stored.
  static int RewardToBeGiven();
  static void RewardToBeGiven(int value);
};

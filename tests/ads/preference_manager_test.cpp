/*
 * Checks PreferenceManager against the raw store, with a fresh TestStore per case, so that both
 * the key and the default of each switch are pinned.
 */
#include "ads/preference_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/store/prefs.h"
#include "support/game_world.h"

using engine::Prefs;

TEST(PreferenceManager, AdsAreOnExactlyWhileRemoveAdsIsZeroOrAbsent) {
  const struct {
    std::optional<int> stored;
    bool adsOn;
  } cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    TestStore store;
    if (c.stored) Prefs::SetInt("RemoveAds", *c.stored);
    // 999 only labels the absent case in a failure message.
    EXPECT_EQ(PreferenceManager::GetAdsStatus(), c.adsOn) << c.stored.value_or(999);
  }
  TestStore store;
  // The argument is stored as it is under RemoveAds, so 1 turns ads off.
  PreferenceManager::SetAdsStatus(1);
  EXPECT_EQ(Prefs::GetInt("RemoveAds"), 1);
  EXPECT_FALSE(PreferenceManager::GetAdsStatus());
}

TEST(PreferenceManager, EachSwitchReadsItsDefaultWhileAbsentAndWhatWasStoredOtherwise) {
  const struct {
    const char* key;
    // Plain function pointers; the rewardToBeGiven row fills them with captureless lambdas, since
    // one name both reads and writes.
    int (*get)();
    void (*set)(int);  // null: set through the store
    int fallback;
  } cases[] = {
      {"PrivacyPolicyAgreeStatus", &PreferenceManager::Get_PrivacyPolicyAgreeStatus,
       &PreferenceManager::Set_PrivacyPolicyAgreeStatus, 0},
      {"RewardType", &PreferenceManager::GetRewardStatus, nullptr, 0},
      {"rewardToBeGiven", [] { return PreferenceManager::RewardToBeGiven(); },
       [](int v) { PreferenceManager::RewardToBeGiven(v); }, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TestStore store;
    EXPECT_EQ(c.get(), c.fallback);
    if (c.set) {
      // 7 differs from all three defaults (0, 0 and 200), so reading it back proves that the
      // stored value is used.
      c.set(7);
      EXPECT_EQ(Prefs::GetInt(c.key, -1), 7) << "stored under its key";
    } else {
      Prefs::SetInt(c.key, 7);
    }
    EXPECT_EQ(c.get(), 7);
  }
}

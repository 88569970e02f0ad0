/*
 * Pins down the numbers of the ad events, the names AdmobGA_Helper gives them, the silence of the
 * logging calls and the start values in Constant. The table kEveryMember is the expected side of
 * the first test, where a row's index stands for the member's number. The second test covers the
 * numbers after offlineInit and one below zero, which have no name. The third sends numbers and
 * free text through the logging calls while the log is captured, and the last reads the flags
 * without setting them.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/admob_ga_helper.h"
#include "ads/constant.h"
#include "platform/core/log.h"

namespace {

using E = AdmobGAEvents;

// One expected row, whose place in kEveryMember is the number the member must have. The names are
// written out in full because they do not follow from the member: ShowVideoAd_H_ECPM expects an
// ending of H_Ecpm, VideoAdLoaded_H_ECPM one of H_ECPM, and InterstialOffline has a small iad
// where the other interstitial names have iAd.
struct Named {
  // A member added in the middle of the enumeration moves the numbers of those after it, so its
  // row has to go in at the same place here.
  AdmobGAEvents member;
  // Set row by row, because names are not given to whole groups: RewardedAdLoaded_H_Ecpm has one,
  // while the M and L members next to it have none.
  const char* name;  // null: no event name
};

// Every member in value order, with the name the ad-event analytics give it.
const Named kEveryMember[] = {
    {E::Initializing, "Admob_Initializing"},
    {E::Initialized, "Admob_Initialized"},
    {E::LoadInterstitialHighAd, "Admob_iAd_Request_H_Ecpm"},
    {E::LoadInterstitialMediumAd, "Admob_iAd_Request_M_Ecpm"},
    {E::LoadInterstitialLowAd, "Admob_iAd_Request_L_Ecpm"},
    {E::LoadVideoAd_High_ECPM, "Admob_vAd_Request_H_Ecpm"},
    {E::LoadVideoAd_Medium_ECPM, "Admob_vAd_Request_M_Ecpm"},
    {E::LoadVideoAd_Low_ECPM, "Admob_vAd_Request_L_Ecpm"},
    {E::LoadRewardedAd_H_Ecpm, "Admob_rAd_Request_H_Ecpm"},
    {E::LoadRewardedAd_M_Ecpm, "Admob_rAd_Request_M_Ecpm"},
    {E::LoadRewardedAd_L_Ecpm, "Admob_rAd_Request_L_Ecpm"},
    {E::LoadRewardedInterstitialAd, nullptr},
    {E::InterstitialAdLoadedHigh, "Admob_iAd_Loaded_H_Ecpm"},
    {E::InterstitialAdLoadedMedium, "Admob_iAd_Loaded_M_Ecpm"},
    {E::InterstitialAdLoadedLow, "Admob_iAd_Loaded_L_Ecpm"},
    {E::VideoAdLoaded_H_ECPM, "Admob_vAd_Loaded_H_ECPM"},
    {E::VideoAdLoaded_M_ECPM, "Admob_vAd_Loaded_M_ECPM"},
    {E::VideoAdLoaded_L_ECPM, "Admob_vAd_Loaded_L_ECPM"},
    {E::RewardedAdLoaded_H_Ecpm, "Admob_rAd_Loaded_H_Ecpm"},
    {E::RewardedAdLoaded_M_Ecpm, nullptr},
    {E::RewardedAdLoaded_L_Ecpm, nullptr},
    {E::ShowInterstitialAdHigh, "Admob_iAd_ShowCall_H_Ecpm"},
    {E::ShowInterstitialAdMedium, "Admob_iAd_ShowCall_M_Ecpm"},
    {E::ShowInterstitialAdLow, "Admob_iAd_ShowCall_L_Ecpm"},
    {E::ShowInterstitialAdHigh_Offline, nullptr},
    {E::ShowInterstitialAdMedium_Offline, nullptr},
    {E::ShowInterstitialAdLow_Offline, nullptr},
    {E::ShowVideoAd_H_ECPM, "Admob_vAd_ShowCall_H_Ecpm"},
    {E::ShowVideoAd_M_ECPM, "Admob_vAd_ShowCall_M_Ecpm"},
    {E::ShowVideoAd_L_ECPM, "Admob_vAd_ShowCall_L_Ecpm"},
    {E::ShowRewardedAd_H_Ecpm, "Admob_rAd_ShowCall_H_Ecpm"},
    {E::ShowRewardedAd_M_Ecpm, "Admob_rAd_ShowCall_M_Ecpm"},
    {E::ShowRewardedAd_L_Ecpm, "Admob_rAd_ShowCall_L_Ecpm"},
    {E::ShowRewardedInterstitialAd, nullptr},
    {E::InterstitialAdWillDisplayHigh, "Admob_iAd_WillDisplay_H_Ecpm"},
    {E::InterstitialAdWillDisplayMedium, "Admob_iAd_WillDisplay_M_Ecpm"},
    {E::InterstitialAdWillDisplayLow, "Admob_iAd_WillDisplay_L_Ecpm"},
    {E::VideoAdWillDisplay_H_ECPM, "Admob_vAd_WillDisplay_H_Ecpm"},
    {E::VideoAdWillDisplay_M_ECPM, "Admob_vAd_WillDisplay_M_Ecpm"},
    {E::VideoAdWillDisplay_L_ECPM, "Admob_vAd_WillDisplay_L_Ecpm"},
    {E::RewardedAdWillDisplay_H_Ecpm, "Admob_rAd_WillDisplay_H_Ecpm"},
    {E::RewardedAdWillDisplay_M_Ecpm, "Admob_rAd_WillDisplay_M_Ecpm"},
    {E::RewardedAdWillDisplay_L_Ecpm, "Admob_rAd_WillDisplay_L_Ecpm"},
    {E::RewardedInterstitialAdWillDisplay, nullptr},
    {E::InterstitialAdDisplayedHigh, "Admob_iAd_Displayed_H_Ecpm"},
    {E::InterstitialAdDisplayedMedium, "Admob_iAd_Displayed_M_Ecpm"},
    {E::InterstitialAdDisplayedLow, "Admob_iAd_Displayed_L_Ecpm"},
    {E::VideoAdDisplayed_H_ECPM, "Admob_vAd_Displayed_H_Ecpm"},
    {E::VideoAdDisplayed_M_ECPM, "Admob_vAd_Displayed_M_Ecpm"},
    {E::VideoAdDisplayed_L_ECPM, "Admob_vAd_Displayed_L_Ecpm"},
    {E::RewardedAdDisplayed_H_Ecpm, "Admob_rAd_Displayed_H_Ecpm"},
    {E::RewardedAdDisplayed_M_Ecpm, "Admob_rAd_Displayed_M_Ecpm"},
    {E::RewardedAdDisplayed_L_Ecpm, "Admob_rAd_Displayed_L_Ecpm"},
    {E::RewardedInterstitialAdDisplayed, nullptr},
    {E::InterstitialAdNoInventoryHigh, "Admob_iAd_NoInventory_H_Ecpm"},
    {E::InterstitialAdNoInventoryMedium, "Admob_iAd_NoInventory_M_Ecpm"},
    {E::InterstitialAdNoInventorylow, "Admob_iAd_NoInventory_L_Ecpm"},
    {E::VideoAdNoInventory_H_ECPM, "Admob_vAd_NoInventory_H_Ecpm"},
    {E::VideoAdNoInventory_M_ECPM, "Admob_vAd_NoInventory_M_Ecpm"},
    {E::VideoAdNoInventory_L_ECPM, "Admob_vAd_NoInventory_L_Ecpm"},
    {E::RewardedAdNoInventory_H_ECPM, "Admob_rAd_NoInventory_H_Ecpm"},
    {E::RewardedAdNoInventory_M_ECPM, "Admob_rAd_NoInventory_M_Ecpm"},
    {E::RewardedAdNoInventory_L_ECPM, "Admob_rAd_NoInventory_L_Ecpm"},
    {E::RewardedAdStarted_H_ECPM, "Admob_rAd_Started_H_Ecpm"},
    {E::RewardedAdStarted_M_ECPM, "Admob_rAd_Started_M_Ecpm"},
    {E::RewardedAdStarted_L_ECPM, "Admob_rAd_Started_L_Ecpm"},
    {E::RewardedAdReward_H_ECPM, "Admob_rAd_Reward_H_Ecpm"},
    {E::RewardedAdReward_M_ECPM, "Admob_rAd_Reward_M_Ecpm"},
    {E::RewardedAdReward_L_ECPM, nullptr},
    {E::RewardedInterstitialAdReward, nullptr},
    {E::InterstitialAdClicked, "Admob_iAd_Clicked"},
    {E::VideoAdClicked, "Admob_vAd_Clicked"},
    {E::RewardedAdClicked, "Admob_rAd_Clicked"},
    {E::InterstitialAdClosed_High_ECPM, "Admob_iAd_Closed_H_Ecpm"},
    {E::InterstitialAdClosed_Medium_ECPM, "Admob_iAd_Closed_M_Ecpm"},
    {E::InterstitialAdClosed_Low_ECPM, "Admob_iAd_Closed_L_Ecpm"},
    {E::VideoAdClosed_High_ECPM, "Admob_vAd_Closed_H_Ecpm"},
    {E::VideoAdClosed_Medium_ECPM, "Admob_vAd_Closed_M_Ecpm"},
    {E::VideoAdClosed_Low_ECPM, "Admob_vAd_Closed_L_Ecpm"},
    {E::RewardedAdClosed_H_ECPM, "Admob_rAd_Closed_H_Ecpm"},
    {E::RewardedAdClosed_M_ECPM, "Admob_rAd_Closed_M_Ecpm"},
    {E::RewardedAdClosed_L_ECPM, "Admob_rAd_Closed_L_Ecpm"},
    {E::RewardedInterstitialAdClosed, nullptr},
    {E::AdaptersInitialized, "Admob_Adapters_Initialized"},
    {E::AdaptersNotInitialized, "Admob_Adapters_NotInitialized"},
    {E::RewardedAdFailedToShow, "Admob_rAd_RewardFailedToShow"},
    {E::LoadSmallBanner_H_Ecpm, "Admob_SB_Request_H_Ecpm"},
    {E::LoadSmallBanner_M_Ecpm, "Admob_SB_Request_M_Ecpm"},
    {E::LoadSmallBanner_L_Ecpm, "Admob_SB_Request_L_Ecpm"},
    {E::LoadSmallAdaptiveBanner_H_Ecpm, "Admob_AB_Request_H_Ecpm"},
    {E::LoadSmallAdaptiveBanner_M_Ecpm, "Admob_AB_Request_M_Ecpm"},
    {E::LoadSmallAdaptiveBanner_L_Ecpm, "Admob_AB_Request_L_Ecpm"},
    {E::LoadSmallSmartBanner_H_Ecpm, "Admob_SMB_Request_H_Ecpm"},
    {E::LoadSmallSmartBanner_M_Ecpm, "Admob_SMB_Request_M_Ecpm"},
    {E::LoadSmallSmartBanner_L_Ecpm, "Admob_SMB_Request_L_Ecpm"},
    {E::LoadMediumBanner_H_Ecpm, "Admob_MB_Request_H_Ecpm"},
    {E::LoadMediumBanner_M_Ecpm, "Admob_MB_Request_M_Ecpm"},
    {E::LoadMediumBanner_L_Ecpm, "Admob_MB_Request_L_Ecpm"},
    {E::ShowSmallBanner_H_Ecpm, "Admob_SB_ShowCall_H_Ecpm"},
    {E::ShowSmallBanner_M_Ecpm, "Admob_SB_ShowCall_M_Ecpm"},
    {E::ShowSmallBanner_L_Ecpm, "Admob_SB_ShowCall_L_Ecpm"},
    {E::ShowSmallAdaptiveBanner_H_Ecpm, "Admob_AB_ShowCall_H_Ecpm"},
    {E::ShowSmallAdaptiveBanner_M_Ecpm, "Admob_AB_ShowCall_M_Ecpm"},
    {E::ShowSmallAdaptiveBanner_L_Ecpm, "Admob_AB_ShowCall_L_Ecpm"},
    {E::ShowSmallSmartBanner_H_Ecpm, "Admob_SMB_ShowCall_H_Ecpm"},
    {E::ShowSmallSmartBanner_M_Ecpm, "Admob_SMB_ShowCall_M_Ecpm"},
    {E::ShowSmallSmartBanner_L_Ecpm, "Admob_SMB_ShowCall_L_Ecpm"},
    {E::ShowMediumBanner_H_Ecpm, "Admob_MB_ShowCall_H_Ecpm"},
    {E::ShowMediumBanner_M_Ecpm, "Admob_MB_ShowCall_M_Ecpm"},
    {E::ShowMediumBanner_L_Ecpm, "Admob_MB_ShowCall_L_Ecpm"},
    {E::SmallBannerLoaded_H_Ecpm, "Admob_SB_Loaded_H_Ecpm"},
    {E::SmallBannerLoaded_M_Ecpm, "Admob_SB_Loaded_M_Ecpm"},
    {E::SmallBannerLoaded_L_Ecpm, "Admob_SB_Loaded_L_Ecpm"},
    {E::SmallAdaptiveBannerLoaded_H_Ecpm, "Admob_AB_Loaded_H_Ecpm"},
    {E::SmallAdaptiveBannerLoaded_M_Ecpm, "Admob_AB_Loaded_M_Ecpm"},
    {E::SmallAdaptiveBannerLoaded_L_Ecpm, "Admob_AB_Loaded_L_Ecpm"},
    {E::SmallSmartBannerLoaded_H_Ecpm, "Admob_SMB_Loaded_H_Ecpm"},
    {E::SmallSmartBannerLoaded_M_Ecpm, "Admob_SMB_Loaded_M_Ecpm"},
    {E::SmallSmartBannerLoaded_L_Ecpm, "Admob_SMB_Loaded_L_Ecpm"},
    {E::MediumBannerLoaded_H_Ecpm, "Admob_MB_Loaded_H_Ecpm"},
    {E::MediumBannerLoaded_M_Ecpm, "Admob_MB_Loaded_M_Ecpm"},
    {E::MediumBannerLoaded_L_Ecpm, "Admob_MB_Loaded_L_Ecpm"},
    {E::SmallBannerNoInventory_H_Ecpm, "Admob_SB_NoInventory_H_Ecpm"},
    {E::SmallBannerNoInventory_M_Ecpm, "Admob_SB_NoInventory_M_Ecpm"},
    {E::SmallBannerNoInventory_L_Ecpm, "Admob_SB_NoInventory_L_Ecpm"},
    {E::SmallAdaptiveBannerNoInventory_H_Ecpm, "Admob_AB_NoInventory_H_Ecpm"},
    {E::SmallAdaptiveBannerNoInventory_M_Ecpm, "Admob_AB_NoInventory_M_Ecpm"},
    {E::SmallAdaptiveBannerNoInventory_L_Ecpm, "Admob_AB_NoInventory_L_Ecpm"},
    {E::SmallSmartBannerNoInventory_H_Ecpm, "Admob_SMB_NoInventory_H_Ecpm"},
    {E::SmallSmartBannerNoInventory_M_Ecpm, "Admob_SMB_NoInventory_M_Ecpm"},
    {E::SmallSmartBannerNoInventory_L_Ecpm, "Admob_SMB_NoInventory_L_Ecpm"},
    {E::MediumBannerNoInventory_H_Ecpm, "Admob_MB_NoInventory_H_Ecpm"},
    {E::MediumBannerNoInventory_M_Ecpm, "Admob_MB_NoInventory_M_Ecpm"},
    {E::MediumBannerNoInventory_L_Ecpm, "Admob_MB_NoInventory_L_Ecpm"},
    {E::SmallBannerDisplayed_H_Ecpm, "Admob_SB_Displayed_H_Ecpm"},
    {E::SmallBannerDisplayed_M_Ecpm, "Admob_SB_Displayed_M_Ecpm"},
    {E::SmallBannerDisplayed_L_Ecpm, "Admob_SB_Displayed_L_Ecpm"},
    {E::SmallAdaptiveBannerDisplayed_H_Ecpm, "Admob_AB_Displayed_H_Ecpm"},
    {E::SmallAdaptiveBannerDisplayed_M_Ecpm, "Admob_AB_Displayed_M_Ecpm"},
    {E::SmallAdaptiveBannerDisplayed_L_Ecpm, "Admob_AB_Displayed_L_Ecpm"},
    {E::SmallSmartBannerDisplayed_H_Ecpm, "Admob_SMB_Displayed_H_Ecpm"},
    {E::SmallSmartBannerDisplayed_M_Ecpm, "Admob_SMB_Displayed_M_Ecpm"},
    {E::SmallSmartBannerDisplayed_L_Ecpm, "Admob_SMB_Displayed_L_Ecpm"},
    {E::MediumBannerDisplayed_H_Ecpm, "Admob_MB_Displayed_H_Ecpm"},
    {E::MediumBannerDisplayed_M_Ecpm, "Admob_MB_Displayed_M_Ecpm"},
    {E::MediumBannerDisplayed_L_Ecpm, "Admob_MB_Displayed_L_Ecpm"},
    {E::SmallBannerClicked, nullptr},
    {E::SmallAdaptiveBannerClicked, nullptr},
    {E::SmallSmartBannerClicked, nullptr},
    {E::MediumBannerClicked, nullptr},
    {E::SmallBannerClosed_H_Ecpm, nullptr},
    {E::SmallBannerClosed_M_Ecpm, nullptr},
    {E::SmallBannerClosed_L_Ecpm, nullptr},
    {E::SmallAdaptiveBannerClosed_H_Ecpm, nullptr},
    {E::SmallAdaptiveBannerClosed_M_Ecpm, nullptr},
    {E::SmallAdaptiveBannerClosed_L_Ecpm, nullptr},
    {E::SmallSmartBannerClosed_H_Ecpm, nullptr},
    {E::SmallSmartBannerClosed_M_Ecpm, nullptr},
    {E::SmallSmartBannerClosed_L_Ecpm, nullptr},
    {E::MediumBannerClosed_H_Ecpm, nullptr},
    {E::MediumBannerClosed_M_Ecpm, nullptr},
    {E::MediumBannerClosed_L_Ecpm, nullptr},
    {E::SmallBannerOflline, nullptr},
    {E::InterstialOffline, "Admob_iad_ShowCall_Offline"},
    {E::RewardOFline, nullptr},
    {E::AdapterNotReadyNoInternet, "Adapter_Not_Ready_No_Internet"},
    {E::offlineInit, "Admob_Init_WithOutInternet"},
    {E::RewardedInterstitialNoInventory_H_ECPM, nullptr},
    {E::RewardedInterstitialNoInventory_M_ECPM, nullptr},
    {E::RewardedInterstitialNoInventory_L_ECPM, nullptr},
    {E::LoadRewardedInterstitialAd_H_ECPM, nullptr},
    {E::LoadRewardedInterstitialAd_M_ECPM, nullptr},
    {E::LoadRewardedInterstitialAd_L_ECPM, nullptr},
    {E::ShowRewardedInterstitialAd_H_ECPM, nullptr},
    {E::ShowRewardedInterstitialAd_M_ECPM, nullptr},
    {E::ShowRewardedInterstitialAd_L_ECPM, nullptr},
    {E::RewardedInterstitialAdDisplayed_H_ECPM, nullptr},
    {E::RewardedInterstitialAdDisplayed_M_ECPM, nullptr},
    {E::RewardedInterstitialAdDisplayed_L_ECPM, nullptr},
    {E::RewardedInterstitialAdReward_H_ECPM, nullptr},
    {E::RewardedInterstitialAdReward_M_ECPM, nullptr},
    {E::RewardedInterstitialAdReward_L_ECPM, nullptr},
    {E::RewardedInterstitialAdClosed_H_ECPM, nullptr},
    {E::RewardedInterstitialAdClosed_M_ECPM, nullptr},
    {E::RewardedInterstitialAdClosed_L_ECPM, nullptr},
};

// Walks the table in index order and checks number and name of each row. Both checks in the loop
// are of the kind that lets the test go on, so a single run lists every row that differs.
TEST(AdEvents, EveryMemberHasItsValueAndItsEventName) {
  // The array takes its length from its rows, so a forgotten row would still compile; the count
  // shows it. 185 rows stand for the values 0 to 184. This check ends the test on failure, since
  // after a missing row the later indexes would be off by one and each would report a mismatch of
  // its own.
  ASSERT_EQ(std::size(kEveryMember), 185u);
  for (size_t value = 0; value < std::size(kEveryMember); ++value) {
    const Named& row = kEveryMember[value];
    // Adds the index to any failure message below. Without it, failures from different rows would
    // all point at the same source line with no hint of which row was meant.
    SCOPED_TRACE(value);
    // InterstitialAdLoadedHigh, for example, is the thirteenth row and so must have the value 12.
    // If it changed places with the row before it, the count would still be 185, but both rows
    // would fail here.
    EXPECT_EQ(static_cast<size_t>(row.member), value);
    // A null name becomes an empty string first, because EventName is expected to answer with an
    // empty name for such members. Row 11 therefore expects empty text, and row 12 expects
    // Admob_iAd_Loaded_H_Ecpm.
    EXPECT_EQ(AdmobGA_Helper::EventName(row.member), row.name ? row.name : "");
  }
  // The loop has already met this row. The number is stated again because it is the boundary the
  // next test builds on: 166 is the last value with a name, and the 18 members after it bring the
  // table to 185 rows.
  EXPECT_EQ(static_cast<int>(E::offlineInit), 166);
}

// Checks that EventName answers with empty text, and not with a neighbour's name, for numbers
// outside the named range on either side.
TEST(AdEvents, ValuesAbove166AndMembersWithoutANameHaveNone) {
  // The values 167 to 184 are the rewarded interstitial members at the end of the table, and 185
  // to 300 have no row at all. EventName must treat both alike, so it cannot count on being handed
  // a listed member. The value is added to the message because the loop sets no trace.
  for (int value = 167; value <= 300; ++value)
    EXPECT_EQ(AdmobGA_Helper::EventName(static_cast<AdmobGAEvents>(value)), "") << value;
  // One step below the first member, so a lookup that tested only the upper end would be caught
  // here.
  EXPECT_EQ(AdmobGA_Helper::EventName(static_cast<AdmobGAEvents>(-1)), "");
}

// The names go to the design-event step, which sends nothing anywhere: no line, no failure,
// even when the log would throw at the first write.
TEST(AdEvents, LoggingAnEventOrADesignEventLeavesNoTrace) {
  // Set up before the first logging call, so that a line written by any of the calls below can be
  // found at the end.
  engine::Log::Capture log;
  // With a write turned into an exception, the check around each call fails for the very value or
  // string that caused the write, where the final look at the lines could only tell that some call
  // did.
  log.FailInfoWrites("a write was made");
  // Makes 302 calls: -1, the 185 members with and without names, and 116 numbers beyond the table.
  for (int value = -1; value <= 300; ++value)
    EXPECT_NO_THROW(AdmobGA_Helper::GA_Log(static_cast<AdmobGAEvents>(value))) << value;
  // The first string is a name from the table. The others put separators between letters, use
  // separators alone, have no characters, or mix spaces with colons and a dot, so code that splits
  // a name into parts meets its edge cases.
  for (const char* name :
       {"Admob_iAd_Loaded_H_Ecpm", "a:b.c", "::..", "", "QV >> Admob:iad:Loaded.1"}) {
    // Each string goes through both calls in separate checks, so a throw in one does not keep the
    // other from being tried.
    EXPECT_NO_THROW(AdmobGA_Helper::LogGAEvent(name)) << name;
    EXPECT_NO_THROW(Constant::LogDesignEvent(name)) << name;
  }
  log.FailInfoWrites("");
  // The checks above notice only a write that throws. A line that was recorded without an
  // exception would show up here.
  EXPECT_TRUE(log.lines().empty());
}

// Reads the starting values and sets none of them. They are shared by the whole process, so a test
// that runs earlier in it and changes one has to put it back, or this test fails.
TEST(Constant, FlagsStartAsEveryRunStarts) {
  EXPECT_FALSE(Constant::analyticsInitialized);
  EXPECT_FALSE(Constant::isAdPlaying);
  EXPECT_FALSE(Constant::firstAppOpenShown);
  EXPECT_FALSE(Constant::BackFromGamePlay);
  // Compared as text, so the status is the character 1 and not a number or a flag.
  EXPECT_EQ(Constant::adsRemoteConfigStatus, "1");
  EXPECT_FALSE(Constant::isGamePaused);
  // The one flag that starts true; the six others checked here start false. A change to a default
  // in Constant has to be made here as well.
  EXPECT_TRUE(Constant::showInterstitial);
  EXPECT_FALSE(Constant::IsBanner);
}

}  // namespace

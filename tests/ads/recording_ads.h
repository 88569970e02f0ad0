/*
 * Stands in for the ad service in tests: each overridden operation goes through Note, which either
 * throws or appends one line to the caller's list. The queries then return a fixed false, except
 * interstitial readiness, which the test sets. No operation loads or shows anything, and a reward
 * callback is dropped without being run.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "ads/mediation_handler.h"

// An ad service that writes down every call, "Name.Operation(argument)", in a list the test
// owns, and can be told to fail in one operation.
class RecordingAds : public engine::Behaviour<RecordingAds, MediationHandler> {
 public:
  // OtherThrow throws an int, which a handler for std::exception does not catch; only a catch-all
  // or a handler for int stops it.
  enum class Failure { StdException, OtherThrow };

  // Not owned, so the list must outlive the calls made here. Null drops the records, but failIn
  // still throws.
  std::vector<std::string>* calls = nullptr;
  // Prefixes each record, so that several instances can share one list and still be told apart.
  std::string name = "Ads";
  bool interstitialReady = false;
  // Compared with the bare operation name, such as ShowInterstitial, without the instance name or
  // argument.
  std::string failIn;  // the operation that fails
  Failure failure = Failure::StdException;

  // The comma operator records the call first and then yields the answer, so a throw in Note
  // leaves the caller without one.
  bool IsRewardedAdReady() const override { return Note("IsRewardedAdReady"), false; }
  bool IsRewardedInterstitialAdReady() const override {
    return Note("IsRewardedInterstitialAdReady"), false;
  }
  bool IsMediumBannerReady() const override { return Note("IsMediumBannerReady"), false; }
  bool IsSmallBannerReady() const override { return Note("IsSmallBannerReady"), false; }
  bool IsSmallAdaptiveBannerReady() const override {
    return Note("IsSmallAdaptiveBannerReady"), false;
  }
  bool IsSmallSmartBannerReady() const override { return Note("IsSmallSmartBannerReady"), false; }
  bool IsInterstitialAdReady() const override {
    return Note("IsInterstitialAdReady"), interstitialReady;
  }
  void LoadSmallBanner() override { Note("LoadSmallBanner"); }
  void LoadMediumBanner() override { Note("LoadMediumBanner"); }
  void LoadSmallAdaptiveBanner() override { Note("LoadSmallAdaptiveBanner"); }
  void LoadInterstitial() override { Note("LoadInterstitial"); }
  void LoadRewardedVideo() override { Note("LoadRewardedVideo"); }
  void LoadRewardedInterstitial() override { Note("LoadRewardedInterstitial"); }
  void ShowInterstitial() override { Note("ShowInterstitial"); }
  void ShowSmallBanner(engine::AdPosition p) override { Note("ShowSmallBanner", p); }
  void ShowSmallAdaptiveBanner(engine::AdPosition p) override {
    Note("ShowSmallAdaptiveBanner", p);
  }
  void ShowSmallSmartBanner(engine::AdPosition p) override { Note("ShowSmallSmartBanner", p); }
  void ShowMediumBanner(engine::AdPosition p) override { Note("ShowMediumBanner", p); }
  void HideSmallBannerEvent() override { Note("HideSmallBannerEvent"); }
  void HideSmallAdaptiveBannerEvent() override { Note("HideSmallAdaptiveBannerEvent"); }
  void HideSmallSmartBannerEvent() override { Note("HideSmallSmartBannerEvent"); }
  void HideMediumBannerEvent() override { Note("HideMediumBannerEvent"); }
  void ShowRewardedVideo(RewardUserDelegate) override { Note("ShowRewardedVideo"); }
  void ShowRewardedInterstitialAd(RewardUserDelegate) override {
    Note("ShowRewardedInterstitialAd");
  }
  bool IsMediumBannerBeingDisplayed() const override {
    return Note("IsMediumBannerBeingDisplayed"), false;
  }

 private:
  static const char* PositionName(engine::AdPosition p) {
    switch (p) {
      case engine::AdPosition::Top:
        return "Top";
      case engine::AdPosition::Bottom:
        return "Bottom";
      case engine::AdPosition::TopLeft:
        return "TopLeft";
      case engine::AdPosition::Center:
        return "Center";
    }
    return "?";
  }
  void Note(const std::string& operation) const { Note(operation, std::string()); }
  void Note(const std::string& operation, engine::AdPosition p) const {
    Note(operation, std::string(PositionName(p)));
  }
  // Const because the const queries use it; it changes only the list behind the pointer. With the
  // default name, a top banner gives Ads.ShowSmallBanner(Top) and a call without argument gives
  // Ads.LoadInterstitial().
  void Note(const std::string& operation, const std::string& argument) const {
    // The check comes before the append, so a call that fails does not appear in the list.
    if (operation == failIn) {
      if (failure == Failure::OtherThrow) throw 42;
      throw std::runtime_error(operation + " failed");
    }
    if (calls) calls->push_back(name + "." + operation + "(" + argument + ")");
  }
};

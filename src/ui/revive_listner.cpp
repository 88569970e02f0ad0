/*
 * Runs the revive offer as a per-frame countdown that leads to one of two calls on
 * GameplayController: ReviveWithShots after a coin payment or a rewarded video, or
 * LevelFailHandling when the offer is closed or its ring is empty. OnPress_UseCoins takes no coins
 * itself; OnPress_PayCoins wraps it with the charge and the shots. While a video is awaited, the
 * watching state holds the countdown still.
 */
#include "ui/revive_listner.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "gameplay/gameplay_controller.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "ui/level_screens.h"

namespace {
constexpr float kSlowMotion = 0.03f;
// How long the ring waits for a video asked for to open, and for its reward once it closed.
constexpr int kOpenFrames = 60;
constexpr int kRewardFrames = 30;
}  // namespace

void ReviveListner::OnEnable() {
  // A level already revived gets no second offer: the panel goes straight to the fail path, before
  // slow motion is set.
  if (GameplayController::Instance().IsRevived()) {
    OnPress_Close();
    return;
  }
  engine().SetTimeScale(kSlowMotion);
  if (coinsTxt) coinsTxt->text = std::to_string(Constants::reviveCoinsCost);
  const int balance = Constants::Getprefs(PrefKeys::kTotalLevelreward);
  const bool affordable = balance >= Constants::reviveCoinsCost;
  // Short of the price, the coin button says so before it is pressed.
  if (payBtn) payBtn->interactable = affordable;
  if (EnoughCoinTxt) {
    // The label may still hold the notice from an earlier opening, so it is emptied before the
    // balance decides.
    EnoughCoinTxt->text.clear();
    if (!affordable && payBtn) EnoughCoinTxt->text = "No enough Coins";
  }
  if (balanceTxt) balanceTxt->text = "You have " + std::to_string(balance) + " coins";
}

void ReviveListner::OnFrame() {
  if (watching_) {
    // While the video is up the short circuit leaves waitFrames_ untouched. Otherwise a wait of 60
    // returns here for 59 frames, and on the 60th the ring moves again.
    if (videoUp_ || --waitFrames_ > 0) return;
    watching_ = false;
  }
  // At 0.2 units a frame a full ring of 100 lasts about 500 frames; the fill below is the same
  // count scaled to 0 to 1.
  time -= ringEndSpeed;
  if (timeRing) timeRing->SetFillAmount(time / 100);
  if (time <= 0) OnPress_Close();
}

void ReviveListner::OnPress_Close() {
  engine().SetTimeScale(1);
  // Through the controller, so the level counts as lost from here on.
  GameplayController::Instance().LevelFailHandling();
  gameObject().SetActive(false);
}

void ReviveListner::OnPress_Revive() {
  Constants::FBAnalytic_EventDesign("_Revived");
  gameObject().SetActive(false);
}

void ReviveListner::OnPress_UseCoins() {
  engine().SetTimeScale(1);
  if (Constants::Getprefs(PrefKeys::kTotalLevelreward) < Constants::reviveCoinsCost) {
    if (EnoughCoinTxt) EnoughCoinTxt->text = "No enough Coins";
  } else {
    Constants::FBAnalytic_EventDesign("_Revived OnPress_UseCoins");
  }
  gameObject().SetActive(false);
}

void ReviveListner::OnPress_PayCoins() {
  LevelScreens::Click();
  const int balance = Constants::Getprefs(PrefKeys::kTotalLevelreward);
  if (balance < Constants::reviveCoinsCost) {
    if (EnoughCoinTxt) EnoughCoinTxt->text = "No enough Coins";
    return;
  }
  // Restores the time scale and hides the panel. The charge then uses the balance read above: 500
  // coins at a price of 200 leave 300.
  OnPress_UseCoins();
  CoinLedger::Set(balance - Constants::reviveCoinsCost);
  GameplayController::Instance().ReviveWithShots(kExtraShots);
}

// An app pause while a video is awaited counts as the video opening, and the return as its
// closing, which starts the shorter wait for the reward.
void ReviveListner::OnAppPause(bool paused) {
  if (!watching_) return;
  videoUp_ = paused;
  if (!paused) waitFrames_ = kRewardFrames;
}

void ReviveListner::OnPress_WatchVideo() {
  LevelScreens::Click();
  // The callback holds a Ref and tests it, since the reward may arrive after the panel has gone.
  // If Watch returns false, no wait begins and the ring runs on.
  if (!RewardedOffer::Watch(engine(), [panel = engine::Ref<ReviveListner>(this)] {
        if (panel) panel->VideoRevive();
      }))
    return;
  watching_ = true;
  videoUp_ = false;
  waitFrames_ = kOpenFrames;
}

void ReviveListner::VideoRevive() {
  watching_ = false;
  // An offer already closed (its ring ran out, or the player said no) revives nothing.
  if (!gameObject().activeSelf()) return;
  engine().SetTimeScale(1);
  Constants::FBAnalytic_EventDesign("_Revived");
  gameObject().SetActive(false);
  GameplayController::Instance().ReviveWithShots(kExtraShots);
}

void ReviveListner::Reflect(engine::TypeBuilder<ReviveListner>& t) {
  t.Field("timeRing", &ReviveListner::timeRing)
      .Field("coinsTxt", &ReviveListner::coinsTxt)
      .Field("EnoughCoinTxt", &ReviveListner::EnoughCoinTxt)
      .Field("balanceTxt", &ReviveListner::balanceTxt)
      .Field("payBtn", &ReviveListner::payBtn)
      .Field("ringEndSpeed", &ReviveListner::ringEndSpeed)
      .Field("time", &ReviveListner::time)
      .Operation("OnPress_Revive", &ReviveListner::OnPress_Revive)
      .Operation("OnPress_UseCoins", &ReviveListner::OnPress_UseCoins)
      .Operation("OnPress_Close", &ReviveListner::OnPress_Close)
      .Operation("OnPress_PayCoins", &ReviveListner::OnPress_PayCoins)
      .Operation("OnPress_WatchVideo", &ReviveListner::OnPress_WatchVideo);
}

#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/device/date_time.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class DailyRewardBtnListner;

// The daily reward panel: seven day tiles under `buttonsParent` (child k is day k), the balance,
// and the claim or close button. A claim pays the stored day, moves the next claim 24 hours on
// and advances the day, all in one store transaction, so a kill after it loses neither the
// coins nor the day.
class DailyRewardListner : public engine::Behaviour<DailyRewardListner> {
 public:
  static void Reflect(engine::TypeBuilder<DailyRewardListner>& t);

  engine::DateTime nextDailyRewardTime;
  std::string dailyRewardTime;
  bool dailyrewardclaimed = false;
  // Keeps the next-claim time where it is when a reward is paid: set while the next-day video
  // pays the next day early.
  bool isNextDayVideoReward = false;

  engine::Ref<engine::Text> coinsTxt;
  engine::Ref<engine::Text> Daytext;
  engine::Ref<engine::GameObject> buttonsParent;
  engine::Ref<engine::GameObject> claimBtn;
  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> nextDayRewardVideoBtn;
  // The video offered after a claim, once per claim; it pays what Reward200 pays, and its label
  // says so.
  engine::Ref<engine::GameObject> doubleRewardBtn;
  // The congratulation popup; the menu's message popup when the scene names none.
  engine::Ref<engine::GameObject> Congratspanel;

  engine::DateTime NextDailyRewardTime() const { return nextDailyRewardTime; }
  void NextDailyRewardTime(engine::DateTime value) { nextDailyRewardTime = value; }
  const std::string& DailyRewardTime() const { return dailyRewardTime; }
  void DailyRewardTime(const std::string& value) { dailyRewardTime = value; }
  bool Dailyrewardclaimed() const { return dailyrewardclaimed; }
  void Dailyrewardclaimed(bool value) { dailyrewardclaimed = value; }

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnPress_Claim();
  void OnPress_Close();
  void OnPress_Shop();
  // The next-day video: its reward pays the next day now and keeps the next-claim time.
  void OnPress_WatchVideo();
  // The video offered after a claim: its reward is Reward200.
  void On_Presswatchvideo2xreward();
  void RewardPlayerHandling();
  void NoRewardShowHandling();
  void UpdateTxts();
  void RewardPlayer(int _day);
  // Pays 200 coins.
  void Reward200();

 private:
  void UpdateButtons();
  void HandleRewardedVideoBtn();
  void UpdateNextDayRewardTime();
  void IncrementDailyRewardDay();
  bool isDynamicRewardDay(int _day) const;
  void NextDayVideoReward();
  DailyRewardBtnListner* Tile(int day) const;
  engine::DateTime Now() const;
};

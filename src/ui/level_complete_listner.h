#pragma once

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level complete panel: opens the next level of the mode, pays the win at once and counts
// it up on screen, and leaves the level by Next, Restart or Home.
class LevelCompleteListner : public engine::Behaviour<LevelCompleteListner> {
 public:
  static void Reflect(engine::TypeBuilder<LevelCompleteListner>& t);

  // Buttons shown when no further level was opened, and when the next one just was.
  engine::Ref<engine::GameObject> panel_2Buttons;
  engine::Ref<engine::GameObject> panel_3Buttons;
  // The rate-us button, left out once the player has chosen to rate.
  engine::Ref<engine::GameObject> rateUsButton;
  engine::Ref<engine::Text> StuntrewardTxt;
  engine::Ref<engine::Text> LevelrewardTxt;
  engine::Ref<engine::Text> totalTxt;
  // The 2x video offer, hidden once it has paid.
  engine::Ref<engine::GameObject> doubleVideoBtn;
  int curstuntBonus = 0;
  int curlevelBonus = 0;
  int curtotalCoins = 0;
  int stuntBonus = 0;
  int levelBonus = 0;
  int totalCoins = 0;
  int coinsReward = 0;
  int coinIncVal = 20;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void UnlockNextLevel();
  void HandleRewards();
  void RewardPlayer();
  engine::Routine CR_CoinsAnimation();

  void OnPress_Home();
  void OnPress_Next();
  void OnPress_Restart();
  // A rewarded video whose reward pays the win's coinsReward a second time, once.
  void OnPress_2xVideoReward();
  void OnPress_RateUs();

 private:
  // One count-up step: the figure, a short pulse and the coin sound.
  void Step(int& shown, const engine::Ref<engine::Text>& label);
  void PayDouble();

  bool doubled_ = false;
};

#pragma once

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The level complete panel: opens the next level of the mode (and a further mode when the
// progress rules allow), pays the win at once and counts it up on screen to the coins paid, and
// leaves the level by Next, Restart or Home. Next is offered only where it leads to a level that
// exists and is open.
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
  // Where a mode opened by this win is announced.
  engine::Ref<engine::GameObject> messagePopup;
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
  // The stunt and level rows, then the total; each ends on its figure, the total on the coins
  // the win has paid.
  engine::Routine CR_CoinsAnimation();

  void OnPress_Home();
  void OnPress_Next();
  void OnPress_Restart();
  // A rewarded video whose reward pays the win's coinsReward a second time, once.
  void OnPress_2xVideoReward();
  void OnPress_RateUs();

 private:
  // The progress rules of the modes, after the unlock index has moved on.
  void OpenModesByProgress();
  // What the win has paid: coinsReward, twice after the 2x video.
  int Credited() const;
  // One count-up step towards `target`: the figure, a short pulse and the coin sound.
  void Step(int& shown, int target, const engine::Ref<engine::Text>& label);
  engine::Routine CR_CountTotal();
  void PayDouble();

  bool doubled_ = false;
  // The total has reached totalCoins and its routine has ended.
  bool totalCounted_ = false;
};

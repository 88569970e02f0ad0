/*
 * Runs the panel shown after a won level. At its start it reports the win, opens the next level if
 * the win earned one, draws two random bonuses and pays their sum at once; a routine then counts
 * the amounts up on the labels just for show. The buttons leave for the menu, the next level or a
 * replay, or offer a video that pays the reward again. Saved mode, level and unlock index are read
 * afresh from the preferences, so the order of reads and writes matters.
 */
#include "ui/level_complete_listner.h"

#include <string>

#include "ads/ad_service.h"
#include "ads/rewarded_offer.h"
#include "gameplay/gameplay_controller.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "global/haptic_pulse.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"
#include "ui/hud_listner.h"
#include "ui/level_screens.h"
#include "ui/sounds_manager.h"

namespace {

int SavedMode() {
  return Constants::Getprefs(PrefKeys::kLastSelectedMode);
}
int SavedLevel() {
  return Constants::Getprefs(PrefKeys::kLastSelectedLevel);
}
std::string UnlockKey(int mode) {
  return "lastUnlockedLevel" + std::to_string(mode);
}
// The last level number of a mode; a mode outside the table has none to open.
int LastLevelOf(int mode) {
  if (mode < 0 || mode >= static_cast<int>(Constants::TotallevelofMode.size())) return 0;
  // The table holds how many levels a mode has, while levels count from 0: 50 levels give 49.
  return Constants::TotallevelofMode[static_cast<size_t>(mode)] - 1;
}
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void LevelCompleteListner::OnEnable() {
  AdService::ShowOrLoadInterstitial(engine());
  GameplayController::Instance().HUD_Status(false);
  Show(rateUsButton, !Constants::GetBoolpref("AppRated"));
}

void LevelCompleteListner::OnDisable() {
  GameplayController::Instance().HUD_Status(true);
  // Cuts the count-up short. No coins are lost, as they were paid before it began.
  StopAllRoutines();
  engine().SetTimeScale(1);
}

void LevelCompleteListner::OnStart() {
  Constants::FBAnalytic_EventLevel_Complete(Constants::GetCurGameModeName(SavedMode()),
                                            SavedLevel());
  UnlockNextLevel();
  // Must come before RewardPlayer, which pays the coinsReward set here.
  HandleRewards();
  RewardPlayer();
}

void LevelCompleteListner::UnlockNextLevel() {
  const int level = SavedLevel();
  const int mode = SavedMode();
  const int unlocked = Constants::Getprefs(UnlockKey(mode));
  // Replaying a level below the stored index opens nothing and leaves both button panels as they
  // were.
  if (level < unlocked) return;
  if (unlocked >= LastLevelOf(mode)) {
    Show(panel_2Buttons, true);
    Show(panel_3Buttons, false);
    return;
  }
  // Steps on from the stored index, not from the level played, so a win opens one level at a time:
  // a win on level 10 with 10 stored saves 11.
  Constants::SetPref(UnlockKey(mode), unlocked + 1);
  Show(panel_2Buttons, false);
  Show(panel_3Buttons, true);
}

void LevelCompleteListner::HandleRewards() {
  stuntBonus = engine().random().Range(300, 500);
  levelBonus = engine().random().Range(100, 300);
  totalCoins = stuntBonus + levelBonus;
  for (const auto* label : {&StuntrewardTxt, &LevelrewardTxt, &totalTxt})
    if (*label) (*label)->text.clear();
  // The amount to pay is set aside here because the count-up later overwrites totalCoins with a
  // rounded figure. With bonuses of 345 and 128, 473 is paid.
  coinsReward = totalCoins;
  StartRoutine(CR_CoinsAnimation());
}

void LevelCompleteListner::RewardPlayer() {
  CoinLedger::Add(coinsReward);
}

// Takes the counter by reference, so one step serves all three amounts along with its label, buzz
// and sound.
void LevelCompleteListner::Step(int& shown, const engine::Ref<engine::Text>& label) {
  shown += coinIncVal;
  if (label) label->text = std::to_string(shown);
  HapticPulse(engine(), 0.01f);
  if (SoundsManager* sounds = SoundsManager::Instance())
    sounds->PlaySound(sounds->CoinscollectSound);
}

engine::Routine LevelCompleteListner::CR_CoinsAnimation() {
  co_await engine::WaitSeconds{1};
  // Stops before a step would pass the bonus: counting from 0 by 10, a bonus of 345 ends at 340.
  // The step must be at least 1 or the loop would never end, which is why its range in Reflect
  // starts there.
  while (curstuntBonus + coinIncVal <= stuntBonus) {
    Step(curstuntBonus, StuntrewardTxt);
    co_await engine::WaitSeconds{0.012345};
  }
  while (curlevelBonus + coinIncVal <= levelBonus) {
    Step(curlevelBonus, LevelrewardTxt);
    co_await engine::WaitSeconds{0.01234};
  }
  // The total is rebuilt from what the labels reached, so the three figures add up on screen: 340
  // and 120 give 460, though 473 was paid.
  totalCoins = curstuntBonus + curlevelBonus;
  while (curtotalCoins + coinIncVal <= totalCoins) {
    Step(curtotalCoins, totalTxt);
    co_await engine::WaitSeconds{0.0123};
  }
}

void LevelCompleteListner::OnPress_Home() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_Cmplte_HomePress");
  LevelScreens::Leave("MainMenu", 2);
  // Hiding the panel comes last; it leads to OnDisable, which ends the count-up, brings the HUD
  // back and restores the time scale.
  gameObject().SetActive(false);
}

void LevelCompleteListner::OnPress_Next() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_LevelComplete_Next_Pressed");
  const int mode = SavedMode();
  // The stored unlock index decides, not the level just played: after a win on level 48 it is
  // 49, the last, and Next moves on to the next mode.
  if (Constants::Getprefs(UnlockKey(mode)) < LastLevelOf(mode)) {
    // Goes on from the level just played: a replay of level 5 leads to 6, even with 10 unlocked.
    Constants::SetPref(PrefKeys::kLastSelectedLevel, SavedLevel() + 1);
  } else if (mode + 1 < static_cast<int>(Constants::TotallevelofMode.size())) {
    Constants::SetPref(PrefKeys::kLastSelectedMode, mode + 1);
  }
  // Read after the mode may have changed, so the new mode's scene is the one loaded. Once the last
  // mode is finished too, neither value changes and the same mode loads again.
  LevelScreens::Leave(GameManager::Get_CurrentModeScenename(), 2);
  gameObject().SetActive(false);
}

void LevelCompleteListner::OnPress_Restart() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_LevelComplete_Restart_Pressed");
  LevelScreens::Leave(GameManager::Get_CurrentModeScenename(), 2);
  gameObject().SetActive(false);
}

void LevelCompleteListner::OnPress_2xVideoReward() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_video_2x_Pressed");
  // The video may end after the panel is gone, so the callback holds a reference it can test.
  RewardedOffer::Watch(engine(), [panel = engine::Ref<LevelCompleteListner>(this)] {
    if (panel) panel->PayDouble();
  });
}

void LevelCompleteListner::PayDouble() {
  // A second reward reported for the same win, or a second video, pays nothing more.
  if (doubled_) return;
  doubled_ = true;
  // Comes on top of RewardPlayer's payment: a win worth 473 brings 946 in all.
  CoinLedger::Add(coinsReward);
  Show(doubleVideoBtn, false);
}

void LevelCompleteListner::OnPress_RateUs() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_Cmplte_RateUsPress");
  // Over the panel, not in its place: the count-up goes on behind the prompt.
  if (auto* prompt = HUDListner::Instance().RateUs_Panel.get()) prompt->SetActive(true);
}

void LevelCompleteListner::Reflect(engine::TypeBuilder<LevelCompleteListner>& t) {
  t.Field("panel_2Buttons", &LevelCompleteListner::panel_2Buttons)
      .Field("panel_3Buttons", &LevelCompleteListner::panel_3Buttons)
      .Field("rateUsButton", &LevelCompleteListner::rateUsButton)
      .Field("StuntrewardTxt", &LevelCompleteListner::StuntrewardTxt)
      .Field("LevelrewardTxt", &LevelCompleteListner::LevelrewardTxt)
      .Field("totalTxt", &LevelCompleteListner::totalTxt)
      .Field("doubleVideoBtn", &LevelCompleteListner::doubleVideoBtn)
      .Field("coinIncVal", &LevelCompleteListner::coinIncVal, {1, 1000})
      .Operation("OnPress_Home", &LevelCompleteListner::OnPress_Home)
      .Operation("OnPress_Next", &LevelCompleteListner::OnPress_Next)
      .Operation("OnPress_Restart", &LevelCompleteListner::OnPress_Restart)
      .Operation("OnPress_2xVideoReward", &LevelCompleteListner::OnPress_2xVideoReward)
      .Operation("OnPress_RateUs", &LevelCompleteListner::OnPress_RateUs);
}

#include "ui/level_complete_listner.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_service.h"
#include "ads/rewarded_offer.h"
#include "gameplay/gameplay_controller.h"
#include "global/array_prefs.h"
#include "global/coin_ledger.h"
#include "global/constants.h"
#include "global/haptic_pulse.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "progression/mode_unlock_rules.h"
#include "progression/panel_steps.h"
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
  return Constants::TotallevelofMode[static_cast<size_t>(mode)] - 1;
}
// A mode the game has: Modes counts them, the level table has one entry more.
bool ModeExists(int mode) {
  return mode >= 0 && mode < static_cast<int>(Constants::Modes.size());
}
bool ModeOpen(int mode) {
  const std::vector<bool> open = ArrayPrefs::GetBoolArray(PrefKeys::kModesUnlocked);
  return ModeExists(mode) && mode < static_cast<int>(open.size()) &&
         open[static_cast<size_t>(mode)];
}

struct Selection {
  int mode, level;
};

// Where Next leads from the level just won: the level after it, when it exists and is open;
// after a mode's last level, the next mode when it is open, at the furthest level reached
// there. None past the last mode, nor past a lock.
std::optional<Selection> NextSelection() {
  const int mode = SavedMode();
  const int level = SavedLevel();
  if (!ModeExists(mode)) return std::nullopt;
  if (level < LastLevelOf(mode)) {
    if (level + 1 < 0 || level + 1 > Constants::Getprefs(UnlockKey(mode))) return std::nullopt;
    return Selection{mode, level + 1};
  }
  const int next = mode + 1;
  if (!ModeOpen(next)) return std::nullopt;
  return Selection{next, std::clamp(Constants::Getprefs(UnlockKey(next)), 0, LastLevelOf(next))};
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
  StopAllRoutines();
  // Left before the count-up ended, the panel holds the figures it was counting to.
  if (started())
    for (auto [label, figure] :
         {std::pair{&StuntrewardTxt, stuntBonus}, std::pair{&LevelrewardTxt, levelBonus},
          std::pair{&totalTxt, Credited()}})
      if (*label) (*label)->text = std::to_string(figure);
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
  if (level >= unlocked && unlocked < LastLevelOf(mode))
    Constants::SetPref(UnlockKey(mode), unlocked + 1);
  OpenModesByProgress();
  // After an earlier level the groups stay as they are: the level after it is open.
  if (level < unlocked) return;
  const bool next = NextSelection().has_value();
  Show(panel_2Buttons, !next);
  Show(panel_3Buttons, next);
}

void LevelCompleteListner::OpenModesByProgress() {
  // The mode panel stores the modes' starting state when it is first shown; until then the
  // rules wait for it.
  if (!engine::Prefs::HasKey(PrefKeys::kModesUnlocked)) return;
  std::vector<bool> modes = ArrayPrefs::GetBoolArray(PrefKeys::kModesUnlocked);
  // The selection stays on the level just won, for Restart and Next.
  if (const ModeUnlockRules::Rule* rule = ModeUnlockRules::Apply(modes))
    panel::Message(messagePopup, ModeUnlockRules::Of(rule->announces).message,
                   ModeUnlockRules::kCongratulations, true);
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

int LevelCompleteListner::Credited() const {
  return doubled_ ? 2 * coinsReward : coinsReward;
}

void LevelCompleteListner::Step(int& shown, int target, const engine::Ref<engine::Text>& label) {
  // The last step may be short, so each count ends on its figure.
  shown = std::min(shown + coinIncVal, target);
  if (label) label->text = std::to_string(shown);
  HapticPulse(engine(), 0.01f);
  if (SoundsManager* sounds = SoundsManager::Instance())
    sounds->PlaySound(sounds->CoinscollectSound);
}

engine::Routine LevelCompleteListner::CR_CoinsAnimation() {
  co_await engine::WaitSeconds{1};
  while (curstuntBonus < stuntBonus) {
    Step(curstuntBonus, stuntBonus, StuntrewardTxt);
    co_await engine::WaitSeconds{0.012345};
  }
  while (curlevelBonus < levelBonus) {
    Step(curlevelBonus, levelBonus, LevelrewardTxt);
    co_await engine::WaitSeconds{0.01234};
  }
  totalCoins = Credited();
  StartRoutine(CR_CountTotal());
}

engine::Routine LevelCompleteListner::CR_CountTotal() {
  while (curtotalCoins < totalCoins) {
    Step(curtotalCoins, totalCoins, totalTxt);
    co_await engine::WaitSeconds{0.0123};
  }
  totalCounted_ = true;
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
  // Without a level to lead to (the panel then offers no Next) the same level is loaded again.
  if (const std::optional<Selection> next = NextSelection()) {
    Constants::SetPref(PrefKeys::kLastSelectedMode, next->mode);
    Constants::SetPref(PrefKeys::kLastSelectedLevel, next->level);
  }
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
  CoinLedger::Add(coinsReward);
  Show(doubleVideoBtn, false);
  // The total goes on to what the win has now paid, counting again if it had ended.
  totalCoins = Credited();
  if (totalCounted_) {
    totalCounted_ = false;
    StartRoutine(CR_CountTotal());
  }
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
      .Field("messagePopup", &LevelCompleteListner::messagePopup)
      .Field("coinIncVal", &LevelCompleteListner::coinIncVal, {1, 1000})
      .Operation("OnPress_Home", &LevelCompleteListner::OnPress_Home)
      .Operation("OnPress_Next", &LevelCompleteListner::OnPress_Next)
      .Operation("OnPress_Restart", &LevelCompleteListner::OnPress_Restart)
      .Operation("OnPress_2xVideoReward", &LevelCompleteListner::OnPress_2xVideoReward)
      .Operation("OnPress_RateUs", &LevelCompleteListner::OnPress_RateUs);
}

/*
 * Decides how a level ends from the HUD's goal and shot counts and a few flags. OnFrame polls the
 * counts; once the shots run out short of the target, LevelFail_Delay sets isFinish and schedules
 * LevelFailHandling, which shows either the revive panel or the fail panel. A win arrives through
 * LevelComplete_Delay and LevelCompleteHandling. The two handlers return once levelComplete or
 * levelFail is set, so the first result stands. ReviveWithShots takes a level back from a fail
 * that is still pending or on offer.
 */
#include "gameplay/gameplay_controller.h"

#include <string>

#include "gameplay/level_handler.h"
#include "global/constants.h"
#include "global/haptic_pulse.h"
#include "global/pref_keys.h"
#include "platform/scene/component_registry.h"
#include "platform/store/prefs.h"
#include "shooting/shooter.h"
#include "ui/hud_listner.h"
#include "ui/sounds_manager.h"

using engine::Prefs;

namespace {
int SavedMode() {
  return Prefs::GetInt(PrefKeys::kLastSelectedMode);
}
int SavedLevel() {
  return Prefs::GetInt(PrefKeys::kLastSelectedLevel);
}
}  // namespace

void GameplayController::Levelhandler(LevelHandler* handler) {
  levelhandler = handler;
}

void GameplayController::OnCreate() {
  GenericSingletonClass::OnCreate();
  // The time scale belongs to the engine, not to this object, so it is set here rather than taken
  // as found.
  engine().SetTimeScale(1);
  levelComplete = levelFail = isRevived = isFinish = offerRevive_ = false;
}

void GameplayController::OnStart() {
  SoundsManager* sounds = SoundsManager::Instance();
  if (sounds) sounds->LowerMusic(0.25f);
  Constants::FBAnalytic_EventLevel_Started(Constants::GetCurGameModeName(SavedMode()),
                                           SavedLevel());
  if (sounds) {
    // Both stops come before GamePlaysoundPlay, or they would cut off the track and whistle it
    // starts.
    sounds->Stop_PlayingMusic();
    sounds->Stop_PlayingSound();
  }
  GamePlaysoundPlay();
}

void GameplayController::OnFrame() {
  CheckShotsLeft();
}

bool GameplayController::TakesShots() const {
  if (levelComplete || levelFail || isFinish) return false;
  const HUDListner& hud = HUDListner::Instance();
  return hud.GoalsScored() < hud.Totalgoal && hud.ShotsTaken() < hud.TotalChance;
}

void GameplayController::CheckShotsLeft() {
  // isFinish keeps this per-frame check from starting the fail sequence again while one is under
  // way.
  if (levelComplete || levelFail || isFinish) return;
  const HUDListner& hud = HUDListner::Instance();
  if (hud.ShotsTaken() < hud.TotalChance || hud.GoalsScored() >= hud.Totalgoal) return;
  // Searched only while the last shot is out: a search walks every object.
  if (const Shooter* shooter = engine().FindFirstActive<Shooter>();
      shooter && shooter->BallInFlight())
    return;
  LevelFail_Delay(3);
}

void GameplayController::GamePlaysoundPlay() {
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return;
  const int tracks = static_cast<int>(sounds->gameBG.size());
  sounds->PlayMusic_Game(engine().random().Range(0, tracks));
  sounds->PlaySound(sounds->Whistles);
}

void GameplayController::HUD_Status(bool _val) {
  if (auto* panel = HUDListner::Instance().inGameuiPanel.get()) panel->SetActive(_val);
}

engine::Routine GameplayController::LevelComplete_Delay(float delay) {
  Constants::Logs("LevelComplete_Delay");
  // Every goal at or past the target celebrates: the effect plays on activation, and
  // activating an object that is already active runs nothing, so it is switched off first.
  if (VictoryParticle) {
    VictoryParticle->SetActive(false);
    VictoryParticle->SetActive(true);
  }
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->levelComplete);
  // A delay of 2 shows the result after 3 seconds. If several goals each start this routine, the
  // first to get here decides the level and the others return at the handler's guard.
  co_await engine::WaitSeconds{delay + 1.0};
  LevelCompleteHandling();
}

void GameplayController::LevelCompleteHandling() {
  Constants::Logs("LevelCompleteHandling");
  // isFinish is not tested, so a win can still land while a fail is pending; the scheduled
  // LevelFailHandling then finds levelComplete set and does nothing.
  if (levelComplete || levelFail) return;
  levelComplete = true;
  EndWeaponTrial();
  HUDListner& hud = HUDListner::Instance();
  // A last ball taken for done (at rest on the rim, say) that dropped in after all, while the
  // revive was on offer, wins the level.
  if (hud.RevivePanel && hud.RevivePanel->activeSelf()) {
    hud.RevivePanel->SetActive(false);
    engine().SetTimeScale(1);
  }
  if (auto* panel = hud.CompletePanel.get()) panel->SetActive(true);
}

void GameplayController::LevelFail_Delay(float delay) {
  if (levelFail || isFinish) return;
  isFinish = true;
  const HUDListner& hud = HUDListner::Instance();
  // Settled now, not when the delay ends. With 5 of 5 shots taken and no revive yet, the revive is
  // offered; after a revive, running out again leads to the fail panel.
  offerRevive_ =
      !isRevived && hud.RevivePanel && hud.TotalChance > 0 && hud.ShotsTaken() >= hud.TotalChance;
  HapticPulse(engine(), 0.8f);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->levelFail);
  HUD_Status(false);
  // ReviveWithShots cancels this call by its name, so the two strings must stay the same.
  Invoke("LevelFailHandling", delay, [this] { LevelFailHandling(); });
}

void GameplayController::LevelFailHandling() {
  if (levelComplete || levelFail) return;
  if (offerRevive_) {
    // Cleared before the offer, so a second call ends the level with the fail panel. levelFail
    // stays false meanwhile, because RevivePlayer refuses a level already marked as failed.
    offerRevive_ = false;
    CR_Revive();
    return;
  }
  levelFail = true;
  EndWeaponTrial();
  if (auto* panel = HUDListner::Instance().FailPanel.get()) panel->SetActive(true);
}

void GameplayController::EndWeaponTrial() {
  // The ball panel revokes a ball lent for a video when it next shows.
  if (Constants::TryWeapon) Constants::WeaponTrialFinished = true;
}

// Unlike LevelFail_Delay, this takes the fail step at once; only EndEffect_character waits, for 2
// seconds.
void GameplayController::LevelFinished() {
  if (isFinish) return;
  HUD_Status(false);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->Stop_PlayingMusic();
  Invoke("EndEffect_character", 2.0f, [this] { EndEffect_character(); });
  LevelFailHandling();
  isFinish = true;
}

void GameplayController::EndEffect_character() {
  HUDListner::Instance().setstatus_FadeEffect(false);
}

void GameplayController::CR_Revive() {
  HUD_Status(false);
  if (auto* panel = HUDListner::Instance().RevivePanel.get()) panel->SetActive(true);
}

engine::Routine GameplayController::CR_ReviveAfterDelay() {
  co_await engine::WaitSeconds{1.0};
  CR_Revive();
}

void GameplayController::RevivePlayer() {
  if (levelComplete || levelFail) return;
  engine().SetTimeScale(1);
  levelFail = false;
  isRevived = true;
  HUD_Status(true);
  Constants::FBAnalytic_EventDesign(Constants::GetCurGameModeName(SavedMode()) + "_" +
                                    std::to_string(SavedLevel()));
}

// Undoes what LevelFail_Delay set up, then raises the limit: 5 of 5 shots taken with 2 extra
// becomes 5 of 7, and TakesShots holds again. Clearing isFinish and adding the shots belong in the
// same call, because with the limit still used up the next CheckShotsLeft would start the fail
// again.
void GameplayController::ReviveWithShots(int extraShots) {
  if (levelComplete || levelFail) return;
  CancelInvoke("LevelFailHandling");
  offerRevive_ = false;
  isFinish = false;
  HUDListner::Instance().AddShots(extraShots);
  RevivePlayer();
}

void GameplayController::Startenginesound() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sounds->buttonPress);
}

void GameplayController::Gamestart() {
  Constants::Logs("Gamestart");
}

// The result flags are not registered as fields; OnCreate gives them their starting values.
void GameplayController::Reflect(engine::TypeBuilder<GameplayController>& t) {
  t.Field("VictoryParticle", &GameplayController::VictoryParticle)
      .Operation("LevelCompleteHandling", &GameplayController::LevelCompleteHandling)
      .Operation("LevelFailHandling", &GameplayController::LevelFailHandling)
      .Operation("LevelFinished", &GameplayController::LevelFinished)
      .Operation("EndEffect_character", &GameplayController::EndEffect_character)
      .Operation("GamePlaysoundPlay", &GameplayController::GamePlaysoundPlay)
      .Operation("CR_Revive", &GameplayController::CR_Revive)
      .Operation("CR_ReviveAfterDelay", &GameplayController::CR_ReviveAfterDelay)
      .Operation("RevivePlayer", &GameplayController::RevivePlayer)
      .Operation("Startenginesound", &GameplayController::Startenginesound)
      .Operation("Gamestart", &GameplayController::Gamestart);
}

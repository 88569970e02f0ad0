/*
 * Freezes the game by setting the time scale to 0 when the panel is enabled and back to 1 when it
 * is disabled, so each button ends the pause by deactivating the panel. Home and Restart hand the
 * scene change to LevelScreens, whose delay runs in game time and so advances only once the panel
 * is gone. Resume brings back the HUD and its banner instead.
 */
#include "ui/pause_listner.h"

#include "ads/ad_service.h"
#include "gameplay/gameplay_controller.h"
#include "global/constants.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"
#include "ui/hud_listner.h"
#include "ui/level_screens.h"

namespace {

void FullVolume(engine::Engine& engine) {
  if (auto* audio = engine.Service<engine::AudioDevice>()) audio->SetMasterVolume(1);
}

}  // namespace

// The flag is up only during the activation, which relies on OnEnable running inside SetActive;
// clearing it afterwards lets the next ordinary opening use ads again.
void PauseListner::ShowWithoutAd() {
  withoutAd_ = true;
  gameObject().SetActive(true);
  withoutAd_ = false;
}

void PauseListner::OnEnable() {
  if (!withoutAd_)
    AdService::Use(engine(), [](MediationHandler& ads) {
      ads.ShowSmallBanner(engine::AdPosition::Bottom);
      if (ads.IsInterstitialAdReady()) {
        ads.ShowInterstitial();
      } else {
        // With no ad ready this pause goes on without one, and the request gives a later opening
        // the chance to have it.
        ads.LoadInterstitial();
      }
    });
  GameplayController::Instance().HUD_Status(false);
  engine().SetTimeScale(0);
}

void PauseListner::OnDisable() {
  engine().SetTimeScale(1);
}

void PauseListner::OnPress_Resume() {
  LevelScreens::Click();
  GameplayController::Instance().HUD_Status(true);
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_Pause_resume");
  HUDListner::Instance().ShowBanner();
  gameObject().SetActive(false);
  FullVolume(engine());
}

void PauseListner::OnPress_Home() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_PauseHome_Press");
  LevelScreens::Leave("MainMenu", 3);
  gameObject().SetActive(false);
  FullVolume(engine());
}

void PauseListner::OnPress_Restart() {
  LevelScreens::Click();
  Constants::FBAnalytic_EventDesign(LevelScreens::EventPrefix() + "_Pause_Restart");
  LevelScreens::Leave(GameManager::Get_CurrentModeScenename(), 2);
  gameObject().SetActive(false);
  FullVolume(engine());
}

void PauseListner::Reflect(engine::TypeBuilder<PauseListner>& t) {
  t.Operation("OnPress_Resume", &PauseListner::OnPress_Resume)
      .Operation("OnPress_Home", &PauseListner::OnPress_Home)
      .Operation("OnPress_Restart", &PauseListner::OnPress_Restart);
}

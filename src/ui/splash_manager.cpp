/*
 * Starts the splash scene, with the menu load queued here only if consent is already stored.
 */
#include "ui/splash_manager.h"

#include "global/constants.h"
#include "platform/scene/component_registry.h"
#include "ui/game_manager.h"

void SplashManager::OnStart() {
  if (!Constants::GetBoolpref(Constants::UserConsent)) {
    // The prompt's close starts the splash and the timed load itself.
    if (PrivacyPolicy) PrivacyPolicy->SetActive(true);
    // Leaving here keeps the 8 second load from running while the prompt waits for its answer.
    return;
  }
  if (Splash) Splash->SetActive(true);
  GameManager::Instance().Load_Scene("MainMenu", 8);
}

void SplashManager::Reflect(engine::TypeBuilder<SplashManager>& t) {
  t.Field("Splash", &SplashManager::Splash).Field("PrivacyPolicy", &SplashManager::PrivacyPolicy);
}

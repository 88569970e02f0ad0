#include "ui/screen_loader.h"

#include <algorithm>

#include "ads/ad_service.h"
#include "platform/scene/component_registry.h"
#include "platform/sdk/mobile_ads.h"
#include "ui/game_manager.h"
#include "ui/open_web_address.h"

void ScreenLoader::OnStart() {
  AdService::ShowOrLoadInterstitial(engine());
  sceneToLoad = GameManager::Instance().Get_CurrentModeScenename();
  // Has to come before the scenes change, or this object and its routine would go down with the
  // old scene before the fade out.
  engine().DontDestroyOnLoad(gameObject());
  StartRoutine(StartLoad());
}

void ScreenLoader::StartGame() {
  StartRoutine(StartLoad());
}

engine::Routine ScreenLoader::StartLoad() {
  StartRoutine(FadeLoadingScreen(1, 1));
  while (fadesRunning_ > 0) co_await engine::NextFrame{};
  const std::shared_ptr<engine::SceneLoadOperation> load = engine().LoadSceneAsync(sceneToLoad);
  if (!load) co_return;  // an unknown scene: the loader has said so
  load->allowSceneActivation = false;
  // The bar, not the load's progress, decides when the new scene may replace this one. Under a
  // full-screen ad it stops short of its end by what it fills in `tipSeconds`, so the screen and
  // its tip are seen, uncovered, at least that long once the ad has gone.
  const float rate = speed * 0.01f;
  while (!load->isDone()) {
    if (Fillbar) {
      const float fill = Fillbar->fillAmount();
      const float next = fill + rate * engine().time().deltaTime;
      const auto* ads = engine().Service<engine::MobileAds>();
      const float held = 1 - rate * tipSeconds;
      Fillbar->SetFillAmount(ads && ads->showing() ? std::max(fill, std::min(next, held)) : next);
      if (Fillbar->fillAmount() >= 1) load->allowSceneActivation = true;
    } else {
      load->allowSceneActivation = true;
    }
    co_await engine::NextFrame{};
  }
  StartRoutine(FadeLoadingScreen(0, 1));
  while (fadesRunning_ > 0) co_await engine::NextFrame{};
  engine().Destroy(gameObject());
}

engine::Routine ScreenLoader::FadeLoadingScreen(float targetValue, float duration) {
  ++fadesRunning_;
  // Without a canvas group the fade changes nothing but still takes its full duration.
  const float start = canvasGroup ? canvasGroup->alpha : targetValue;
  for (float t = 0; t < duration; t += engine().time().deltaTime) {
    if (canvasGroup)
      canvasGroup->alpha = start + std::clamp(t / duration, 0.0f, 1.0f) * (targetValue - start);
    co_await engine::NextFrame{};
  }
  // The loop's last step falls short of the duration, so the exact target is set here.
  if (canvasGroup) canvasGroup->alpha = targetValue;
  --fadesRunning_;
}

void ScreenLoader::OpenLink(const std::string& url) {
  OpenWebAddress(engine(), url);
}

void ScreenLoader::Reflect(engine::TypeBuilder<ScreenLoader>& t) {
  t.Field("sceneToLoad", &ScreenLoader::sceneToLoad)
      .Field("Fillbar", &ScreenLoader::Fillbar)
      .Field("canvasGroup", &ScreenLoader::canvasGroup)
      .Field("speed", &ScreenLoader::speed)
      .Field("tipSeconds", &ScreenLoader::tipSeconds, {0.0f, 30.0f})
      .Operation("StartGame", &ScreenLoader::StartGame)
      .Operation("OpenLink", &ScreenLoader::OpenLink, CheckWebAddress);
}

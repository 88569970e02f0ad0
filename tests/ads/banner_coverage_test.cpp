#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/preference_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/banner_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pressable.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"
#include "scenes/game_points.h"
#include "support/game_world.h"

namespace {

bool Overlap(const engine::UiBox& a, const engine::UiBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Appended piece by piece: GCC 12 at -O3 misreads `"[" + std::to_string(x)` as an overlapping
// copy (-Wrestrict).
std::string Text(const engine::UiBox& b) {
  std::string text = "[";
  text += std::to_string(b.min.x);
  text += ", ";
  text += std::to_string(b.min.y);
  text += " .. ";
  text += std::to_string(b.max.x);
  text += ", ";
  text += std::to_string(b.max.y);
  text += "]";
  return text;
}

// A first start with every ad filling: the ad package of the splash gathers consent and
// initialises, so its start-up banners are up, then every other scene is loaded in turn.
struct BannerWorld : GameWorld {
  explicit BannerWorld(const glm::vec2& size) {
    screen.width = static_cast<int>(size.x);
    screen.height = static_cast<int>(size.y);
    device.OverrideMemoryMb(2048);
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    engine::Prefs::SetInt("UserConsent", 1);  // the privacy prompt was answered: no prompt
    // Full-screen ads would stand over the screens; none fills.
    EXPECT_TRUE(ConfigureAds("interstitial=nofill,appopen=nofill"));
    engine.LoadScene(size_t{0});
    Run(3.6);  // the splash wakes the ad package after three seconds
    EXPECT_TRUE(consent.formShowing());
    consent.Answer(true);
    Run(1.5);
    const AdmobAdsManager* manager = engine.FindFirstActive<AdmobAdsManager>();
    EXPECT_TRUE(manager && manager->isAdmobInitialized);
  }

  // What is wrong on the screen as it is: every banner view on screen against every control a
  // press at its center would reach, and a gameplay scene's shot point.
  std::vector<std::string> Covered(const std::string& where) {
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    std::vector<std::string> faults;
    for (const engine::MobileAds::ShownBanner& banner : ads.shownBanners()) {
      const engine::UiBox box = engine::BannerScreenBox(banner.size, banner.position, size);
      for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* control = object->GetComponent<engine::Pressable>();
        const auto* rect = object->GetComponent<engine::UiRect>();
        if (!control || !rect || !control->IsInteractable()) continue;
        const auto at = rect->ScreenBox(size);
        if (!at || engine::HitTestUi(engine, at->center(), size).control != control) continue;
        if (Overlap(*at, box))
          faults.push_back(where + ": banner " + banner.unitId + " " + Text(box) + " covers " +
                           object->Path() + " " + Text(*at));
      }
      for (const engine::ScreenPoint& point : scenes::GamePoints(engine))
        if (point.name == "shotPoint" && point.at && box.Contains(*point.at))
          faults.push_back(where + ": banner " + banner.unitId + " " + Text(box) +
                           " covers the shot point");
    }
    return faults;
  }
};

// The hidden panels of the loaded scene by path: the children of its canvases.
std::vector<std::string> HiddenPanels(const engine::Engine& engine) {
  std::vector<std::string> panels;
  for (const auto& object : engine.objects())
    if (!object->activeSelf() && object->parent() &&
        object->parent()->GetComponent<engine::Canvas>())
      panels.push_back(object->Path());
  return panels;
}

// The canvases' children shown over the first one shown of their canvas, by path.
std::vector<std::string> OpenPopups(const engine::Engine& engine) {
  std::vector<std::string> popups;
  std::vector<const engine::GameObject*> canvases;
  for (const auto& object : engine.objects()) {
    const engine::GameObject* canvas = object->parent();
    if (!object->activeSelf() || !canvas || !canvas->GetComponent<engine::Canvas>()) continue;
    if (std::find(canvases.begin(), canvases.end(), canvas) != canvases.end())
      popups.push_back(object->Path());
    else
      canvases.push_back(canvas);
  }
  return popups;
}

// Each scene as it starts and with each of its panels shown in turn, at a phone's portrait
// window, a tall one and a landscape one: the banners the screens show never cover a control
// that can be pressed, nor the ball a shot starts from.
TEST(BannerCoverage, NoBannerCoversAControlOfAnyScreenAtAnyWindowSize) {
  const char* scenesToVisit[] = {"MainMenu",  "Loading",   "GamePlay1", "GamePlay2",
                                 "GamePlay3", "GamePlay4", "GamePlay5"};
  for (const glm::vec2 size : {glm::vec2(540, 960), glm::vec2(1080, 2340), glm::vec2(1280, 720)}) {
    const std::string window =
        std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    SCOPED_TRACE(window);
    BannerWorld world(size);
    std::vector<std::string> faults;
    bool smallSeen = false, mediumSeen = false;
    auto look = [&](const std::string& where) {
      for (const auto& banner : world.ads.shownBanners()) {
        smallSeen |= !(banner.size == engine::AdSize::MediumRectangle());
        mediumSeen |= banner.size == engine::AdSize::MediumRectangle();
      }
      for (std::string& fault : world.Covered(window + " " + where)) faults.push_back(fault);
    };
    for (const std::string scene : scenesToVisit) {
      auto load = [&] {
        world.engine.LoadScene(scene);
        world.Run(0.5);
      };
      load();
      look(scene);
      // A popup that opened by itself (the daily reward) would stand over every panel.
      for (const std::string& path : OpenPopups(world.engine))
        world.engine.FindPath(path)->SetActive(false);
      world.Frames(1);
      look(scene + " with its popups closed");
      for (const std::string& path : HiddenPanels(world.engine)) {
        engine::GameObject* panel = world.engine.FindPath(path);
        if (!panel) continue;
        panel->SetActive(true);
        world.Frames(2);
        look(scene + " with " + path);
        // A panel's own steps may have taken it away, or loaded another scene.
        if (engine::GameObject* still = world.engine.FindPath(path)) still->SetActive(false);
        world.Frames(1);
        if (world.engine.currentSceneName() != scene) load();
      }
    }
    EXPECT_TRUE(smallSeen) << "the small banner was on screen";
    EXPECT_TRUE(mediumSeen) << "a medium rectangle was on screen";
    EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

}  // namespace

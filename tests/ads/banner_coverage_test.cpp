#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob_ads_manager.h"
#include "ads/preference_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/banner_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pressable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_hit_test.h"
#include "platform/ui/ui_rect.h"
#include "shooting/shooter.h"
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

// The ball waiting on the launcher's shot point as the launcher's camera draws it: the box
// around the circle where the camera's rays graze the ball (points on it, pushed out so that the
// polygon holds the whole circle). None outside a gameplay scene.
std::optional<engine::UiBox> RestingBallBox(engine::Engine& engine) {
  const Shooter* shooter = engine.FindFirstActive<Shooter>();
  const engine::GameObject* ball = shooter ? shooter->objBall() : nullptr;
  const engine::Camera* camera = shooter ? shooter->cameraForShooter.get() : nullptr;
  if (!ball || !camera || !shooter->shotPoint) return std::nullopt;
  const auto* collider = ball->GetComponent<engine::SphereCollider>();
  if (!collider) return std::nullopt;
  const glm::vec3 scale = ball->transform().lossyScale();
  const float radius = collider->radius * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 center = shooter->shotPoint->transform().position();
  const glm::vec3 eye = camera->transform().position();
  const glm::vec3 toBall = center - eye;
  const float distance = glm::length(toBall);
  if (distance <= radius) return std::nullopt;
  const glm::vec3 axis = toBall / distance;
  const glm::vec3 rimCenter = eye + toBall * (1 - radius * radius / (distance * distance));
  constexpr int kSteps = 64;
  const float rimRadius = radius * std::sqrt(distance * distance - radius * radius) / distance /
                          std::cos(glm::pi<float>() / kSteps);
  const glm::vec3 across = glm::normalize(
      glm::cross(axis, std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
  const glm::vec3 up = glm::cross(axis, across);
  engine::UiBox box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (int i = 0; i < kSteps; ++i) {
    const float a = 2 * glm::pi<float>() * static_cast<float>(i) / kSteps;
    const glm::vec3 on = rimCenter + rimRadius * (std::cos(a) * across + std::sin(a) * up);
    const glm::vec2 at(camera->WorldToScreenPoint(on));
    box.min = glm::min(box.min, at);
    box.max = glm::max(box.max, at);
  }
  return box;
}

// A first start with every ad filling: the ad package of the splash gathers consent and
// initialises, so its start-up banners are up, then every other scene is loaded in turn.
struct BannerWorld : GameWorld {
  explicit BannerWorld(const glm::vec2& size, const std::string& adSettings = "") {
    screen.width = static_cast<int>(size.x);
    screen.height = static_cast<int>(size.y);
    device.OverrideMemoryMb(2048);
    PreferenceManager::Set_PrivacyPolicyAgreeStatus(1);
    engine::Prefs::SetInt("UserConsent", 1);  // the privacy prompt was answered: no prompt
    // Full-screen ads would stand over the screens; none fills.
    EXPECT_TRUE(ConfigureAds("interstitial=nofill,appopen=nofill" +
                             (adSettings.empty() ? "" : "," + adSettings)));
    engine.LoadScene(size_t{0});
    Run(3.6);  // the splash wakes the ad package after three seconds
    EXPECT_TRUE(consent.formShowing());
    consent.Answer(true);
    Run(1.5);
    const AdmobAdsManager* manager = engine.FindFirstActive<AdmobAdsManager>();
    EXPECT_TRUE(manager && manager->isAdmobInitialized);
  }

  // What is wrong on the screen as it is: every banner view on screen against every control a
  // press at its center would reach, a gameplay scene's HUD labels and the ball a swipe starts on.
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
      // The HUD's own labels, read while a swipe is made.
      for (const auto& object : engine.objects()) {
        const auto* label = object->GetComponent<engine::Text>();
        if (!label || !object->activeInHierarchy() || label->text.empty() ||
            object->Path().rfind("HUD/InGameUI/", 0) != 0)
          continue;
        const auto at = object->GetComponent<engine::UiRect>()->ScreenBox(size);
        if (!at || !Overlap(*at, box)) continue;
        // A label under a screen drawn over the HUD (the loading cover) is not read there.
        const engine::GameObject* top = engine::HitTestUi(engine, at->center(), size).target;
        if (!top || top->Path().rfind("HUD/InGameUI/", 0) == 0)
          faults.push_back(where + ": banner " + banner.unitId + " " + Text(box) + " covers " +
                           object->Path() + " " + Text(*at));
      }
      if (const auto ball = RestingBallBox(engine); ball && Overlap(*ball, box))
        faults.push_back(where + ": banner " + banner.unitId + " " + Text(box) +
                         " covers the ball " + Text(*ball));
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

// Each scene as it starts and with each of its panels shown in turn, at two phones' portrait
// windows, a tall one and a landscape one: the banners the screens show never cover a control
// that can be pressed, the HUD's labels, nor the ball a shot starts from.
TEST(BannerCoverage, NoBannerCoversAControlOfAnyScreenAtAnyWindowSize) {
  const char* scenesToVisit[] = {"MainMenu",  "Loading",   "GamePlay1", "GamePlay2",
                                 "GamePlay3", "GamePlay4", "GamePlay5"};
  for (const glm::vec2 size :
       {glm::vec2(540, 960), glm::vec2(720, 1280), glm::vec2(1080, 2340), glm::vec2(1280, 720)}) {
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

// Every kind of banner view the ad service can put up, the small kinds at every position a
// placement can ask for (the HUD and the pause panel ask for the small banner at the bottom; the
// waterfall's tiers all have its size), over each gameplay scene's ball at rest, for the four
// windows: a screen that moved its banner could not bring one over the ball a swipe starts on.
TEST(BannerCoverage, NoBannerKindAtAnyPositionCoversTheRestingBallOfAnyGameplayScene) {
  using Positions = std::vector<std::pair<const char*, engine::AdPosition>>;
  const Positions kEvery = {{"top", engine::AdPosition::Top},
                            {"bottom", engine::AdPosition::Bottom},
                            {"top-left", engine::AdPosition::TopLeft},
                            {"center", engine::AdPosition::Center}};
  const struct {
    const char* name;
    engine::AdSize size;
    Positions positions;
  } kinds[] = {
      {"small banner", engine::AdSize::IABBanner(), kEvery},
      {"small adaptive banner",
       engine::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(320), kEvery},
      {"small smart banner", engine::AdSize::SmartBanner(), kEvery},
      // A rectangle is made in the middle and shown by the loading screens at the top.
      {"medium rectangle",
       engine::AdSize::MediumRectangle(),
       {{"top", engine::AdPosition::Top}, {"center", engine::AdPosition::Center}}},
  };
  std::vector<std::string> faults;
  for (const glm::vec2 size :
       {glm::vec2(540, 960), glm::vec2(720, 1280), glm::vec2(1080, 2340), glm::vec2(1280, 720)}) {
    const std::string window =
        std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
    GameWorld world;
    world.screen.width = static_cast<int>(size.x);
    world.screen.height = static_cast<int>(size.y);
    for (const char* scene : {"GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4", "GamePlay5"}) {
      world.engine.LoadScene(scene);
      world.Frames(2);
      const std::optional<engine::UiBox> ball = RestingBallBox(world.engine);
      if (!ball) {
        faults.push_back(window + " " + scene + ": no ball on a shot point");
        continue;
      }
      if (ball->min.x < 0 || ball->min.y < 0 || ball->max.x > size.x || ball->max.y > size.y)
        faults.push_back(window + " " + scene + ": the ball " + Text(*ball) + " leaves the screen");
      for (const auto& kind : kinds)
        for (const auto& [where, position] : kind.positions) {
          const engine::UiBox box = engine::BannerScreenBox(kind.size, position, size);
          if (Overlap(*ball, box))
            faults.push_back(window + " " + scene + ": the " + kind.name + " at the " + where +
                             " " + Text(box) + " covers the ball " + Text(*ball));
        }
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// With ads off ("RemoveAds") or a network that fills no banner, the views over the court (the
// HUD's, the pause panel's) are empty slots: none has an ad, so none is drawn or takes a press.
TEST(BannerCoverage, WithAdsOffOrNoBannerFilledTheCourtShowsNoBannerAd) {
  const struct {
    const char* name;
    int removeAds;
    const char* adSettings;
  } cases[] = {{"ads off", 1, ""}, {"no fill", 0, "banner=nofill,mrec=nofill"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BannerWorld world(glm::vec2(540, 960), c.adSettings);
    engine::Prefs::SetInt("RemoveAds", c.removeAds);
    int views = 0;
    for (const char* scene : {"GamePlay1", "GamePlay2", "GamePlay3", "GamePlay4", "GamePlay5"}) {
      world.engine.LoadScene(scene);
      world.Run(1.0);
      engine::GameObject* pause = world.engine.FindPath("HUD/PausePanel");
      ASSERT_NE(pause, nullptr);
      for (bool paused : {false, true}) {
        pause->SetActive(paused);
        world.Frames(2);
        for (const auto& banner : world.ads.shownBanners()) {
          ++views;
          EXPECT_FALSE(banner.loaded)
              << scene << (paused ? " paused" : "") << ": " << banner.unitId;
        }
      }
      pause->SetActive(false);
    }
    // Without ads no view is even made; without fill the HUD's view stands empty.
    if (c.removeAds)
      EXPECT_EQ(views, 0);
    else
      EXPECT_GT(views, 0);
  }
}

}  // namespace

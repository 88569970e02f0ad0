/*
 * Draws the ad SDK's overlay in a real window over a plain green view, saves the picture to a PNG
 * in the temp directory, reads it back and checks single pixels. Each case skips itself without a
 * display, builds its own SdkWindow, steps the engine so that loads and drawing can happen, then
 * takes a screenshot. Expected colors are loose inequalities between channels, chosen so that the
 * green behind cannot pass for an ad or a form. Overlay points count from the top-left and banner
 * boxes from the bottom-left, so the banner cases flip y before they sample.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/screen.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/sdk/banner_view.h"
#include "platform/sdk/consent_information.h"
#include "platform/sdk/mobile_ads.h"
#include "platform/sdk/rewarded_ad.h"
#include "platform/ui/banner_layout.h"
#include "platform/ui/sdk_screen.h"

namespace {

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // At window pixels with the origin at the top-left, as the overlay lays out.
  glm::ivec3 At(const glm::vec2& p) const {
    // The row is cut to a whole number before it is multiplied by the width; a fraction left in it
    // would shift the sample sideways. In a 540-wide picture, {270, 150} is pixel 150 * 540 + 270
    // = 81270, so byte 243810. There is no bounds check: the point must lie inside the picture.
    const unsigned char* c =
        &rgb[3 * (static_cast<size_t>(p.y) * width + static_cast<size_t>(p.x))];
    return {c[0], c[1], c[2]};
  }
};

// Asks stb_image for three channels whatever the file holds, which is why At steps by 3. If the
// file can't be decoded, rgb stays empty, and At must not be called on the result.
Shot Read(const std::filesystem::path& png) {
  Shot s;
  int channels = 0;
  unsigned char* data = stbi_load(png.c_str(), &s.width, &s.height, &channels, 3);
  if (!data) return s;
  s.rgb.assign(data, data + static_cast<size_t>(3) * s.width * s.height);
  stbi_image_free(data);
  return s;
}

// The SDK's overlay over a green game in a real 540x960 window, every system in its frame.
struct SdkWindow {
  // The engine comes first because the members below are built from it; members are made in this
  // order and destroyed in reverse, so it outlives them. For the same reason window must stay
  // above renderer, and ads and consent above sdkScreen.
  engine::Engine engine;
  engine::Pointer pointer;
  engine::Screen screen;
  engine::MobileAds ads{engine};
  engine::ConsentInformation consent{engine};
  engine::SdkScreen sdkScreen{engine, pointer, ads, consent};
  engine::Window window{engine, screen, pointer, {540, 960, false, false, "SDK"}};
  engine::Renderer renderer{engine, window};

  SdkWindow() {
    engine.Provide(screen);
    // The list's type is spelled out because pointers to six different classes give the loop no
    // common type to deduce.
    for (engine::System* system : std::initializer_list<engine::System*>{
             &window, &ads, &consent, &pointer, &sdkScreen, &renderer})
      engine.AddSystem(*system);
    renderer.AddOverlay(sdkScreen);
    engine.CreateObject("Camera").AddComponent<engine::Camera>().clearColor = {0.2f, 0.6f, 0.3f, 1};
  }
  // The body runs before any member is destroyed, so the renderer and the overlay both still exist
  // when they are parted.
  ~SdkWindow() { renderer.RemoveOverlay(sdkScreen); }
  // What the cases use, by name.
  auto parts() { return std::tie(engine, ads, consent, renderer); }
};

glm::vec2 Middle(const engine::SdkScreen::Box& box) {
  return (box.min + box.max) * 0.5f;
}

// The rewarded video with its countdown, then the consent form over the game, in a real window:
// the screenshots are the ones to look at when the overlay changes.
TEST(SdkScreenWindow, DrawsTheFullScreenAdAndTheConsentForm) {
  // Skips before SdkWindow is made, since its members include the real window.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  SdkWindow w;
  // The tie holds references, so these names are the fixture's own members and not copies; w must
  // outlive their use.
  auto [engine, ads, consent, renderer] = w.parts();
  const glm::vec2 size(540, 960);
  auto seconds = [&](double s) {
    // Engine time in fixed steps, not waiting: 1.5 seconds is 90 frames and 0.1 is 6. A part of a
    // frame is dropped.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step(1.0f / 60);
  };
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda returns a
  // Shot. A failure here doesn't stop the case, so the caller has to check that rgb isn't empty
  // before sampling.
  auto shoot = [&](const char* name) {
    const auto file = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(renderer.SaveScreenshot(file));
    std::cout << "screenshot: " << file.string() << "\n";
    Shot shot = Read(file);
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
    return shot;
  };

  std::shared_ptr<engine::RewardedAd> ad;
  // The ad arrives through the callback, which writes to the local ad by reference; it stays null
  // until then, and the ASSERT after 60 frames tells whether it came.
  engine::RewardedAd::Load(ads, "unit", engine::AdRequest(),
                           [&](std::shared_ptr<engine::RewardedAd> loaded,
                               const std::optional<engine::LoadAdError>&) { ad = loaded; });
  seconds(1);
  ASSERT_TRUE(ad);
  // Called before Show. The ad is expected to be still up 5.5 seconds later, until the test itself
  // calls CloseAd.
  ads.HoldAds();
  ad->Show([](engine::Reward) {});
  // Early enough that the countdown is still running: the check further down wants no cross yet in
  // this picture.
  seconds(1.5);
  const Shot up = shoot("rimshot_sdk_ad.png");
  ASSERT_FALSE(up.rgb.empty());
  const glm::ivec3 backdrop = up.At({270, 150});
  EXPECT_LT(backdrop.r, 60) << "the ad covers the game's green";
  // Green is what tells the ad from the game. The clear color taken straight to bytes is about 51,
  // 153, 76, so its red alone would pass the limit of 60.
  EXPECT_LT(backdrop.g, 60);
  const glm::ivec3 creative = up.At({60, 230});
  EXPECT_GT(creative.b, creative.g + 40) << "the creative's blue corner";

  // 5.5 seconds into the ad by now, when the countdown should have given way to the cross.
  seconds(4);
  const Shot closable = shoot("rimshot_sdk_ad_closable.png");
  ASSERT_FALSE(closable.rgb.empty());
  // On an arm of the cross, clear of the countdown's digit.
  const glm::vec2 onArm = Middle(engine::SdkScreen::CloseButton(size)) - glm::vec2(10);
  EXPECT_GT(closable.At(onArm).r, 200) << "the countdown over, the close button's cross";
  // The same pixel in the earlier picture, so the brightness must have come with time and not from
  // something drawn there throughout.
  EXPECT_LT(up.At(onArm).r, 200) << "not before";
  ads.CloseAd();
  seconds(0.1);
  ASSERT_FALSE(ads.showing());
  // The pixel that showed the ad's backdrop before, now expected green again.
  const glm::ivec3 game = shoot("rimshot_sdk_game.png").At({270, 150});
  EXPECT_GT(game.g, game.r + 60) << "closed, the game shows again";

  engine::ConsentRequestParameters request;
  // Places the request in the EEA so that consent is required and the form has a reason to appear.
  request.debugSettings.debugGeography = engine::DebugGeography::EEA;
  consent.Update(request, nullptr);
  // Comes after Update, which supplies the consent state it acts on. Neither call gets a callback;
  // the test reads the outcome from formShowing once the frames have run.
  consent.LoadAndShowConsentFormIfRequired(nullptr);
  seconds(1);
  ASSERT_TRUE(consent.formShowing());
  const Shot form = shoot("rimshot_sdk_consent.png");
  ASSERT_FALSE(form.rgb.empty());
  const glm::ivec3 card = form.At({60, 300});
  EXPECT_GT(card.r, 240) << "the white card";
  // 150 pixels left of the middle, to hit the button's face and not its middle. The decline button
  // is sampled at the same offset.
  const glm::ivec3 yes =
      form.At(Middle(engine::SdkScreen::ConsentButton(size)) - glm::vec2(150, 0));
  EXPECT_GT(yes.b, yes.r + 100) << "the filled consent button";
  // The two checks exclude each other: blue over red by more than 100 keeps red below 155, so a
  // button filled like the consent one can't reach 240 here.
  const glm::ivec3 no = form.At(Middle(engine::SdkScreen::DeclineButton(size)) - glm::vec2(150, 0));
  EXPECT_GT(no.r, 240) << "the outlined do-not-consent button";
}

// Banner views over the game, each where its box says: the test creative inside, with its
// badge in the corner, and the game just outside; a hidden view is not drawn.
TEST(SdkScreenWindow, DrawsEachBannerViewWhereItsBoxSays) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  SdkWindow w;
  auto [engine, ads, consent, renderer] = w.parts();
  const glm::vec2 size(540, 960);

  const struct {
    engine::AdSize size;
    engine::AdPosition position;
    bool hidden;
  } views[] = {{engine::AdSize::IABBanner(), engine::AdPosition::Bottom, false},
               {engine::AdSize::MediumRectangle(), engine::AdPosition::Center, false},
               {engine::AdSize::SmartBanner(), engine::AdPosition::Top, false},
               {engine::AdSize::MediumRectangle(), engine::AdPosition::TopLeft, true}};
  // Owns the views, which have to live until the screenshot. Declared after w, it is destroyed
  // first, while ads still exists.
  std::vector<std::unique_ptr<engine::BannerView>> made;
  for (const auto& v : views) {
    made.push_back(std::make_unique<engine::BannerView>(ads, "unit", v.size, v.position));
    made.back()->LoadAd(engine::AdRequest());
    if (v.hidden) made.back()->Hide();
  }
  for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
  // Four views less the hidden one. A wrong count ends the case here, before the pixel checks.
  ASSERT_EQ(ads.shownBanners().size(), 3u);
  const auto file = std::filesystem::temp_directory_path() / "rimshot_sdk_banners.png";
  ASSERT_TRUE(renderer.SaveScreenshot(file));
  std::cout << "screenshot: " << file.string() << "\n";
  const Shot shot = Read(file);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  // The boxes' origin is at the bottom-left, the picture's at the top-left.
  auto at = [&](const glm::vec2& p) { return shot.At({p.x, size.y - 1 - p.y}); };
  // The clear color is about 51, 153, 76 in bytes: green leads red by 102 and blue by 77, both
  // over the margin of 60. A light fill has no such lead.
  auto isGame = [](const glm::ivec3& c) { return c.g > c.r + 60 && c.g > c.b + 60; };
  for (const auto& v : views) {
    SCOPED_TRACE(std::to_string(v.size.width) + "x" + std::to_string(v.size.height) + " at " +
                 std::to_string(static_cast<int>(v.position)));
    // The expected place comes from the layout function, not from fixed numbers, so this checks
    // that the drawing agrees with BannerScreenBox.
    const engine::UiBox box = engine::BannerScreenBox(v.size, v.position, size);
    // With y upwards, this is just inside the bottom-right corner, and the badge below just inside
    // the top-left one.
    const glm::ivec3 fill = at({box.max.x - 8, box.min.y + 8});
    const glm::ivec3 badge = at({box.min.x + 5, box.max.y - 5});
    if (v.hidden) {
      // Sampled near the bottom edge, because the visible banner at the top of the screen shares
      // the upper part of this box.
      EXPECT_TRUE(isGame(at({box.center().x, box.min.y + 8}))) << "not drawn";
      continue;
    }
    EXPECT_GT(fill.r, 230) << "the creative's light fill";
    EXPECT_GT(fill.g, 230);
    EXPECT_GT(badge.b, badge.r + 100) << "the test badge";
    // A box that starts at the screen's edge has no game to its left, and x - 4 would fall outside
    // the picture.
    if (box.min.x >= 4) {
      EXPECT_TRUE(isGame(at({box.min.x - 4, box.center().y}))) << "left of it";
    }
    if (box.max.y <= size.y - 4) {
      EXPECT_TRUE(isGame(at({box.center().x + 100, box.max.y + 4}))) << "above it";
    }
  }
}

// Views that are shown but whose ad has not come (never asked for, or no answer yet), one at
// each position: the SDK lists them on screen, and the game shows through every one.
TEST(SdkScreenWindow, AShownViewWithoutItsAdDrawsNothing) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  SdkWindow w;
  auto [engine, ads, consent, renderer] = w.parts();
  const glm::vec2 size(540, 960);
  // The last two boxes share the top of the screen, which does no harm here since neither should
  // draw.
  const std::pair<engine::AdSize, engine::AdPosition> views[] = {
      {engine::AdSize::IABBanner(), engine::AdPosition::Bottom},
      {engine::AdSize::MediumRectangle(), engine::AdPosition::Center},
      {engine::AdSize::SmartBanner(), engine::AdPosition::Top},
      {engine::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(320),
       engine::AdPosition::TopLeft}};
  std::vector<std::unique_ptr<engine::BannerView>> made;
  // LoadAd is never called on these, yet they count as shown because nothing hides them.
  for (const auto& [adSize, position] : views)
    made.push_back(std::make_unique<engine::BannerView>(ads, "unit", adSize, position));
  for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
  ASSERT_EQ(ads.shownBanners().size(), std::size(views));
  const auto file = std::filesystem::temp_directory_path() / "rimshot_sdk_empty_banners.png";
  ASSERT_TRUE(renderer.SaveScreenshot(file));
  const Shot shot = Read(file);
  ASSERT_EQ(shot.width, 540);
  auto at = [&](const glm::vec2& p) { return shot.At({p.x, size.y - 1 - p.y}); };
  auto isGame = [](const glm::ivec3& c) { return c.g > c.r + 60 && c.g > c.b + 60; };
  for (const auto& [adSize, position] : views) {
    SCOPED_TRACE(std::to_string(adSize.width) + "x" + std::to_string(adSize.height) + " at " +
                 std::to_string(static_cast<int>(position)));
    const engine::UiBox box = engine::BannerScreenBox(adSize, position, size);
    // The middle, the badge's corner and the very edge are sampled apart, so a stray fill, badge
    // or frame each fails under its own message.
    EXPECT_TRUE(isGame(at(box.center()))) << "the creative's fill";
    EXPECT_TRUE(isGame(at({box.min.x + 5, box.max.y - 5}))) << "the test badge";
    EXPECT_TRUE(isGame(at({box.min.x + 1, box.min.y + 1}))) << "the frame";
  }
}

}  // namespace

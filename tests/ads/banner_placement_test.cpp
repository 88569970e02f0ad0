/*
 * Checks which ad calls a panel's small-banner and medium-banner placement components make when
 * the panel appears and goes. Each case builds a panel from scene text with an ad service in the
 * same world that writes its calls into a shared list, then switches the panel off or on and
 * compares that list. The service has to be added before the panel, because the enable hook has
 * already run by the time the panel is returned. The captured log must stay empty wherever a
 * missing or failing service is to pass unnoticed.
 */
#include <gtest/gtest.h>

#include "ads/recording_ads.h"
#include "ads/show_medium_banner.h"
#include "ads/show_small_banner.h"
#include "platform/core/log.h"
#include "support/game_world.h"

namespace {

using Calls = std::vector<std::string>;

// A panel carrying one placement component with the fields given, built from a scene file.
struct Placement : ::testing::Test {
  GameWorld world;
  // Declared after the world, so lines written while the world is built are not captured.
  engine::Log::Capture log;
  Calls calls;

  RecordingAds& AddAds() {
    RecordingAds& ads = world.engine.CreateObject("Ads").AddComponent<RecordingAds>();
    ads.calls = &calls;
    return ads;
  }
  // With "ShowSmallBanner" and "{}" the text ends in "components": {"ShowSmallBanner": {}}}]}.
  // Every panel has the same name and is looked up by it, so a loop destroys its panel and runs a
  // frame before building the next.
  engine::GameObject& Panel(const std::string& component, const std::string& fields) {
    world.Spawn(R"({"objects": [{"name": "Panel", "components": {")" + component + "\": " + fields +
                "}}]}");
    return *world.engine.FindPath("Panel");
  }
};

// The show comes before the hide, and a position without ShowSBanner causes no call. Without a
// position the banner goes to Bottom.
TEST_F(Placement, ASmallBannerPanelShowsThenHidesAsItsFlagsSayEachTimeItAppears) {
  const struct {
    const char* fields;
    Calls onEnable;
  } cases[] = {
      {R"({"ShowSBanner": true, "HideMBanner": true, "SmallBannerPos": "Top"})",
       {"Ads.ShowSmallBanner(Top)", "Ads.HideMediumBannerEvent()"}},
      {R"({"ShowSBanner": true})", {"Ads.ShowSmallBanner(Bottom)"}},
      {R"({"HideMBanner": true, "SmallBannerPos": "Center"})", {"Ads.HideMediumBannerEvent()"}},
      {R"({})", {}},
  };
  AddAds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    calls.clear();
    engine::GameObject& panel = Panel("ShowSmallBanner", c.fields);
    EXPECT_EQ(calls, c.onEnable);
    calls.clear();
    panel.SetActive(false);
    EXPECT_EQ(calls, Calls{}) << "the small banner stays when the panel goes";
    // The list is still empty from the check above, so what follows comes from this second
    // appearance alone.
    panel.SetActive(true);
    EXPECT_EQ(calls, c.onEnable);
    world.engine.Destroy(panel);
    world.Frames(1);
  }
  EXPECT_TRUE(log.lines().empty());
}

// The hide on leaving does not depend on ShowMBanner: the last case shows nothing yet still hides.
// The default position here is Center.
TEST_F(Placement, AMediumBannerPanelShowsIfToldAndAlwaysHidesTheMediumBannersAsItGoes) {
  const struct {
    const char* fields;
    Calls onEnable;
  } cases[] = {
      {R"({"ShowMBanner": true, "MediumBannerPos": "TopLeft"})", {"Ads.ShowMediumBanner(TopLeft)"}},
      {R"({"ShowMBanner": true})", {"Ads.ShowMediumBanner(Center)"}},
      {R"({"ShowMBanner": false, "MediumBannerPos": "Bottom"})", {}},
  };
  AddAds();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    calls.clear();
    engine::GameObject& panel = Panel("ShowMediumBanner", c.fields);
    EXPECT_EQ(calls, c.onEnable);
    calls.clear();
    panel.SetActive(false);
    EXPECT_EQ(calls, Calls{"Ads.HideMediumBannerEvent()"});
    world.engine.Destroy(panel);
    world.Frames(1);
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Placement, WithNoAdServiceBothPanelsComeAndGoWithoutEffectOrALine) {
  const std::pair<const char*, const char*> panels[] = {
      {"ShowSmallBanner", R"({"ShowSBanner": true, "HideMBanner": true})"},
      {"ShowMediumBanner", R"({"ShowMBanner": true})"}};
  // The service exists but its object is inactive, which counts as having none.
  AddAds().gameObject().SetActive(false);
  for (auto [component, fields] : panels) {
    engine::GameObject& panel = Panel(component, fields);
    panel.SetActive(false);
    panel.SetActive(true);
    world.engine.Destroy(panel);
    world.Frames(1);
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.lines().empty()) << "not even the engine's line for a failing hook";
}

// A hook that throws would get the engine's error line; an ad step's failure gets none.
TEST_F(Placement, AFailingAdStepIsSwallowedAndEndsItsHookThere) {
  // A failing call is not recorded. When the small show fails, the hide after it is never reached,
  // so the list stays empty; when the medium show fails, the disable hook still runs and records
  // its hide.
  const struct {
    const char* component;
    const char* fields;
    const char* failIn;
    Calls calls;  // on enable, then on disable
  } cases[] = {
      {"ShowSmallBanner", R"({"ShowSBanner": true, "HideMBanner": true})", "ShowSmallBanner", {}},
      {"ShowSmallBanner",
       R"({"ShowSBanner": true, "HideMBanner": true})",
       "HideMediumBannerEvent",
       {"Ads.ShowSmallBanner(Bottom)"}},
      {"ShowMediumBanner",
       R"({"ShowMBanner": true})",
       "ShowMediumBanner",
       {"Ads.HideMediumBannerEvent()"}},
      {"ShowMediumBanner",
       R"({"ShowMBanner": true})",
       "HideMediumBannerEvent",
       {"Ads.ShowMediumBanner(Center)"}},
  };
  RecordingAds& ads = AddAds();
  for (const auto& c : cases) {
    // Both kinds of throw are tried, so catching only standard exceptions would not pass.
    for (auto failure : {RecordingAds::Failure::StdException, RecordingAds::Failure::OtherThrow}) {
      SCOPED_TRACE(std::string(c.component) + " failing in " + c.failIn);
      calls.clear();
      ads.failIn = c.failIn;
      ads.failure = failure;
      engine::GameObject& panel = Panel(c.component, c.fields);
      // The list is not cleared first, so it holds the calls of both hooks.
      panel.SetActive(false);
      EXPECT_EQ(calls, c.calls);
      world.engine.Destroy(panel);
      world.Frames(1);
    }
  }
  EXPECT_TRUE(log.lines().empty());
}

// A number is refused even though the field is an enumeration, and the error names the component,
// the field and the accepted names.
TEST_F(Placement, ABannerPositionIsWrittenByName) {
  const engine::Status built = world.TrySpawn(
      R"({"objects": [{"name": "Panel", "components": {"ShowSmallBanner": {"SmallBannerPos": 6}}}]})");
  ASSERT_FALSE(built);
  EXPECT_NE(built.error().find("ShowSmallBanner.SmallBannerPos: expected one of Top, Bottom, "
                               "TopLeft, Center"),
            std::string::npos)
      << built.error();
}

}  // namespace

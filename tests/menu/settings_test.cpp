/*
 * Checks the settings panel of the menu by pressing its real buttons and sliders and then reading
 * back the state they should have changed. A test usually stores preferences or sets the device
 * first, opens the panel so that it takes them in, acts through a child of its window, and
 * compares the indicators with the saved value and with the live audio, quality or control state.
 * That order matters, as the panel picks up outside changes when it opens. One test runs the full
 * menu and gameplay scenes instead of the fixture scene, to follow a quality choice into a level.
 */
#include <gtest/gtest.h>

#include <string>

#include "global/constants.h"
#include "menu/menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/store/prefs.h"
#include "platform/ui/slider.h"
#include "settings/controls_listener.h"
#include "settings/quality_settings_adjuster.h"
#include "settings/settings_listner.h"
#include "support/game_world.h"
#include "ui/web_addresses.h"

using engine::Prefs;

namespace {

constexpr char kSettings[] = "Canvas/SettingsPanel";
const std::string kWindow = std::string(kSettings) + "/Window";

// Spawns the menu scene with the daily reward hidden; the settings panel stays as the scene has it
// until a test calls Show.
struct Settings : ::testing::Test {
  GameWorld world;
  void SetUp() override { world.Spawn(MenuFixtureScene(false)); }
  // The selected control type is static and outlives the world, so a test that ends on steering or
  // gyro would otherwise hand it to the next one.
  void TearDown() override { Constants::SelectedControltype = Constants::Controls::Touch; }
  // Switching the panel off first makes this a fresh opening even when it is already up, so it
  // reads the current state again. The frame lets the opening settle before anything is checked.
  void Show() {
    At(world.engine, kSettings).SetActive(false);
    At(world.engine, kSettings).SetActive(true);
    world.Frames(1);
  }
  bool Shown(const std::string& path) { return At(world.engine, path).activeSelf(); }
  // Reads the volume from the audio source itself, so a slider that saved its value without
  // applying it would fail.
  float Volume(const char* source) {
    return Component<engine::AudioSource>(world.engine, std::string("SoundsManager/") + source)
        .volume();
  }
};

TEST_F(Settings, TheVibrationIndicatorFollowsTheSavedValueOnEveryOpening) {
  // Any non-zero value counts as on, hence the 5; a missing key counts as off, like a stored 0.
  const struct {
    const char* saved;  // nullptr: unset
    int value;
    bool on;
  } cases[] = {{nullptr, 0, false}, {"0", 0, false}, {"1", 1, true}, {"5", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved ? c.saved : "unset");
    if (c.saved)
      Prefs::SetInt("Vibration", c.value);
    else
      Prefs::DeleteKey("Vibration");
    Show();
    EXPECT_EQ(Shown(kWindow + "/Vibration/On"), c.on);
    EXPECT_EQ(Shown(kWindow + "/Vibration/Off"), !c.on);
  }
}

TEST_F(Settings, TheVibrationButtonsSaveAndSwapTheIndicators) {
  Show();
  // The indicator showing is also the button: pressing Off turns vibration on. Click fails on a
  // hidden button, so each press also proves that the swap before it happened.
  ASSERT_TRUE(Click(world.engine, kWindow + "/Vibration/Off"));
  EXPECT_EQ(Prefs::GetInt("Vibration"), 1);
  EXPECT_TRUE(Shown(kWindow + "/Vibration/On"));
  EXPECT_FALSE(Shown(kWindow + "/Vibration/Off"));
  ASSERT_TRUE(Click(world.engine, kWindow + "/Vibration/On"));
  EXPECT_EQ(Prefs::GetInt("Vibration"), 0);
  EXPECT_FALSE(Shown(kWindow + "/Vibration/On"));
  EXPECT_TRUE(Shown(kWindow + "/Vibration/Off"));
}

TEST_F(Settings, TheSlidersShowTheSavedVolumesAndADragAppliesAndSavesAtOnce) {
  // Stored before the opening, which must bring both the sliders and the audio sources to these
  // values.
  Prefs::SetFloat("SoundVolume", 0.25f);
  Prefs::SetFloat("MusicVolume", 0.5f);
  Show();
  auto& sound = Component<engine::Slider>(world.engine, kWindow + "/Sound/Slider");
  auto& music = Component<engine::Slider>(world.engine, kWindow + "/Music/Slider");
  EXPECT_FLOAT_EQ(sound.value(), 0.25f);
  EXPECT_FLOAT_EQ(music.value(), 0.5f);
  EXPECT_FLOAT_EQ(Volume("Effects"), 0.25f);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.5f);
  sound.SetValue(0.8f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume"), 0.8f);
  EXPECT_FLOAT_EQ(Volume("Effects"), 0.8f);
  music.SetValue(0.1f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.1f);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.1f);
  // Dragging the music slider must leave the saved sound volume at 0.8.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume"), 0.8f);
}

// Each quality button switches the level at once, keeps it for later runs and marks exactly its
// own button; every opening marks the level in force, whoever set it.
TEST_F(Settings, TheQualityButtonsSwitchSaveAndMarkTheLevel) {
  const char* buttons[] = {"Low", "Medium", "High"};
  // Joins the names of all marked buttons, so two marks at once give "Low High" and no mark gives
  // an empty string; comparing with a single name therefore proves exactly one.
  auto marked = [&] {
    std::string shown;
    for (const char* b : buttons)
      if (Shown(kWindow + "/Quality/" + b + "/Hover"))
        shown += std::string(shown.empty() ? "" : " ") + b;
    return shown;
  };
  Show();
  EXPECT_EQ(marked(), "High") << "the level a run starts with";
  const struct {
    const char* button;
    int level;
  } cases[] = {{"Low", 0}, {"High", 2}, {"Medium", 1}, {"Low", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Click(world.engine, kWindow + "/Quality/" + c.button));
    EXPECT_EQ(world.quality.level(), c.level);
    // The default of -1 tells a missing key from Low, whose level is 0.
    EXPECT_EQ(Prefs::GetInt("GraphicsQuality", -1), c.level);
    EXPECT_EQ(marked(), c.button);
  }
  // Changes the level without the panel, after Low was the last button pressed. The mark must move
  // to Medium on opening, so it cannot rest on the last press.
  world.quality.SetLevel(1);
  Show();
  EXPECT_EQ(marked(), "Medium");
}

// Choosing a quality in the menu, the one in force included, undoes the frame-rate guard's saved
// reduction: the next level is drawn at the window's full size, and the guard starts its ladder
// from the top.
TEST(SettingsInTheMenu, ChoosingAQualityGivesTheNextLevelTheFullResolution) {
  for (const char* button : {"High", "Medium", "Low"}) {
    SCOPED_TRACE(button);
    // A new world for each button, so that no choice or cleared key carries over to the next
    // round.
    GameWorld world;
    // A saved reduction to 0.6 of the original on both sides: 540 × 0.6 = 324 and 960 × 0.6 = 576.
    // It has to be stored before the menu loads, as if left by an earlier run.
    Prefs::SetInt("GotOriginals", 1);
    Prefs::SetInt("OriginalResolutionWidth", 540);
    Prefs::SetInt("OriginalResolutionHeight", 960);
    Prefs::SetInt("ScreenResolutionWidth", 324);
    Prefs::SetInt("ScreenResolutionHeight", 576);
    Prefs::SetInt("ScreenResolutionCounter", 3);
    world.engine.LoadScene("MainMenu");
    world.Frames(1);
    At(world.engine, kSettings).SetActive(true);
    world.Frames(1);
    ASSERT_TRUE(Click(world.engine, kWindow + "/Quality/" + button));
    EXPECT_FALSE(Prefs::HasKey("ScreenResolutionWidth"));
    EXPECT_FALSE(Prefs::HasKey("ScreenResolutionCounter"));
    world.engine.LoadScene("GamePlay1");
    world.Frames(2);
    // Asks what frame the window's size leads to now; with the reduction still in force it would
    // be smaller than 540 × 960.
    const glm::ivec2 frame = world.resolution.FrameFor({world.screen.width, world.screen.height});
    EXPECT_EQ(frame, glm::ivec2(540, 960));
    const auto* guard = world.engine.FindFirstActive<QualitySettingsAdjuster>();
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->counter, 0);
  }
}

TEST_F(Settings, AControlTypeHighlightsExactlyItsEntryAndTheDisplayFollows) {
  // Without a sensor the steering and gyro buttons refuse the click.
  world.device.OverrideTiltSensor(true);
  Show();
  const char* hovers[] = {"Touch", "Steering", "Gyro"};
  const struct {
    const char* button;
    Constants::Controls type;
    // An index into hovers, not the number of the control type.
    int highlighted;
  } cases[] = {{"Steering", Constants::Controls::steering, 1},
               {"Gyro", Constants::Controls::Gyro, 2},
               {"Touch", Constants::Controls::Touch, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Click(world.engine, kWindow + "/Controls/" + c.button));
    EXPECT_EQ(Constants::SelectedControltype, c.type);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Shown(kWindow + "/Controls/" + hovers[k] + "/Hover"), k == c.highlighted)
          << hovers[k];
    // Refreshing the highlights again must give the same single entry as the click did.
    Component<SettingsListner>(world.engine, kSettings).set_StatusControls();
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Shown(kWindow + "/Controls/" + hovers[k] + "/Hover"), k == c.highlighted);
    Show();
    const bool touch = c.type == Constants::Controls::Touch;
    // The display objects do not match the types by name: the one called Steering goes with touch,
    // the one called Touch with both tilting types, and Jyro stays hidden for all three.
    EXPECT_EQ(Shown(kWindow + "/ControlsDisplay/Steering"), touch);
    EXPECT_EQ(Shown(kWindow + "/ControlsDisplay/Touch"), !touch);
    EXPECT_FALSE(Shown(kWindow + "/ControlsDisplay/Jyro"));
  }
}

// Steering and gyro aim by tilting: without a tilt sensor they are greyed and cannot be chosen,
// the panel says why, and a tilting type chosen before falls back to touch, which the display
// then explains. With a sensor they are offered and the type stays as chosen.
TEST_F(Settings, TiltControlsAreOfferedOnlyWhereTheDeviceHasATiltSensor) {
  const char* tilting[] = {"Steering", "Gyro"};
  for (const bool sensor : {false, true}) {
    for (const Constants::Controls chosen :
         {Constants::Controls::Touch, Constants::Controls::steering, Constants::Controls::Gyro}) {
      SCOPED_TRACE(testing::Message()
                   << (sensor ? "sensor, " : "no sensor, ") << "type " << static_cast<int>(chosen));
      // Sensor and type are both set before the opening, because the fallback to touch happens
      // there.
      world.device.OverrideTiltSensor(sensor);
      Constants::SelectedControltype = chosen;
      Show();
      const Constants::Controls type = sensor ? chosen : Constants::Controls::Touch;
      EXPECT_EQ(Constants::SelectedControltype, type);
      EXPECT_EQ(Shown(kWindow + "/Controls/NoTiltSensor"), !sensor);
      if (!sensor) {
        EXPECT_EQ(TextAt(world.engine, kWindow + "/Controls/NoTiltSensor"),
                  "NO TILT SENSOR ON THIS DEVICE");
        EXPECT_TRUE(Shown(kWindow + "/Controls/Touch/Hover"));
        for (const char* control : tilting)
          EXPECT_FALSE(Shown(kWindow + "/Controls/" + control + "/Hover")) << control;
        EXPECT_TRUE(Shown(kWindow + "/ControlsDisplay/Steering")) << "swipe to shoot";
        EXPECT_FALSE(Shown(kWindow + "/ControlsDisplay/Touch")) << "no talk of tilting";
      }
      // With a sensor both clicks land, and Gyro, pressed last, stays selected. Without one both
      // are refused and the type remains Touch.
      for (const char* control : tilting)
        EXPECT_EQ(Click(world.engine, kWindow + "/Controls/" + control), sensor) << control;
      EXPECT_EQ(Constants::SelectedControltype,
                sensor ? Constants::Controls::Gyro : Constants::Controls::Touch);
      ASSERT_TRUE(Click(world.engine, kWindow + "/Controls/Touch"));
    }
  }
}

TEST_F(Settings, TheVersionLineThePrivacyPageAndTheClosingButtons) {
  Show();
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Version"),
            std::string("V").append(engine::Device::version()));
  EXPECT_EQ(TextAt(world.engine, kWindow + "/Version").find(' '), std::string::npos);
  ASSERT_TRUE(Click(world.engine, kWindow + "/PrivacyPolicy"));
  // Exactly one address may be opened by one press.
  ASSERT_EQ(world.device.openedUrls().size(), 1u);
  EXPECT_EQ(world.device.openedUrls()[0], WebAddresses::Configured().privacyPolicy);
  for (const char* button : {"Withdraw", "Close"}) {
    // Reopened for each button, since the one before has closed the panel.
    Show();
    ASSERT_TRUE(Click(world.engine, kWindow + "/" + button));
    EXPECT_FALSE(Shown(kSettings)) << button;
  }
}

}  // namespace

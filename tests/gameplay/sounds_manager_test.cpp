#include "ui/sounds_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/gameplay_controller.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "support/game_world.h"
#include "ui/game_manager.h"

using engine::Prefs;
using Kind = engine::SilentAudioDevice::Kind;

namespace {

struct Sounds : ::testing::Test {
  GameWorld world;
  engine::Log::Capture log;

  // Runs one frame after spawning so that the manager's start-up has happened before the test goes
  // on. Preferences that start-up should see must be written before this call.
  SoundsManager& Start() {
    world.SpawnSounds();
    world.Frames(1);
    return *SoundsManager::Instance();
  }
  float MusicVolume() { return SoundsManager::Instance()->musicSource->volume(); }
  float EffectVolume() { return SoundsManager::Instance()->soundSource->volume(); }
  // Lists the clips of one source in the order the device holds them, so comparing with a list
  // checks order and count as well as names.
  std::vector<std::string> Voices(const engine::AudioSource& source) {
    std::vector<std::string> names;
    for (const auto& v : world.audio.voices(source.sourceId())) names.push_back(v.clip);
    return names;
  }
};

}  // namespace

// A volume the player set is what every later start applies; the scene's default stands in,
// and is saved, only for one never saved.
TEST(SoundsStartUp, AppliesTheSavedVolumesAndTheDefaultsOnlyForOnesNeverSaved) {
  struct Case {
    const char* name;
    std::optional<float> savedSound, savedMusic;
    float sound, music;
  };
  const Case cases[] = {
      {"nothing saved", {}, {}, 1.0f, 1.0f},
      {"both saved", 0.3f, 0.4f, 0.3f, 0.4f},
      {"only the effects saved", 0.3f, {}, 0.3f, 1.0f},
      {"the music muted", {}, 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld world;
    engine::Log::Capture log;
    if (c.savedSound) Prefs::SetFloat("SoundVolume", *c.savedSound);
    if (c.savedMusic) Prefs::SetFloat("MusicVolume", *c.savedMusic);
    world.SpawnSounds();
    world.Frames(1);
    const SoundsManager& sounds = *SoundsManager::Instance();
    EXPECT_FLOAT_EQ(sounds.soundSource->volume(), c.sound);
    EXPECT_FLOAT_EQ(sounds.musicSource->volume(), c.music);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume", -1), c.sound);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), c.music);
    EXPECT_EQ(log.Count("pLAYmUSIC "), 1u);
    std::vector<std::string> music;
    for (const auto& v : world.audio.voices(sounds.musicSource->sourceId()))
      music.push_back(v.clip);
    EXPECT_EQ(music, (std::vector<std::string>{"menu_music"}));
  }
}

TEST_F(Sounds, WithConsentStartUpAppliesTheSavedVolumesAndMissingOnesReadAsZero) {
  Prefs::SetInt("ConsentAd", 1);
  Prefs::SetFloat("SoundVolume", 0.3f);
  // No music volume was saved, so it reads as zero and the music starts silent, unlike the start
  // without consent, which gives 1.0.
  Start();
  EXPECT_FLOAT_EQ(EffectVolume(), 0.3f);
  EXPECT_EQ(MusicVolume(), 0.0f);
  EXPECT_EQ(SoundsManager::Instance()->defaultMusicSourceVolume, 0.0f);
}

TEST_F(Sounds, VolumesPassThroughUnclampedAndAreSavedAtOnce) {
  SoundsManager& sounds = Start();
  sounds.Set_MusicVolume(1.5f);
  EXPECT_EQ(MusicVolume(), 1.5f);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 1.5f);
  sounds.Set_SoundVolume(0.25f);
  // Set_SoundStatus applies and saves the default field, so 0.75 replaces the 0.25 set just
  // before.
  sounds.defaultSoundSourceVolume = 0.75f;
  sounds.Set_SoundStatus();
  EXPECT_EQ(EffectVolume(), 0.75f);
  EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 0.75f);
}

TEST_F(Sounds, AnUnknownTrackIsRefusedAndTheMusicPlaysOn) {
  SoundsManager& sounds = Start();
  sounds.PlayMusic_Game(1);
  // A refused track must leave the current one alone: only game_music_1 may be left on the source.
  sounds.PlayMusic_Game(3);
  EXPECT_TRUE(log.Contains("Does not exist this sound"));
  EXPECT_EQ(Voices(*sounds.musicSource), (std::vector<std::string>{"game_music_1"}));
}

TEST_F(Sounds, EffectsOverlapUnlessPlayedAfterAStop) {
  SoundsManager& sounds = Start();
  sounds.PlaySound(sounds.swipe);
  sounds.PlaySound(sounds.Whistles);
  EXPECT_EQ(Voices(*sounds.soundSource), (std::vector<std::string>{"swipe", "whistle"}));
  // This call stops both effects that are still sounding, so only the new clip remains.
  sounds.PlaySoundAfterStop(sounds.levelFail);
  EXPECT_EQ(Voices(*sounds.soundSource), (std::vector<std::string>{"fail"}));
}

TEST_F(Sounds, PauseKeepsTheMusicWhereItStood) {
  SoundsManager& sounds = Start();
  world.Run(1.0);
  sounds.Pause();
  // The world goes on for a second while the music is paused; the position must stay near 1.0
  // instead of reaching 2.0.
  world.Run(1.0);
  const auto paused = world.audio.voices(sounds.musicSource->sourceId());
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_TRUE(paused[0].paused);
  EXPECT_NEAR(paused[0].position, 1.0, 0.05);
  sounds.UnPause();
  EXPECT_FALSE(world.audio.voices(sounds.musicSource->sourceId())[0].paused);
}

// The level controller's music step must not depend on the order in which the two start: the
// manager may have started long before, or start in the same pass before or after the
// controller.
enum class StartOrder { ManagerEarlier, ManagerFirst, ControllerFirst };
// Joins the fixture's world and log with the start order as the test parameter.
class LevelStart : public Sounds, public ::testing::WithParamInterface<StartOrder> {};

TEST_P(LevelStart, LowersTheMusicUnsavedAndStartsAGameTrackWithTheWhistle) {
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  auto controller = [&] {
    world.engine.CreateObject("GameplayController").AddComponent<GameplayController>();
  };
  switch (GetParam()) {
    case StartOrder::ManagerEarlier:
      Start();
      controller();
      break;
    case StartOrder::ManagerFirst:
      world.SpawnSounds();
      controller();
      break;
    case StartOrder::ControllerFirst:
      controller();
      world.SpawnSounds();
      break;
  }
  world.Frames(1);
  SoundsManager& sounds = *SoundsManager::Instance();
  EXPECT_EQ(MusicVolume(), 0.25f);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 1.0f) << "the player's volume stays saved";
  EXPECT_EQ(EffectVolume(), 1.0f);
  const auto music = Voices(*sounds.musicSource);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].rfind("game_music_", 0), 0u);
  EXPECT_EQ(Voices(*sounds.soundSource), (std::vector<std::string>{"whistle"}));
  EXPECT_EQ(log.Count("pLAYmUSIC "), 1u) << "the manager's start-up runs once";
  EXPECT_TRUE(log.Contains("Level_started_Mode__Lvl_0"));
  // Later frames, the manager's own start among them, leave the level's music alone.
  world.Frames(2);
  EXPECT_EQ(MusicVolume(), 0.25f);
  EXPECT_EQ(Voices(*sounds.musicSource), music);
}

INSTANTIATE_TEST_SUITE_P(Orders, LevelStart,
                         ::testing::Values(StartOrder::ManagerEarlier, StartOrder::ManagerFirst,
                                           StartOrder::ControllerFirst),
                         [](const auto& info) {
                           // Gives each parameter a readable test name; gtest needs these names
                           // unique and without spaces.
                           switch (info.param) {
                             case StartOrder::ManagerEarlier:
                               return "ManagerStartedBefore";
                             case StartOrder::ManagerFirst:
                               return "ManagerStartsFirst";
                             case StartOrder::ControllerFirst:
                               return "ControllerStartsFirst";
                           }
                           // Reached only for a value outside the enum; it gives every path a
                           // return.
                           return "";
                         });

// A level lowers its music to a quarter at most, never above what the player chose, and saves
// nothing over the player's choice: the menu music plays at it again.
TEST_F(Sounds, ALevelLowersTheMusicToAQuarterAtMostAndTheMenuPlaysItAtThePlayersVolume) {
  const struct {
    float saved, inLevel;
  } cases[] = {{1.0f, 0.25f}, {0.8f, 0.25f}, {0.25f, 0.25f}, {0.1f, 0.1f}, {0.0f, 0.0f}};
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  SoundsManager& sounds = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    sounds.Set_MusicVolume(c.saved);
    GameplayController& level =
        world.engine.CreateObject("GameplayController").AddComponent<GameplayController>();
    world.Frames(1);
    EXPECT_FLOAT_EQ(MusicVolume(), c.inLevel);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), c.saved);
    // The menu scene starts its music as it opens.
    world.engine.Destroy(level.gameObject());
    sounds.PlayMusic_Menu();
    EXPECT_FLOAT_EQ(MusicVolume(), c.saved);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), c.saved);
  }
}

// Every scene holds a sound manager, so that a run may start in any of them; a load while a
// manager runs keeps that one, its players, its music and the volumes the player set: the
// newcomer goes without starting up, so it neither restarts the menu music nor saves its
// defaults over the player's volumes.
TEST_F(Sounds, TheManagerOfTheFirstSceneGoesOnThroughEveryLaterLoadWithThePlayersVolumes) {
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.engine.LoadScene("MainMenu");
  world.Frames(2);
  SoundsManager* first = SoundsManager::Instance();
  ASSERT_NE(first, nullptr);
  first->Set_SoundVolume(0.6f);
  first->Set_MusicVolume(0.8f);
  const struct {
    const char* scene;
    float music;  // what the music player plays at
    size_t menuMusicStarts;
  } loads[] = {{"GamePlay2", 0.25f, 0},
               {"MainMenu", 0.8f, 1},
               {"GamePlay3", 0.25f, 0},
               {"GamePlay2", 0.25f, 0},
               {"MainMenu", 0.8f, 1}};
  for (const auto& next : loads) {
    SCOPED_TRACE(next.scene);
    const size_t before = log.Count("pLAYmUSIC ");
    // As the game loads scenes: from a frame.
    GameManager::Instance().Load_Scene(next.scene, 0);
    world.Frames(3);
    ASSERT_EQ(world.engine.currentSceneName(), next.scene);
    size_t managers = 0;
    for (const auto& o : world.engine.objects())
      managers += o->GetComponent<SoundsManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1u);
    EXPECT_EQ(SoundsManager::Instance(), first);
    EXPECT_EQ(log.Count("pLAYmUSIC ") - before, next.menuMusicStarts);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume"), 0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume"), 0.8f);
    EXPECT_FLOAT_EQ(EffectVolume(), 0.6f);
    EXPECT_FLOAT_EQ(MusicVolume(), next.music);
    EXPECT_FALSE(Voices(*first->musicSource).empty()) << "music plays";
  }
  EXPECT_FALSE(log.HasErrors());
}

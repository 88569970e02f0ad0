/*
 * Checks the sound manager against a silent audio device that reports which clips each source is
 * playing. The first tests cover volumes, track choice, overlapping effects and pausing with a
 * manager that has already started. The parameterised suite then starts a level controller before,
 * with or after the manager and expects the same music, volume and log lines each time. The last
 * test loads several scenes in a row and expects the first manager to survive. Volumes are checked
 * both on the audio source and in the saved preferences, since the two must agree.
 */
#include "ui/sounds_manager.h"

#include <gtest/gtest.h>

#include "gameplay/gameplay_controller.h"
#include "global/pref_keys.h"
#include "platform/core/log.h"
#include "support/game_world.h"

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

TEST_F(Sounds, WithoutConsentStartUpAppliesAndSavesTheDefaultVolumes) {
  // Both saved values differ from 1.0, so the checks below can tell start-up that overwrites them
  // from start-up that reads them.
  Prefs::SetFloat("SoundVolume", 0.3f);
  Prefs::SetFloat("MusicVolume", 0.4f);
  Start();
  EXPECT_EQ(EffectVolume(), 1.0f);
  EXPECT_EQ(MusicVolume(), 1.0f);
  EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 1.0f);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 1.0f);
  // The odd capitals and the trailing space are part of the logged text and must match exactly.
  EXPECT_TRUE(log.Contains("pLAYmUSIC "));
  EXPECT_EQ(Voices(*SoundsManager::Instance()->musicSource),
            (std::vector<std::string>{"menu_music"}));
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

TEST_P(LevelStart, LowersAndSavesTheMusicAndStartsAGameTrackWithTheWhistle) {
  engine::Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  // Only creates the controller; its start-up waits for a frame, which lets the cases below choose
  // the order.
  auto controller = [&] {
    world.engine.CreateObject("GameplayController").AddComponent<GameplayController>();
  };
  switch (GetParam()) {
    case StartOrder::ManagerEarlier:
      // Start() runs a frame, so this manager is fully started before the controller exists.
      Start();
      controller();
      break;
    case StartOrder::ManagerFirst:
      // No frame runs between the two creations here or in the next case, so both start in the
      // frame after the switch.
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
  // The manager's own start-up applies 1.0 without consent, so 0.25 shows that the level's setting
  // had the last word.
  EXPECT_EQ(MusicVolume(), 0.25f);
  EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
  EXPECT_EQ(EffectVolume(), 1.0f);
  const auto music = Voices(*sounds.musicSource);
  ASSERT_EQ(music.size(), 1u);
  // rfind with position 0 tests for a prefix, so whichever game track was chosen passes.
  EXPECT_EQ(music[0].rfind("game_music_", 0), 0u);
  EXPECT_EQ(Voices(*sounds.soundSource), (std::vector<std::string>{"whistle"}));
  EXPECT_EQ(log.Count("pLAYmUSIC "), 1u) << "the manager's start-up runs once";
  // Two underscores meet because mode 1 has an empty label.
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

// Every gameplay scene holds a sound manager, so that a run may start in any of them; loading
// one while a manager runs keeps that one, its players and its music.
TEST_F(Sounds, TheManagerOfTheFirstSceneGoesOnThroughEveryLaterLoad) {
  Prefs::SetInt(PrefKeys::kLastSelectedMode, 1);
  world.engine.LoadScene("GamePlay2");
  world.Frames(2);
  SoundsManager* first = SoundsManager::Instance();
  ASSERT_NE(first, nullptr);
  // Loads the same scene again first, then a different one.
  for (const char* next : {"GamePlay2", "GamePlay3"}) {
    world.engine.LoadScene(next);
    world.Frames(2);
    // The count and the pointer check below are both needed: a new manager that replaced the old
    // one would still give a count of one.
    size_t managers = 0;
    for (const auto& o : world.engine.objects())
      managers += o->GetComponent<SoundsManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1u) << next;
    EXPECT_EQ(SoundsManager::Instance(), first) << next;
  }
  EXPECT_FALSE(Voices(*first->musicSource).empty()) << "a game track plays";
  EXPECT_FALSE(log.HasErrors());
}

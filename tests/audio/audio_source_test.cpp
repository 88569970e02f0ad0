/*
 * Checks how an AudioSource drives an audio device, using a silent device whose clock moves only
 * when a test calls Tick. The source turns Play, PlayOneShot, Pause, Stop and its settings into
 * calls on the device, and the tests read the outcome back in two ways: the event log shows what
 * was asked and in which order, the voices show what sounds now, where it is and how loud. The
 * last two tests build their own engine, to cover a device that is missing, arrives late or is
 * withdrawn.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"

namespace engine {
namespace {

using Kind = SilentAudioDevice::Kind;

// A clip of `seconds` of quiet noise; its content does not matter to the players.
std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
  // At 1000 samples a second a clip of 0.5 seconds has 500 samples, so lengths in the tests come
  // out exact.
  return std::make_shared<const AudioClip>(
      name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 1));
}

// One speaker with the two-second music clip set and a device already provided, so a test can call
// Play at once. The ding (0.5 s) and the knock (1 s) are shorter, so that clips started together
// end at different ticks.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    engine.Provide<AudioDevice>(device);
    source.SetClip(music);
  }

  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& e : device.events()) kinds.push_back(e.kind);
    return kinds;
  }
  // Clip names in the device's order: the main clip comes first even when a one-shot started
  // before it, then the one-shots as they were started.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const auto& v : device.voices(source.sourceId())) names.push_back(v.clip);
    return names;
  }

  // Declared before the engine so it outlives every player.
  SilentAudioDevice device;
  Engine engine;
  // Both references point into the engine, so they have to be declared after it.
  GameObject& object = engine.CreateObject("Speaker");
  AudioSource& source = object.AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> music = Clip("music", 2.0);
  std::shared_ptr<const AudioClip> ding = Clip("ding", 0.5);
  std::shared_ptr<const AudioClip> knock = Clip("knock", 1.0);
};

TEST_F(AudioSourceTest, PlayLastsTheClipsLengthOnTheDevicesClock) {
  source.SetVolume(0.6f);
  device.Tick(1.0f);
  source.Play();
  ASSERT_EQ(device.events().size(), 1u);
  const auto& play = device.events()[0];
  EXPECT_EQ(play.kind, Kind::Play);
  EXPECT_EQ(play.clip, "music");
  EXPECT_EQ(play.source, source.sourceId());
  EXPECT_DOUBLE_EQ(play.time, 1.0);
  EXPECT_FLOAT_EQ(play.volume, 0.6f);

  // The clip started at 1.0 and lasts 2 seconds: 1.9 leaves a tenth to go, and 0.2 more passes the
  // end.
  device.Tick(1.9f);
  EXPECT_TRUE(source.isPlaying());
  device.Tick(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipNeverEnds) {
  source.SetLoop(true);
  source.Play();
  // 101 ticks of 0.25 make 25.25 seconds; 12 rounds of 2 seconds take 24, which leaves position
  // 1.25. A quarter is exact in binary, so the sum gathers no rounding error.
  for (int i = 0; i < 101; ++i) device.Tick(0.25f);
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(Sounding(), std::vector<std::string>{"music"});
  EXPECT_DOUBLE_EQ(device.voices(source.sourceId())[0].position, 1.25);  // 12 loops on
}

TEST_F(AudioSourceTest, PlayReplacesTheMainClipButLeavesOneShots) {
  source.Play();
  source.PlayOneShot(ding);
  source.SetClip(knock);
  source.Play();
  // The music is gone and the knock starts from 0, while the ding, begun before the second Play,
  // sounds on.
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"knock", "ding"}));
  EXPECT_DOUBLE_EQ(device.voices(source.sourceId())[0].position, 0.0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnItsOwn) {
  source.PlayOneShot(ding, 0.5f);
  device.Tick(0.3f);
  source.PlayOneShot(ding);
  source.PlayOneShot(knock);
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"ding", "ding", "knock"}));
  EXPECT_FLOAT_EQ(device.events()[0].volume, 0.5f);

  device.Tick(0.3f);  // the first ding is over
  EXPECT_EQ(Sounding(), (std::vector<std::string>{"ding", "knock"}));
  // The second ding started at 0.3 and is now 0.6 seconds in, past its half second; the knock, of
  // the same age, has 0.4 left, which the last tick of 0.5 uses up.
  device.Tick(0.3f);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"knock"});
  device.Tick(0.5f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopSilencesTheMainClipAndEveryOneShot) {
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(ding);
  source.PlayOneShot(knock);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Sounding().empty());
  // One Stop event covers the whole source, not one for each of its three voices.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::OneShot, Kind::Stop}));
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseCarriesOn) {
  source.Play();
  source.PlayOneShot(ding);
  device.Tick(0.25f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // Ten seconds would outlast both clips if their positions still moved.
  device.Tick(10.0f);  // nothing runs out while paused
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  const auto voices = device.voices(source.sourceId());
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_NEAR(voices[0].position, 0.25, 1e-6);
  EXPECT_NEAR(voices[1].position, 0.25, 1e-6);
  // The ding goes from 0.25 to 0.55 and ends; the music has most of its 2 seconds left.
  device.Tick(0.3f);
  EXPECT_EQ(Sounding(), std::vector<std::string>{"music"});
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::OneShot, Kind::Pause, Kind::Resume}));
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnceToEverythingPlaying) {
  source.Play();
  source.PlayOneShot(ding, 0.5f);
  source.SetVolume(0.4f);
  auto voices = device.voices(source.sourceId());
  EXPECT_FLOAT_EQ(voices[0].gain, 0.4f);
  // A one-shot keeps the scale it was started with, and the source's volume multiplies it: 0.4 *
  // 0.5 = 0.2.
  EXPECT_FLOAT_EQ(voices[1].gain, 0.2f);
  EXPECT_EQ(device.events().back().kind, Kind::Volume);
  EXPECT_FLOAT_EQ(device.events().back().volume, 0.4f);

  source.SetMute(true);
  for (const auto& v : device.voices(source.sourceId())) EXPECT_FLOAT_EQ(v.gain, 0.0f);
  source.SetMute(false);
  // Muting leaves the set volume alone, so the gain returns to 0.4 without another SetVolume.
  EXPECT_FLOAT_EQ(device.voices(source.sourceId())[0].gain, 0.4f);
}

TEST_F(AudioSourceTest, VolumeIsKeptAsGivenAndHeldToTheRangeWhenHeard) {
  source.SetVolume(1.7f);
  source.Play();
  // The getter returns the raw 1.7; only the gain of the voice is held between 0 and 1.
  EXPECT_FLOAT_EQ(source.volume(), 1.7f);
  EXPECT_FLOAT_EQ(device.voices(source.sourceId())[0].gain, 1.0f);
  source.SetVolume(-0.5f);
  EXPECT_FLOAT_EQ(device.voices(source.sourceId())[0].gain, 0.0f);
}

TEST_F(AudioSourceTest, MasterVolumeScalesWhatPlaysAndWhatComesLater) {
  source.SetVolume(0.5f);
  source.Play();
  device.SetMasterVolume(0.5f);
  source.PlayOneShot(ding, 0.5f);
  const auto voices = device.voices(source.sourceId());
  EXPECT_FLOAT_EQ(voices[0].gain, 0.25f);
  // Three factors meet here: source 0.5, one-shot scale 0.5 and master 0.5 give 0.125. The
  // one-shot began after the master was set, the music before it, and both follow it.
  EXPECT_FLOAT_EQ(voices[1].gain, 0.125f);
  EXPECT_EQ(device.events()[1].kind, Kind::MasterVolume);
  EXPECT_FLOAT_EQ(device.events()[1].volume, 0.5f);

  device.SetMasterVolume(3.0f);
  // Unlike a source's volume, the master volume is itself held to the range, so 3.0 reads back as
  // 1.0.
  EXPECT_FLOAT_EQ(device.masterVolume(), 1.0f);
  EXPECT_FLOAT_EQ(device.voices(source.sourceId())[0].gain, 0.5f);
}

TEST_F(AudioSourceTest, PlayersAreKeptApart) {
  AudioSource& other = engine.CreateObject("Other").AddComponent<AudioSource>();
  other.SetClip(knock);
  source.Play();
  other.Play();
  other.PlayOneShot(ding);
  ASSERT_NE(source.sourceId(), other.sourceId());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(other.isPlaying());
  EXPECT_EQ(device.voices(other.sourceId()).size(), 2u);
}

TEST_F(AudioSourceTest, InactivePlayerStartsNothingAndDisablingStopsIt) {
  source.SetLoop(true);
  source.Play();
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  source.PlayOneShot(ding);
  EXPECT_TRUE(Sounding().empty());

  // With the object active again, the disabled component alone must be enough to keep Play silent.
  object.SetActive(true);
  source.SetEnabled(false);
  source.Play();
  EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioSourceTest, DestroyedPlayerFallsSilent) {
  source.SetLoop(true);
  source.Play();
  // The id is taken first because the source must not be used once its object is destroyed; the
  // device can still be asked by id.
  const SourceId id = source.sourceId();
  engine.Destroy(object);
  EXPECT_TRUE(device.voices(id).empty());
  EXPECT_FALSE(device.IsPlaying(id));
}

TEST_F(AudioSourceTest, CopyHasTheSettingsButPlaysOnItsOwn) {
  source.SetVolume(0.3f);
  source.SetLoop(true);
  source.Play();
  GameObject& copy = engine.Instantiate(object);
  AudioSource& copied = *copy.GetComponent<AudioSource>();
  // Both players share one clip object, while playing state and source id are their own.
  EXPECT_EQ(copied.clip(), music);
  EXPECT_FLOAT_EQ(copied.volume(), 0.3f);
  EXPECT_TRUE(copied.loop());
  EXPECT_FALSE(copied.isPlaying());
  copied.Play();
  EXPECT_NE(copied.sourceId(), source.sourceId());
  copied.Stop();
  EXPECT_TRUE(source.isPlaying());
}

TEST(AudioSourceWithoutDevice, DoesNothing) {
  Engine engine;
  AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(Clip("music", 1.0));
  source.Play();
  source.PlayOneShot(source.clip());
  source.SetVolume(0.5f);
  source.Pause();
  source.UnPause();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // 0 is the id of a source that has no device.
  EXPECT_EQ(source.sourceId(), 0u);
}

TEST(AudioSourceWithoutDevice, PicksUpADeviceProvidedLater) {
  SilentAudioDevice device;
  Engine engine;
  AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(Clip("music", 1.0));
  source.Play();
  engine.Provide<AudioDevice>(device);
  // The Play made before there was a device is not kept for later; it takes a new call to start
  // the clip.
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  engine.Withdraw<AudioDevice>();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine

/*
 * Runs MixerAudioDevice on a real SDL_mixer and judges it by what the mixer reports: which
 * channels play, how loud, and from which chunk of samples. The fixture opens a device before a
 * test and supplies a tone clip. Tests start sounds for a SourceId, then compare Volumes(), which
 * lists playing channels in channel order, so its size counts the voices and its entries give
 * their levels. The OpenAudioDevice tests skip the fixture and check which kind of device is
 * chosen and what gets logged.
 */
#include "platform/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/open_audio_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"

namespace engine {
namespace {

// SDL's "dummy" driver consumes sound in real time without a sound card, so the mixer device
// runs for real on any machine.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL picks its driver when the audio subsystem starts, so the variable has to be set before
    // this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    std::string failure;
    device = MixerAudioDevice::Open(failure);
    // A fatal failure in SetUp keeps the test body from running, so the tests use device without a
    // null check.
    ASSERT_NE(device, nullptr) << failure;
  }
  // The environment belongs to the whole process and would otherwise carry over into later tests.
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

  // Channels playing for anyone, and the volume the mixer has on each.
  static std::vector<int> Volumes() {
    std::vector<int> volumes;
    for (int ch = 0; ch < MixerAudioDevice::kChannels; ++ch) {
      // A volume of -1 asks for the current value and leaves it as it is.
      if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    }
    return volumes;
  }

  // One second of sound, 22050 samples at 22050 Hz, so a one-shot is still playing when a test
  // counts the channels right after starting it.
  std::shared_ptr<const AudioClip> tone = [] {
    std::vector<float> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.1f * i);
    return AudioClip::FromMono("tone", 22050, samples);
  }();
  std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, MainClipIsReplacedOneShotsOverlap) {
  const SourceId music = device->NewSource();
  device->Play(music, tone, 1, true);
  device->Play(music, tone, 1, true);
  EXPECT_EQ(Volumes().size(), 1u);
  device->PlayOneShot(music, tone, 1, 1);
  device->PlayOneShot(music, tone, 1, 1);
  EXPECT_EQ(Volumes().size(), 3u);
  EXPECT_TRUE(device->IsPlaying(music));
  // Stop ends the source's main clip and both its one-shots, taking three channels to none.
  device->Stop(music);
  EXPECT_FALSE(device->IsPlaying(music));
  EXPECT_TRUE(Volumes().empty());
}

TEST_F(MixerAudioDeviceTest, StopOnlyTouchesItsOwnPlayer) {
  const SourceId a = device->NewSource(), b = device->NewSource();
  device->Play(a, tone, 1, true);
  device->PlayOneShot(b, tone, 1, 1);
  device->Stop(a);
  EXPECT_FALSE(device->IsPlaying(a));
  EXPECT_TRUE(device->IsPlaying(b));
}

TEST_F(MixerAudioDeviceTest, PauseAndResume) {
  const SourceId music = device->NewSource();
  device->Play(music, tone, 1, true);
  device->Pause(music);
  EXPECT_FALSE(device->IsPlaying(music));
  device->Resume(music);
  EXPECT_TRUE(device->IsPlaying(music));
}

TEST_F(MixerAudioDeviceTest, ChannelVolumesFollowPlayerScaleAndMaster) {
  const SourceId source = device->NewSource();
  device->Play(source, tone, 0.5f, true);
  device->PlayOneShot(source, tone, 0.5f, 0.5f);
  // SDL_mixer's full volume is 128: the main clip gets 0.5 * 128 = 64, the one-shot 0.5 * 0.5 *
  // 128 = 32.
  EXPECT_EQ(Volumes(), (std::vector<int>{64, 32}));
  device->SetVolume(source, 1.0f);
  // A new source volume reaches sounds already playing, and the one-shot keeps its own scale of
  // 0.5.
  EXPECT_EQ(Volumes(), (std::vector<int>{128, 64}));
  device->SetMasterVolume(0.25f);
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
  // A volume above 1 counts as 1; unclamped, 7 * 0.25 * 128 would give 224 before SDL's own cap.
  device->SetVolume(source, 7.0f);
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
}

TEST_F(MixerAudioDeviceTest, MoreOneShotsThanChannelsAreDroppedQuietly) {
  const SourceId source = device->NewSource();
  for (int i = 0; i < MixerAudioDevice::kChannels + 5; ++i) device->PlayOneShot(source, tone, 1, 1);
  EXPECT_EQ(Volumes().size(), static_cast<size_t>(MixerAudioDevice::kChannels));
}

// Clips play from one copy of their samples, however many sounds play them: a clip at the
// mixer's rate from its own samples, any other from one conversion to that rate, after which a
// clip that can make its samples again lets its own go.
TEST_F(MixerAudioDeviceTest, EveryVoiceOfAClipPlaysTheSameSamples) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The result is how often the mixer has been opened, so 1 means open exactly once.
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_EQ(channels, 1);
  struct Case {
    int clipRate;
    bool maker;
    bool ownSamples;
    bool keepsSamples;
  };
  // Both clips at the mixer's rate play from their own samples; of the two at half the rate, which
  // need conversion, the one with a maker is expected to drop its samples.
  for (const Case c : {Case{rate, false, true, true}, Case{rate, true, true, true},
                       Case{rate / 2, false, false, true}, Case{rate / 2, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.clipRate << (c.maker ? " made" : " given"));
    // A tenth of a second: a level for its first half, silence after.
    std::vector<float> samples(static_cast<size_t>(c.clipRate) / 10, 0.0f);
    std::fill_n(samples.begin(), samples.size() / 2, 0.25f);
    const auto clip = c.maker
                          ? std::make_shared<const AudioClip>("level", c.clipRate, samples.size(),
                                                              [samples] { return samples; })
                          : AudioClip::FromMono("level", c.clipRate, samples);
    const SourceId a = device->NewSource(), b = device->NewSource();
    device->Play(a, clip, 1, true);
    device->PlayOneShot(b, clip, 1, 1);
    std::vector<Mix_Chunk*> chunks;
    for (int ch = 0; ch < MixerAudioDevice::kChannels; ++ch) {
      if (Mix_Playing(ch)) chunks.push_back(Mix_GetChunk(ch));
    }
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], chunks[1]);
    EXPECT_EQ(clip->made(), c.keepsSamples);
    if (c.ownSamples) {
      EXPECT_EQ(chunks[0]->abuf, reinterpret_cast<const Uint8*>(clip->samples().data()));
    }
    // At the mixer's rate, the step where it was, neither early nor late.
    const int frames = rate / 10;
    // alen counts bytes: at a mixer rate of 44100 this is 4410 frames, or 8820 bytes, also for a
    // clip given as 2205 samples at 22050.
    ASSERT_EQ(chunks[0]->alen, frames * sizeof(int16_t));
    const auto* pcm = reinterpret_cast<const int16_t*>(chunks[0]->abuf);
    // Looking 100 frames to either side of the step leaves room for the smoothing of a conversion,
    // yet a larger shift would fail.
    EXPECT_NEAR(pcm[frames / 2 - 100], 0.25 * 32767, 400);
    EXPECT_NEAR(pcm[frames / 2 + 100], 0, 400);
    // Both channels must be free again, or the next case would count more than two chunks.
    device->Stop(a);
    device->Stop(b);
  }
}

TEST(OpenAudioDevice, HeadlessIsSilentWithoutAWord) {
  Log::Capture capture;
  auto device = OpenAudioDeviceAsync(true).get();
  EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
  EXPECT_TRUE(capture.lines().empty());
}

TEST(OpenAudioDevice, NoSoundCardFallsBackToSilentWithOneInfoLine) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Capture capture;
  // get() waits for the opening to finish, so the bad driver name is still set while it matters.
  auto device = OpenAudioDeviceAsync(false).get();
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, Log::Level::Info);
}

}  // namespace
}  // namespace engine

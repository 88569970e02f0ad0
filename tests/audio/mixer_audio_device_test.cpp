#include "platform/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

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
    std::string failure;
    device = MixerAudioDevice::Open(failure);
    ASSERT_NE(device, nullptr) << failure;
  }
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

  // Channels playing for anyone, and the volume the mixer has on each.
  static std::vector<int> Volumes() {
    std::vector<int> volumes;
    for (int ch = 0; ch < MixerAudioDevice::kChannels; ++ch) {
      if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    }
    return volumes;
  }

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
  EXPECT_EQ(Volumes(), (std::vector<int>{64, 32}));
  device->SetVolume(source, 1.0f);
  EXPECT_EQ(Volumes(), (std::vector<int>{128, 64}));
  device->SetMasterVolume(0.25f);
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
  device->SetVolume(source, 7.0f);
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
}

TEST_F(MixerAudioDeviceTest, MoreOneShotsThanChannelsAreDroppedQuietly) {
  const SourceId source = device->NewSource();
  for (int i = 0; i < MixerAudioDevice::kChannels + 5; ++i) device->PlayOneShot(source, tone, 1, 1);
  EXPECT_EQ(Volumes().size(), static_cast<size_t>(MixerAudioDevice::kChannels));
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
  auto device = OpenAudioDeviceAsync(false).get();
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, Log::Level::Info);
}

}  // namespace
}  // namespace engine

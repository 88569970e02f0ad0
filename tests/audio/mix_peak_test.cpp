#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/mixer_audio_device.h"

namespace engine {
namespace {

using std::chrono::duration;

// One effect of a moment, `at` seconds into it, on the effect player.
struct Cue {
  double at;
  const char* clip;
};

// A moment of play as the card hears it: the game's music on the music player and the cues on
// the effect player, both at the volumes given, rendered in real time through SDL's disk driver,
// which writes what it would send a card to a file. The 16-bit samples it wrote.
std::vector<int16_t> Render(const ClipLibrary& clips, float musicVolume, float effectVolume,
                            const std::vector<Cue>& cues, double seconds) {
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("rimshot_mix_" + std::to_string(::getpid()) + ".raw"))
                               .string();
  // Made before the clock starts, so no cue waits on its synthesis.
  clips.Get("game_music_0")->samples();
  for (const Cue& cue : cues) clips.Get(cue.clip)->samples();
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    std::string failure;
    std::unique_ptr<MixerAudioDevice> device = MixerAudioDevice::Open(failure);
    EXPECT_NE(device, nullptr) << failure;
    if (device) {
      const SourceId music = device->NewSource(), effects = device->NewSource();
      if (musicVolume > 0) device->Play(music, clips.Get("game_music_0"), musicVolume, true);
      const auto start = std::chrono::steady_clock::now();
      for (const Cue& cue : cues) {
        std::this_thread::sleep_until(start + duration<double>(cue.at));
        device->PlayOneShot(effects, clips.Get(cue.clip), effectVolume, 1);
      }
      std::this_thread::sleep_until(start + duration<double>(seconds));
    }
  }
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::copy_n(bytes.data(), samples.size() * sizeof(int16_t),
              reinterpret_cast<char*>(samples.data()));
  return samples;
}

double PeakDbfs(const std::vector<int16_t>& samples) {
  int top = 0;
  for (int16_t s : samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return 20.0 * std::log10(std::max(top, 1) / 32768.0);
}

double ClipPeakDbfs(const AudioClip& clip) {
  return PeakDbfs(clip.samples());
}

class MixPeak : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { clips = new ClipLibrary(); }
  static void TearDownTestSuite() {
    delete clips;
    clips = nullptr;
  }
  static ClipLibrary* clips;
};
ClipLibrary* MixPeak::clips = nullptr;

// The loudest the game gets, at the loudest volumes a player can save: the complete fanfare
// and a whole coin count-up (a ring every 12 ms for 0.85 s) over the music, with a swipe, a
// goal's swish and the whistle on top. Nothing that reaches the card passes −1 dBFS.
TEST_F(MixPeak, TheLoudestMomentsStayUnderMinusOneDbfs) {
  std::vector<Cue> cues = {{0.0, "whistle"}, {0.05, "swipe"}, {0.1, "complete"}, {0.3, "swish"}};
  for (double at = 0.2; at < 1.05; at += 0.012) cues.push_back({at, "coin"});
  std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
  const std::vector<int16_t> mix = Render(*clips, 1, 1, cues, 1.6);
  ASSERT_GT(mix.size(), 44100u) << "the disk driver wrote the moment";
  const double peak = PeakDbfs(mix);
  std::printf("loudest moment: peak %.2f dBFS over %zu samples\n", peak, mix.size());
  EXPECT_LE(peak, -1.0);
  // Held under the ceiling, not made quiet: the burst still comes out near it.
  EXPECT_GE(peak, -3.0);
}

// Under the ceiling the limiter does nothing, so the volumes a player sets still mean what
// they say: one swipe comes out at its own peak, and at half volume 6 dB lower.
TEST_F(MixPeak, AQuietMomentComesOutAsItWasAtTheVolumeSet) {
  const double own = ClipPeakDbfs(*clips->Get("swipe"));
  for (float volume : {1.0f, 0.5f}) {
    SCOPED_TRACE(volume);
    const std::vector<int16_t> mix = Render(*clips, 0, volume, {{0.05, "swipe"}}, 0.6);
    EXPECT_NEAR(PeakDbfs(mix), own + 20.0 * std::log10(volume), 0.3);
  }
}

}  // namespace
}  // namespace engine

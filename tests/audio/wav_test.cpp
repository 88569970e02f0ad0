/*
 * Checks WAV output from two sides: SDL decodes the bytes of EncodeWav for comparison with the
 * clip, and the file from WriteWav must hold those same bytes. A path that cannot be written has
 * to yield false and a logged error.
 */
#include "platform/audio/wav.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

// Three stereo frames that include both 16-bit extremes and values around zero, where a wrong
// sample width or sign would show.
AudioClip Ramp() {
  return AudioClip("ramp", 22050, 2, {0, 1, -1, 32767, -32768, 1234});
}

// SDL's own WAV reader is the judge of whether our files are well formed.
TEST(Wav, SdlReadsBackTheFormatAndEverySample) {
  const AudioClip clip = Ramp();
  std::vector<uint8_t> bytes = EncodeWav(clip);
  SDL_AudioSpec got{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 lets SDL close the stream itself; the decoded buffer is ours to free with
  // SDL_FreeWAV.
  ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                           &got, &buffer, &length),
            nullptr)
      << SDL_GetError();
  EXPECT_EQ(got.freq, 22050);
  EXPECT_EQ(got.channels, 2);
  EXPECT_EQ(got.format, AUDIO_S16LSB);
  ASSERT_EQ(length, clip.samples().size() * 2);
  const auto* samples = reinterpret_cast<const int16_t*>(buffer);
  EXPECT_EQ(std::vector<int16_t>(samples, samples + clip.samples().size()), clip.samples());
  SDL_FreeWAV(buffer);
}

TEST(Wav, WritesTheSameBytesToAFile) {
  const AudioClip clip = Ramp();
  // The process id keeps test runs at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("rimshot_wav_test_" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(WriteWav(clip, path));
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> written((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
  EXPECT_EQ(written, EncodeWav(clip));
  std::filesystem::remove(path);
}

TEST(Wav, UnwritablePathIsAnErrorLineNotACrash) {
  Log::Capture capture;
  EXPECT_FALSE(WriteWav(Ramp(), "/nonexistent-dir/clip.wav"));
  EXPECT_TRUE(capture.HasErrors());
}

}  // namespace
}  // namespace engine

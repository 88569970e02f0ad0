#include "platform/audio/silent_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Thirty hours of game time with a one-shot every second, as a headless soak plays them: the
// device keeps the latest events and counts the rest, however long the run.
TEST(SilentAudioDevice, ALongRunKeepsTheLatestEventsOnly) {
  SilentAudioDevice device;
  const auto clip =
      std::make_shared<const AudioClip>("bounce", 1000, 1, std::vector<int16_t>(100, 1));
  const SourceId source = device.NewSource();
  const int seconds = 30 * 60 * 60;
  for (int i = 1; i <= seconds; ++i) {
    device.Tick(1.0f);
    device.PlayOneShot(source, clip, 1.0f, 1.0f);
  }
  const auto& events = device.events();
  EXPECT_EQ(events.size(), SilentAudioDevice::kEventsKept);
  EXPECT_EQ(events.total(), static_cast<uint64_t>(seconds));
  EXPECT_DOUBLE_EQ(events.back().time, seconds);
  EXPECT_DOUBLE_EQ(events[0].time, seconds - SilentAudioDevice::kEventsKept + 1.0);
  EXPECT_EQ(events.back().clip, "bounce");
  EXPECT_EQ(device.voices(source).size(), 1u) << "every bounce is over by the next";
}

}  // namespace
}  // namespace engine

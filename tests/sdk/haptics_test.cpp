/*
 * Checks that Haptics records each pulse with the fallback preset set at that moment, and that its
 * record stays bounded on a long run.
 */
#include "platform/sdk/haptics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Haptics, RecordsEachPulseWithThePresetInForceThen) {
  Haptics haptics;
  haptics.PlayConstant(1.0f, 1.0f, 0.2f);
  haptics.SetFallbackPreset(Haptics::Preset::LightImpact);
  haptics.PlayConstant(1.0f, 1.0f, 0.8f);
  haptics.PlayConstant(0.5f, 0.25f, 0.01f);

  ASSERT_EQ(haptics.pulses().size(), 3u);
  const auto& first = haptics.pulses()[0];
  // Setting a preset later does not rewrite pulses already recorded.
  EXPECT_EQ(first.fallback, Haptics::Preset::None);
  EXPECT_FLOAT_EQ(first.duration, 0.2f);
  const auto& last = haptics.pulses()[2];
  EXPECT_FLOAT_EQ(last.amplitude, 0.5f);
  EXPECT_FLOAT_EQ(last.frequency, 0.25f);
  EXPECT_FLOAT_EQ(last.duration, 0.01f);
  EXPECT_EQ(last.fallback, Haptics::Preset::LightImpact);

  haptics.Clear();
  EXPECT_TRUE(haptics.pulses().empty());
  // Clear empties the record but leaves the preset in force.
  EXPECT_EQ(haptics.fallbackPreset(), Haptics::Preset::LightImpact);
}

// A long run buzzes at every goal; only the latest pulses stay, and the count goes on.
TEST(Haptics, ALongRunKeepsTheLatestPulsesOnly) {
  Haptics haptics;
  const size_t pulses = 100 * Haptics::kPulsesKept;
  for (size_t i = 1; i <= pulses; ++i) {
    haptics.PlayConstant(1.0f, 1.0f, static_cast<float>(i) / 1000.0f);
  }
  EXPECT_EQ(haptics.pulses().size(), Haptics::kPulsesKept);
  EXPECT_EQ(haptics.pulses().total(), pulses);
  EXPECT_FLOAT_EQ(haptics.pulses().back().duration, static_cast<float>(pulses) / 1000.0f);
  // Durations number the pulses from 1, so the oldest one kept can be told. If 10 were kept of
  // 1000, it would be number 991, lasting 0.991.
  EXPECT_FLOAT_EQ(haptics.pulses()[0].duration,
                  static_cast<float>(pulses - Haptics::kPulsesKept + 1) / 1000.0f);
}

}  // namespace
}  // namespace engine

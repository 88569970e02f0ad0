#include "settings/graphics_quality_choice.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "support/game_world.h"

using engine::Prefs;

// A run starts with the level the player chose in an earlier one; only without a choice does
// the device's memory decide. A stored value that is no level is named in an error line and
// the memory decides.
TEST(GraphicsQualityChoice, ARunStartsWithTheSavedChoiceOverTheMemorysSuggestion) {
  const struct {
    std::optional<int> saved;
    int memoryMb;
    int level;
    bool error;
  } cases[] = {
      {std::nullopt, 8192, 2, false},
      {std::nullopt, 2048, 1, false},
      {0, 8192, 0, false},
      {1, 512, 1, false},
      {2, 512, 2, false},
      {7, 8192, 2, true},
      {-1, 2048, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "none saved");
    engine::Log::Capture log;
    GameWorld world;
    if (c.saved) Prefs::SetInt("GraphicsQuality", *c.saved);
    world.device.OverrideMemoryMb(c.memoryMb);
    world.Spawn(R"({"objects": [{"name": "Ads", "components": {"AdmobAdsManager": {}}}]})");
    EXPECT_EQ(world.quality.level(), c.level);
    EXPECT_EQ(log.Contains("GraphicsQuality " + std::to_string(c.saved.value_or(0)) +
                           " is no quality level (0 to 2); the device's level is used"),
              c.error);
  }
}

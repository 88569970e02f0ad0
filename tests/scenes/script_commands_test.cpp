/*
 * Loads small scripts into a GameWorld to pin down the clock command. A bad amount is refused when
 * the script is loaded, before a frame runs, while a good one shifts the device clock once its
 * time comes.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/game_world.h"

namespace {

// `clock +SECONDS` moves the wall clock on, by any amount the date-time range can hold.
TEST(ScriptCommands, ClockMovesOnlyForwardAndOnlyWithinTheDateTimeRange) {
  // The two large amounts sit on either side of the limit: 315537897600 is taken and one second
  // more is refused.
  const struct {
    const char* move;
    const char* error;  // nullptr: taken
  } cases[] = {
      {"+0", nullptr},
      {"+86400", nullptr},
      {"+0.5", nullptr},
      {"+315537897600", nullptr},
      {"+-5", "expected +SECONDS, 0 or more"},
      {"+-0", "expected +SECONDS, 0 or more"},
      {"-5", "expected +SECONDS, 0 or more"},
      {"5", "expected +SECONDS, 0 or more"},
      {"+", "expected +SECONDS, 0 or more"},
      {"++5", "expected +SECONDS, 0 or more"},
      {"+nan", "expected +SECONDS, 0 or more"},
      {"+inf", "expected +SECONDS, 0 or more"},
      {"+315537897601", "moves the clock beyond 12/31/9999 23:59:59"},
      {"+1e300", "moves the clock beyond 12/31/9999 23:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    GameWorld world;
    const std::string line = std::string("at 0 clock ") + c.move;
    const engine::Status loaded = world.script.Load(line + "\n", "s");
    if (!c.error) {
      EXPECT_TRUE(loaded) << loaded.error();
      continue;
    }
    ASSERT_FALSE(loaded);
    // The message starts with the script's name and line number, here "s:1: ", and ends with the
    // usage and the refused line in quotes.
    EXPECT_EQ(loaded.error(),
              std::string("s:1: ") + c.error + " (usage: clock +SECONDS) in \"" + line + "\"");
  }
}

// One day and half a second add up to 86400.5. Further moves, each acceptable by itself at load,
// leave the clock standing at its maximum when together they pass it.
TEST(ScriptCommands, ClockMovesAddUpAndStopAtTheEndOfTheRange) {
  GameWorld world;
  ASSERT_TRUE(world.script.Load("at 0 clock +86400\nat 0 clock +0.5\n", "s"));
  world.Frames(2);
  EXPECT_DOUBLE_EQ(world.device.clock().offsetSeconds(), 86'400.5);
  // Three moves of the whole range would overflow a count of ticks.
  ASSERT_TRUE(world.script.Load(
      "at 0.1 clock +315537897600\nat 0.1 clock +315537897600\nat 0.1 clock +315537897600\n", "s"));
  world.Frames(10);
  EXPECT_EQ(world.device.clock().UtcNow(), engine::DateTime::MaxValue());
  EXPECT_EQ(world.device.clock().Now(), engine::DateTime::MaxValue());
}

}  // namespace

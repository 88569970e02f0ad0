/*
 * Checks the mode label and the exact text of each event line, using a log capture that can also
 * be told to fail. Each operation first runs normally and must write one line; those that catch
 * errors then run again under four kinds of failure. No exception may escape them, and what they
 * write must be their error prefix with the reason, or nothing if the log refuses every write.
 */
#include "global/constants.h"

#include <gtest/gtest.h>

#include <functional>

#include "global/log_events.h"
#include "platform/core/log.h"

using engine::Log;

// The cases sit on both sides of each edge: 0 and 1, then 8 and 9.
TEST(ModeLabel, IsEmptyForOneToEightAndWorldOtherwise) {
  const std::pair<int, const char*> cases[] = {{-1, "World"}, {0, "World"}, {1, ""},       {4, ""},
                                               {8, ""},       {9, "World"}, {100, "World"}};
  for (auto [index, label] : cases) EXPECT_EQ(Constants::GetCurGameModeName(index), label) << index;
}

TEST(EventLines, EachOperationWritesItsOneLineOrItsErrorPrefix) {
  // Spaces in the mode or event name become underscores in most lines ("World Cup" gives
  // World_Cup), but NotificationsOpen, Logs and Permanent_Logs keep them.
  const struct {
    std::function<void()> write;
    const char* line;
    // Some prefixes end in a space and some do not, and the comparison is exact: the same failure
    // gives "Error in Analytics:disk on fire" for a level start and "Error in Analytics: disk on
    // fire" for a level completion.
    const char* errorPrefix;  // null: the operation does not catch
  } cases[] = {
      {[] { Constants::FBAnalytic_EventLevel_Started("", 3); }, "Level_started_Mode__Lvl_3",
       "Error in Analytics:"},
      {[] { Constants::FBAnalytic_EventLevel_Started("World Cup", 0); },
       "Level_started_Mode_World_Cup_Lvl_0", "Error in Analytics:"},
      {[] { Constants::FBAnalytic_EventLevel_pause("World", 12); }, "Level_pause_Mode_World_Lvl_12",
       "Error in Analytics:"},
      {[] { Constants::FBAnalytic_EventLevel_Complete("", 49); }, "Lvl_complete_Mode__Level_49",
       "Error in Analytics: "},
      {[] { Constants::FBAnalytic_EventLevel_Fail("a b", 7); }, "Lvl_Fail_Mode_a_b_Level_7",
       "Error in Analytics: "},
      {[] { Constants::FBAnalytic_EventDesign("_4 Next pressed"); }, "_4_Next_pressed",
       "Error in Analytics: "},
      {[] { Constants::NotificationsOpen("a b"); }, "AnalyticsNotification: a b",
       "Analytics_Design: Error in Analytics: "},
      {[] { Constants::Logs("Save CheckPoint"); }, "Save CheckPoint", nullptr},
      {[] { Constants::Permanent_Logs("Loading Scene"); }, "Loading Scene", nullptr},
      {[] { LogEvents::Instance().Event("Menu", "Play", "1"); }, "Menu=====Play======1", nullptr},
      {[] { LogEvents::Instance().EventFailed("G", "L", ""); }, "G=====L======", nullptr},
  };
  // How the log fails under an operation with an error prefix: the first write only, so the
  // fallback line gets through, or every write, fallback included.
  const struct {
    // True throws something not derived from std::exception, which carries no message, so the
    // fallback has to say "unknown error".
    bool nonStd;
    int times;
    const char* fallback;  // null: nothing can be written
  } failures[] = {{false, 1, "disk on fire"},
                  {true, 1, "unknown error"},
                  {false, Log::Capture::kEveryWrite, nullptr},
                  {true, Log::Capture::kEveryWrite, nullptr}};
  for (const auto& c : cases) {
    Log::Capture capture;
    c.write();
    // Stops here if nothing was written, since the lines below index the first entry.
    ASSERT_EQ(capture.lines().size(), 1u) << c.line;
    EXPECT_EQ(capture.lines()[0].level, Log::Level::Info);
    EXPECT_EQ(capture.lines()[0].text, c.line);

    if (!c.errorPrefix) continue;
    for (const auto& f : failures) {
      SCOPED_TRACE(testing::Message() << c.line << ", failing writes: " << f.times);
      // Drops the lines of the previous run so that the counts below concern this failure only.
      capture.Clear();
      if (f.nonStd)
        capture.FailInfoWritesWithNonStdThrow(f.times);
      else
        capture.FailInfoWrites("disk on fire", f.times);
      EXPECT_NO_THROW(c.write());
      capture.FailInfoWrites("");
      if (!f.fallback) {
        EXPECT_TRUE(capture.lines().empty());
        continue;
      }
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_EQ(capture.lines()[0].level, Log::Level::Info) << "an event line like any other";
      EXPECT_EQ(capture.lines()[0].text, std::string(c.errorPrefix) + f.fallback);
    }
  }
}

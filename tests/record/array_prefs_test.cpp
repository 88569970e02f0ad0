/*
 * Checks the layer that keeps arrays, bools and date-times as plain preference values. Arrays and
 * date-times are written as text and bools as the integers 1 and 0, so the tests look at the raw
 * stored value as well as the value read back. Array reads turn bad data into an empty array and a
 * log line, whereas date-time reads hand the error to the caller. Writes report by their return
 * value whether the store took them.
 */
#include "global/array_prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "global/date_time_prefs.h"
#include "platform/core/log.h"
#include "store/must_open.h"
#include "store/temp_dir.h"
#include "support/game_world.h"
#include "support/held_by_another_program.h"

using engine::Log;
using engine::Prefs;

namespace {

TEST(ArrayPrefs, ArraysAreStoredAsTheirTextAndReadBack) {
  TestStore store;
  Log::Capture log;
  EXPECT_TRUE(ArrayPrefs::SetBoolArray("Guns", {true, false, true}));
  EXPECT_TRUE(ArrayPrefs::SetIntArray("Stars", {1, -1}));
  EXPECT_EQ(Prefs::GetString("Guns"), "AgMAAAAF");
  EXPECT_EQ(Prefs::GetString("Stars"), "AQEAAAD/////");
  EXPECT_EQ(ArrayPrefs::GetBoolArray("Guns"), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(ArrayPrefs::GetIntArray("Stars"), (std::vector<int32_t>{1, -1}));
  EXPECT_TRUE(ArrayPrefs::SetBool("on", true));
  EXPECT_TRUE(ArrayPrefs::SetBool("off", false));
  // The default -5 is neither 0 nor 1, so a key that was not written cannot pass for a stored
  // false.
  EXPECT_EQ(Prefs::GetInt("on", -5), 1);
  EXPECT_EQ(Prefs::GetInt("off", -5), 0);
  // Absent keys are empty arrays, quietly.
  EXPECT_TRUE(ArrayPrefs::GetBoolArray("none").empty());
  EXPECT_TRUE(ArrayPrefs::GetIntArray("none").empty());
  EXPECT_TRUE(log.lines().empty());
}

// Each bad value: one error line, an empty array, and the stored value left for the next write.
TEST(ArrayPrefs, BadDataIsOneErrorLineAndAnEmptyArray) {
  // asBool picks the getter and store puts the bad value in place. The first and third rows hold
  // sound blocks of the other kind, which get a different message from damaged ones.
  const struct {
    const char* key;
    bool asBool;
    std::function<void()> store;
    const char* line;
  } kCases[] = {
      {"levelsStars_Mode1", false, [] { Prefs::SetString("levelsStars_Mode1", "AgAAAAA="); },
       "levelsStars_Mode1 is not a Int32 array"},
      {"levelsStars_Mode1", false, [] { Prefs::SetString("levelsStars_Mode1", "AgMAAAAF"); },
       "Corrupt preference file for levelsStars_Mode1"},
      {"GunsUnlocked", true, [] { Prefs::SetString("GunsUnlocked", "AQEAAAD/////"); },
       "GunsUnlocked is not a boolean array"},
      {"GunsUnlocked", true, [] { Prefs::SetString("GunsUnlocked", "AgAAAA=="); },
       "Corrupt preference file for GunsUnlocked"},
      {"GunsUnlocked", true, [] { Prefs::SetString("GunsUnlocked", "%%%%"); },
       "Corrupt preference file for GunsUnlocked"},
      // A key holding a number has no text at all.
      {"GunsUnlocked", true, [] { Prefs::SetInt("GunsUnlocked", 7); },
       "Corrupt preference file for GunsUnlocked"},
      {"levelsStars_Mode1", false, [] { Prefs::SetFloat("levelsStars_Mode1", 1.5f); },
       "Corrupt preference file for levelsStars_Mode1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    TestStore store;
    c.store();
    // Taken after the bad value is stored and before the read, to show that reading neither
    // repairs nor removes it.
    const auto before = store.store->Entries();
    Log::Capture log;
    const size_t size =
        c.asBool ? ArrayPrefs::GetBoolArray(c.key).size() : ArrayPrefs::GetIntArray(c.key).size();
    EXPECT_EQ(size, 0u);
    // Must stop the test on a mismatch, because the next lines index the first log line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
    EXPECT_EQ(log.lines()[0].text, c.line);
    EXPECT_EQ(store.store->Entries().size(), before.size());
    EXPECT_EQ(store.store->Entries()[0].value, before[0].value);
  }
}

// A store whose file cannot be made keeps values in memory and says every write failed.
TEST(ArrayPrefs, WritesTheStoreRefusesReturnFalse) {
  // Declared first so that it is destroyed last: the hold on the file, the binding and the store
  // are gone before the directory is.
  TempDir dir;
  auto mine = MustOpen(dir.path() / "prefs.sqlite3");
  Prefs::Binding binding(*mine);
  Log::Capture log;
  // While another program holds the file for writing, every write of ours is refused.
  HeldByAnotherProgram held(dir.path() / "prefs.sqlite3");
  EXPECT_FALSE(ArrayPrefs::SetBool("on", true));
  EXPECT_FALSE(ArrayPrefs::SetBoolArray("Guns", {true}));
  EXPECT_FALSE(ArrayPrefs::SetIntArray("Stars", {1}));
  EXPECT_FALSE(DateTimePrefs::Set("When", engine::DateTime()));
}

TEST(DateTimePrefs, OneTextFormReadsBackUnchangedFromTheSmallestDateTimeOn) {
  TestStore store;
  // The smallest value, an ordinary one and the last whole second of year 9999. All are whole
  // seconds, as the text form carries nothing finer.
  const engine::DateTime kTimes[] = {engine::DateTime::MinValue(),
                                     *engine::DateTime::FromCivil(2026, 3, 7, 14, 5, 9),
                                     *engine::DateTime::FromCivil(9999, 12, 31, 23, 59, 59)};
  for (engine::DateTime t : kTimes) {
    ASSERT_TRUE(DateTimePrefs::Set("NextDailyRewardTime", t));
    const std::string text = Prefs::GetString("NextDailyRewardTime");
    engine::Result<engine::DateTime> read = DateTimePrefs::Get("NextDailyRewardTime");
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, t);
    // Writing the value just read must give the same text, so repeated load and save cycles cannot
    // make a stored time drift.
    ASSERT_TRUE(DateTimePrefs::Set("NextDailyRewardTime", *read));
    EXPECT_EQ(Prefs::GetString("NextDailyRewardTime"), text);
  }
  EXPECT_EQ(engine::DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
  // Fractions of a second (0.75 s here) are not kept.
  ASSERT_TRUE(DateTimePrefs::Set("t", kTimes[1] + engine::TimeSpan(7'500'000)));
  // The fraction is cut off, not rounded: 14:05:09.75 reads back as 14:05:09, where rounding would
  // give 14:05:10.
  EXPECT_EQ(*DateTimePrefs::Get("t"), kTimes[1]);
}

TEST(DateTimePrefs, TextThatIsNoDateTimeIsAnErrorNamingKeyAndText) {
  TestStore store;
  // Well-formed text for a day that does not exist, so matching the digit pattern is not enough to
  // be accepted.
  Prefs::SetString("bad", "02/30/2026 10:00:00");
  engine::Result<engine::DateTime> bad = DateTimePrefs::Get("bad");
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("bad"), std::string::npos);
  // The text is expected in quotes, which keeps it apart from the key in the message.
  EXPECT_NE(bad.error().find("\"02/30/2026 10:00:00\""), std::string::npos);
  // An absent key is an error here, unlike the array getters, which return an empty array for it
  // without a log line.
  EXPECT_FALSE(DateTimePrefs::Get("absent"));
}

}  // namespace

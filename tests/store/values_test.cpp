/*
 * Checks that a preference store backed by an SQLite file gives back typed values as they were
 * set, and how it treats absent keys, mismatched types, deletes and rows it cannot use. The tests
 * share a fixture that owns a temporary folder and opens stores on one path inside it, so a second
 * opening shows what reached the file, not what memory holds. RawSql goes to the same file past
 * the store, to inspect rows or to plant rows and triggers. Where log lines are counted, the
 * capture is set up before the call that logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "raw_sql.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The key of the i-th value of a kind ("f0", "s3"), appended to rather than written as
// Key('f', i): at -O3 GCC 12 takes the insert behind that operator+ for an
// overlapping copy and warns (-Wrestrict), wrongly.
std::string Key(char kind, size_t i) {
  // The letter keeps kinds apart in one table: a key holds a single value, so a float and a string
  // both numbered 0 need "f0" and "s0".
  std::string key(1, kind);
  key += std::to_string(i);
  return key;
}

// GoogleTest builds a new fixture for each test, so no test sees another's file.
class StoreValues : public ::testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> OpenStore() { return MustOpen(file_); }

  // Must stay declared before file_, whose initialiser calls dir_.path(); members are initialised
  // in order of declaration.
  TempDir dir_;
  // A folder that does not exist yet: opening makes it.
  std::filesystem::path file_ = dir_.path() / "data" / "rimshot" / "prefs.sqlite3";
};

TEST_F(StoreValues, AbsentKeysReadAsZeroOrTheSuppliedDefault) {
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetInt("missing", -7), -7);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing", "none"), "none");
  EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(StoreValues, ReadingUnderAnotherTypeGivesTheDefault) {
  auto store = OpenStore();
  ASSERT_TRUE(store->SetInt("i", 5));
  ASSERT_TRUE(store->SetFloat("f", 1.5f));
  ASSERT_TRUE(store->SetString("s", "12"));

  // No conversion takes place: the int 5 does not read as 5.0f, nor, below, the string "12" as 12.
  // HasKey ignores the type, so it stays true for a key whose typed read gave the default.
  EXPECT_EQ(store->GetFloat("i"), 0.0f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f"), 0);
  EXPECT_EQ(store->GetString("f"), "");
  EXPECT_EQ(store->GetInt("s", 3), 3);
  EXPECT_EQ(store->GetFloat("s", 4.0f), 4.0f);
  EXPECT_TRUE(store->HasKey("s"));

  // A key holds one value: writing another type replaces it.
  ASSERT_TRUE(store->SetString("i", "now text"));
  // The default of -1 could not be mistaken for the old 5, so this shows that the int is gone.
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("i"), "now text");
}

TEST_F(StoreValues, KeysAreCaseSensitive) {
  auto store = OpenStore();
  ASSERT_TRUE(store->SetFloat("SoundVolume", 0.25f));
  ASSERT_TRUE(store->SetFloat("soundVolume", 0.75f));
  EXPECT_FALSE(store->HasKey("SOUNDVOLUME"));
  // The right side runs first, so the second store opens and loads while the first is still open;
  // only then is the first destroyed.
  store = OpenStore();
  EXPECT_EQ(store->GetFloat("SoundVolume"), 0.25f);
  EXPECT_EQ(store->GetFloat("soundVolume"), 0.75f);
  EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(StoreValues, ReopeningFindsEveryValueExactly) {
  // Infinities and NaN are refused (SettingAFloatThatIsNoFiniteNumberIsRefused).
  const float kFloats[] = {0.1f, -0.0f, std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::denorm_min()};
  // The fifth string needs its explicit length: built from the bare literal it would stop at the
  // nul. 3 + 1 + 6 characters make 10.
  const std::string kStrings[] = {"",
                                  "plain",
                                  "'; DROP TABLE prefs; --",
                                  "Ünïcødé ✓",
                                  std::string("nul\0inside", 10),
                                  std::string(10000, 'x')};
  {
    // The inner scope destroys this store before the next one opens, so the reads below can only
    // be served from the file.
    auto store = OpenStore();
    ASSERT_TRUE(store->persistent());
    ASSERT_TRUE(store->SetInt("min", std::numeric_limits<int32_t>::min()));
    ASSERT_TRUE(store->SetInt("max", std::numeric_limits<int32_t>::max()));
    for (size_t i = 0; i < std::size(kFloats); ++i)
      ASSERT_TRUE(store->SetFloat(Key('f', i), kFloats[i]));
    for (size_t i = 0; i < std::size(kStrings); ++i)
      ASSERT_TRUE(store->SetString(Key('s', i), kStrings[i]));
    ASSERT_TRUE(store->SetString("", "empty key"));
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  for (size_t i = 0; i < std::size(kFloats); ++i) {
    // 99 is not among the stored floats, so a lost key cannot pass. With the plain default of 0, a
    // lost -0.0f would compare equal.
    float read = store->GetFloat(Key('f', i), 99.0f);
    EXPECT_EQ(read, kFloats[i]) << i;
    // -0.0f == 0.0f holds, so the comparison above would miss a dropped sign.
    EXPECT_EQ(std::signbit(read), std::signbit(kFloats[i])) << i;
  }
  // The default "absent" tells a stored empty string from a key that was lost.
  for (size_t i = 0; i < std::size(kStrings); ++i)
    EXPECT_EQ(store->GetString(Key('s', i), "absent"), kStrings[i]) << i;
  EXPECT_EQ(store->GetString(""), "empty key");
  // SQLite can run this query only while the prefs table exists, so it also checks that the quoted
  // DROP TABLE text was kept as data. No key named 'prefs' was written, hence no rows.
  EXPECT_TRUE(RawSql(file_, "SELECT 1 FROM prefs WHERE key = 'prefs'").empty());
}

TEST_F(StoreValues, DeletesReachTheFile) {
  {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "3");
    ASSERT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(store->DeleteKey("never there"));
  }
  {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    ASSERT_TRUE(store->DeleteAll());
    EXPECT_TRUE(store->Entries().empty());
    // Written after DeleteAll in the same session: the store must stay usable, and the last
    // opening must find this key alone.
    store->SetInt("after", 1);
  }
  auto store = OpenStore();
  ASSERT_EQ(store->Entries().size(), 1u);
  EXPECT_EQ(store->GetInt("after"), 1);
}

// Support tools read the file with a plain sqlite3 client, so values keep their natural types.
TEST_F(StoreValues, APlainClientReadsTheValuesWithTheirSqlTypes) {
  auto store = OpenStore();
  store->SetInt("coins", 1250);
  store->SetFloat("volume", 0.5f);
  store->SetString("name", "Ann");
  auto rows = RawSql(file_, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key");
  // In key order, not the order of writing. RawSql hands each column back as text, so
  // typeof(value) is what shows the stored type.
  std::vector<std::vector<std::string>> expected = {{"coins", "int", "integer", "1250"},
                                                    {"name", "string", "text", "Ann"},
                                                    {"volume", "float", "real", "0.5"}};
  EXPECT_EQ(rows, expected);
  // Write-ahead logging is recorded in the database file itself, so a separate connection reports
  // it too.
  EXPECT_EQ(RawSql(file_, "PRAGMA journal_mode"), (std::vector<std::vector<std::string>>{{"wal"}}));
}

TEST_F(StoreValues, EntriesListEverythingSortedByKeyAsText) {
  auto store = OpenStore();
  store->SetString("b", "text");
  store->SetFloat("a", 0.1f);
  store->SetInt("C", -42);
  auto entries = store->Entries();
  ASSERT_EQ(entries.size(), 3u);
  // Capitals come first in byte order: 'C' is 67, 'a' 97 and 'b' 98, while the keys were written
  // as b, a, C.
  EXPECT_EQ(entries[0].key, "C");
  EXPECT_EQ(entries[0].type, PrefType::Int);
  EXPECT_EQ(entries[0].value, "-42");
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].type, PrefType::Float);
  // The shortest text that names the float, not its widened double 0.10000000149011612.
  EXPECT_EQ(entries[1].value, "0.1");
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_EQ(entries[2].type, PrefType::String);
  EXPECT_EQ(entries[2].value, "text");
}

// Rows edited by hand may not fit their type; the rest of the file still loads.
TEST_F(StoreValues, RowsWhoseValueDoesNotFitTheirTypeAreLeftOut) {
  // The temporary store is destroyed at the end of this statement, so the rows below are planted
  // with no store open and are first met by the next load.
  OpenStore()->SetInt("good", 1);
  // 4294967296 is 2^32, which cut to 32 bits would pass as 0. The integer 3 under 'float' is the
  // one planted row that does load.
  RawSql(file_,
         "INSERT INTO prefs VALUES('big', 'int', 4294967296), ('word', 'int', 'abc'), "
         "('blob', 'string', x'00'), ('whole', 'float', 3)");
  Log::Capture log;
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_EQ(store->GetFloat("whole"), 3.0f);
  EXPECT_FALSE(store->HasKey("big"));
  EXPECT_FALSE(store->HasKey("word"));
  EXPECT_FALSE(store->HasKey("blob"));
  // One line for each row left out: big, word and blob.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.HasErrors());
}

// Support tools see the rows the game reads as absent; a write of such a key that reaches the
// file replaces the row, a failed one leaves it.
TEST_F(StoreValues, RowsThatReadAsAbsentAreListedUntilAWriteReplacesThem) {
  OpenStore()->SetInt("good", 1);
  RawSql(file_,
         "INSERT INTO prefs VALUES('word', 'int', 'abc'), ('big', 'int', 4294967296), "
         "('blob', 'string', x'00ff'), ('none', 'float', NULL), ('real', 'string', 2.5), "
         "('stuck', 'int', 'x')");
  // Sorted by key, unlike the insertion above. Indexes 3 and 4, "real" and "stuck", are picked out
  // again further down.
  const std::vector<BadRow> expected = {{"big", "int", "4294967296", "outside the 32-bit range"},
                                        {"blob", "string", "x'00ff'", "holds a blob, not text"},
                                        {"none", "float", "NULL", "holds null, not a number"},
                                        {"real", "string", "2.5", "holds a real number, not text"},
                                        {"stuck", "int", "x", "holds text, not an integer"},
                                        {"word", "int", "abc", "holds text, not an integer"}};
  auto same = [](const std::vector<BadRow>& rows, const std::vector<BadRow>& want) {
    // Stops the loop from indexing past the shorter list. A failed ASSERT returns from this lambda
    // only, so the test itself goes on.
    ASSERT_EQ(rows.size(), want.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].key, want[i].key);
      EXPECT_EQ(rows[i].type, want[i].type) << rows[i].key;
      EXPECT_EQ(rows[i].value, want[i].value) << rows[i].key;
      EXPECT_EQ(rows[i].why, want[i].why) << rows[i].key;
    }
  };
  auto store = OpenStore();
  same(store->BadRows(), expected);
  EXPECT_EQ(store->Entries().size(), 1u);

  // The row for 'stuck' already exists, so writing that key updates it and the trigger aborts the
  // statement. Deletes do not fire it, which lets DeleteAll succeed at the end.
  RawSql(file_,
         "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN OLD.key = 'stuck' "
         "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  {
    Log::Capture quiet;
    EXPECT_FALSE(store->SetInt("stuck", 1));
  }
  EXPECT_TRUE(store->DeleteKey("word"));
  EXPECT_TRUE(store->SetInt("big", 5));
  EXPECT_TRUE(store->Batch([&] {
    store->SetString("blob", "fixed");
    store->DeleteKey("none");
  }));
  // "real" was never written and the write of "stuck" failed; the other four bad rows were
  // replaced or deleted. The list is checked on the live store first, then again after reopening.
  const std::vector<BadRow> left = {expected[3], expected[4]};
  same(store->BadRows(), left);
  store = OpenStore();
  same(store->BadRows(), left);
  EXPECT_EQ(store->GetInt("big"), 5);
  EXPECT_EQ(store->GetString("blob"), "fixed");
  EXPECT_EQ(
      RawSql(file_, "SELECT key FROM prefs ORDER BY key"),
      (std::vector<std::vector<std::string>>{{"big"}, {"blob"}, {"good"}, {"real"}, {"stuck"}}));

  EXPECT_TRUE(store->DeleteAll());
  EXPECT_TRUE(store->BadRows().empty());
  EXPECT_TRUE(RawSql(file_, "SELECT key FROM prefs").empty());
}

// A float the game reads must be a number: what a plain client or an older file left that is
// none reads as absent, with an error line naming the key.
TEST_F(StoreValues, FloatsThatAreNoFiniteNumberLoadAsAbsentWithAnError) {
  // 1e308 fits a double but not a float, 9e999 overflows even a double to infinity, and
  // 3.4028236e38 lies just above the largest float, about 3.4028235e38.
  const struct {
    const char* key;
    const char* value;  // as SQL
  } cases[] = {{"null", "NULL"},      {"huge", "1e308"},      {"hugeBelow", "-1e308"},
               {"infinite", "9e999"}, {"belowAll", "-9e999"}, {"justOver", "3.4028236e38"}};
  OpenStore()->SetFloat("good", 0.5f);
  for (const auto& c : cases)
    RawSql(file_,
           std::string("INSERT INTO prefs VALUES('") + c.key + "', 'float', " + c.value + ")");
  Log::Capture log;
  auto store = OpenStore();
  EXPECT_EQ(store->GetFloat("good"), 0.5f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(store->HasKey(c.key));
    EXPECT_EQ(store->GetFloat(c.key, 7.0f), 7.0f);
    // The closing quote matters: without it, a search for huge would also count the line about
    // hugeBelow.
    const std::string quoted = std::string("\"") + c.key + "\"";
    const auto texts = log.texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const std::string& t) { return t.find(quoted) != t.npos; }),
              1);
  }
  EXPECT_EQ(log.lines().size(), std::size(cases));
  EXPECT_TRUE(log.HasErrors());
}

// Nor does the store take one: the file could not give it back.
TEST_F(StoreValues, SettingAFloatThatIsNoFiniteNumberIsRefused) {
  const float kRefused[] = {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
  auto store = OpenStore();
  // A good value set beforehand shows that a refused write leaves the old one in place, while
  // "fresh" shows that it creates no key.
  ASSERT_TRUE(store->SetFloat("volume", 0.25f));
  for (float value : kRefused) {
    SCOPED_TRACE(value);
    Log::Capture log;
    EXPECT_FALSE(store->SetFloat("volume", value));
    EXPECT_FALSE(store->SetFloat("fresh", value));
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_FALSE(store->HasKey("fresh"));
    // One line per refused call. It must be an ASSERT, since texts()[0] is read below; that first
    // line belongs to "volume", the first call.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.HasErrors());
    EXPECT_NE(log.texts()[0].find("\"volume\""), std::string::npos) << log.texts()[0];
  }
  EXPECT_EQ(RawSql(file_, "SELECT key, value FROM prefs"),
            (std::vector<std::vector<std::string>>{{"volume", "0.25"}}));
}

// Memory says what was written; reading back asks the file, which a trigger of its own may
// have made delete or change the row.
TEST_F(StoreValues, ReadingBackGivesWhatTheFileHoldsNotWhatMemoryHolds) {
  auto store = OpenStore();
  // Both triggers run inside the store's own INSERT statement, so the setters below still report
  // success though the row is already gone or changed.
  RawSql(file_,
         "CREATE TRIGGER gone AFTER INSERT ON prefs WHEN NEW.key = 'coins' "
         "BEGIN DELETE FROM prefs WHERE key = NEW.key; END;"
         "CREATE TRIGGER word AFTER INSERT ON prefs WHEN NEW.key = 'name' "
         "BEGIN UPDATE prefs SET type = 'int', value = 'abc' WHERE key = NEW.key; END;");
  ASSERT_TRUE(store->SetInt("coins", 5));
  ASSERT_TRUE(store->SetString("name", "Ann"));
  ASSERT_TRUE(store->SetFloat("volume", 0.25f));
  const struct {
    const char* key;
    std::optional<PrefValue> inMemory;
    std::optional<PrefValue> inFile;
  } cases[] = {
      {"coins", PrefValue(int32_t{5}), std::nullopt},
      {"name", PrefValue("Ann"), std::nullopt},  // a value that does not fit its type
      {"volume", PrefValue(0.25f), PrefValue(0.25f)},
      {"never", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->HasKey(c.key), c.inMemory.has_value());
    // Two layers: the Result says whether the file could be read, the optional inside whether it
    // holds a usable value. An absent key is therefore a successful read of nullopt.
    const Result<std::optional<PrefValue>> read = store->ReadBack(c.key);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, c.inFile);
  }
  // With no file behind it, reading back gives what memory holds.
  auto memory = PreferenceStore::InMemory();
  memory->SetInt("coins", 5);
  EXPECT_EQ(*memory->ReadBack("coins"), PrefValue(int32_t{5}));
  EXPECT_EQ(*memory->ReadBack("never"), std::nullopt);
}

}  // namespace
}  // namespace engine

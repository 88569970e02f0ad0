/*
 * Checks the ball records and their textures as shipped, then how loading reports bad or missing
 * ones. The shipped records are read from the usual assets folder. For the faulty ones,
 * OtherAssets writes records to a temporary folder and points an environment variable at it for as
 * long as the object lives.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "progression/gun_selection_gun.h"
#include "store/temp_dir.h"

namespace {

constexpr int kBalls = 20;
// What one level pays: a loss 100, a win 400 to 798.
constexpr int kBestWin = 798;

TEST(BallRecords, TwentyNamedBallsTheFirstFreeAndTheNextFewWithinAFewWins) {
  std::set<std::string> names;
  // Starts below zero so that the free first ball passes the same strictly rising check as the
  // rest.
  int previous = -1;
  for (int k = 0; k < kBalls; ++k) {
    SCOPED_TRACE(k);
    auto record = GunSelection_Gun::Load(k);
    ASSERT_TRUE(record) << record.error();
    EXPECT_FALSE(record->name.empty());
    names.insert(record->name);
    EXPECT_GT(record->cost, previous) << "prices rise with the ball number";
    previous = record->cost;
    if (k == 0) {
      EXPECT_EQ(record->cost, 0);
    } else if (k <= 3) {
      // The limits are 798, 1596 and 2394 coins for balls 1, 2 and 3.
      EXPECT_LE(record->cost, k * kBestWin) << "within " << k << " wins";
    }
  }
  // A set drops duplicates, so a name used twice would leave fewer than 20 entries.
  EXPECT_EQ(names.size(), static_cast<size_t>(kBalls));
  EXPECT_TRUE(GunSelection_Gun::CheckAll().empty());
  EXPECT_TRUE(GunSelection_Gun::Present(kBalls));
  // Numbers start at 0, so 20 is the first one past the last ball.
  EXPECT_FALSE(GunSelection_Gun::Load(kBalls));
}

TEST(BallRecords, EveryBallHasATextureOfItsOwn) {
  // As text: GCC 12's Release build warns wrongly on comparing byte vectors in a set.
  std::set<std::string> looks;
  for (int k = 0; k < kBalls; ++k) {
    // Compares the pixels themselves, so two balls with equal images fail even if each has a
    // texture object of its own.
    const std::vector<uint8_t>& pixels = GunSelection_Gun::TextureOf(k)->pixels();
    looks.emplace(pixels.begin(), pixels.end());
  }
  EXPECT_EQ(looks.size(), static_cast<size_t>(kBalls));
}

// The assets folder pointed elsewhere for one test, with the ball records it is given.
class OtherAssets {
 public:
  // Record k becomes the file k.json, so the position in the list is the ball's number. The
  // variable is set only once the files are written.
  explicit OtherAssets(const std::vector<std::string>& records) {
    const auto folder = dir_.path() / "resources" / "ScriptableObj" / "Guns";
    std::filesystem::create_directories(folder);
    for (size_t k = 0; k < records.size(); ++k)
      std::ofstream(folder / (std::to_string(k) + ".json")) << records[k];
    setenv("RIMSHOT_ASSETS", dir_.path().c_str(), 1);
  }
  // A copy's destructor would unset the variable while the other object still relied on it.
  OtherAssets(const OtherAssets&) = delete;
  OtherAssets& operator=(const OtherAssets&) = delete;
  // The destructor's body runs before dir_ is destroyed, so the variable is gone before the folder
  // it names.
  ~OtherAssets() { unsetenv("RIMSHOT_ASSETS"); }

 private:
  TempDir dir_;
};

TEST(BallRecords, ABadRecordIsOneErrorNamingTheFileAndTheFault) {
  struct Case {
    const char* record;
    const char* fault;
  };
  // The first record lacks its closing braces, and for it only the file's name is expected in the
  // error. The others also have to name the field or rule at fault.
  const std::vector<Case> cases = {
      {R"({"GunSelection_Gun": {"name": "Red", "cost": 5)", "resources/ScriptableObj/Guns/0.json"},
      {R"({"Ball": {"name": "Red"}})", "expected {\"GunSelection_Gun\""},
      {R"({"GunSelection_Gun": {"name": "Red", "colour": [1, 0, 0]}})", "colour: unknown field"},
      {R"({"GunSelection_Gun": {"name": "Red", "cost": -5}})", "cost: expected 0 to"},
      {R"({"GunSelection_Gun": {"name": "Red", "leather": "red"}})", "leather"},
      {R"({"GunSelection_Gun": {"cost": 5}})", "a ball needs a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    OtherAssets assets({c.record});
    // The same ball number is loaded from a new folder in each case, so this relies on Load going
    // by the current folder and not by an earlier result.
    auto loaded = GunSelection_Gun::Load(0);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find("resources/ScriptableObj/Guns/0.json"), std::string::npos)
        << loaded.error();
    EXPECT_NE(loaded.error().find(c.fault), std::string::npos) << loaded.error();
    EXPECT_EQ(GunSelection_Gun::CheckAll().size(), 1u);
  }
}

TEST(BallRecords, AMissingBallIsNamed) {
  OtherAssets assets({R"({"GunSelection_Gun": {"name": "Only"}})"});
  EXPECT_TRUE(GunSelection_Gun::Present(1));
  // Three balls means records 0 to 2; the error names the first one absent, 1, and not 2 as well.
  const engine::Status three = GunSelection_Gun::Present(3);
  ASSERT_FALSE(three);
  EXPECT_EQ(three.error(), "resources/ScriptableObj/Guns/1.json: no record for ball 1");
}

}  // namespace

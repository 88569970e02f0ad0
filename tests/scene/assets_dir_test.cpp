/*
 * Checks how the program finds its data folder. AssetsDirBeside is tried against small install
 * trees built under a temporary root, which the fixture clears before and after each test.
 * AssetsDir and ScenesDir are then tried with the RIMSHOT_ASSETS variable set and unset, which is
 * state of the whole process.
 */
#include "platform/scene/assets_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceAssets = fs::path(RIMSHOT_SOURCE_DIR) / "assets";

// A folder of its own, removed at the end.
struct AssetsDirTest : ::testing::Test {
  // The process id keeps test programs running at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("rimshot-assets-dir-" + std::to_string(getpid()));
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(AssetsDirTest, AnInstalledProgramReadsTheDataOfItsOwnPrefixElseTheSourceTree) {
  struct Case {
    const char* name;
    const char* executable;  // under root
    const char* dataFolder;  // made under root ("" for none)
    fs::path expected;       // under root, or absolute
  };
  // The prefix is two levels above the executable: opt/game/bin/rimshot looks for
  // opt/game/share/rimshot.
  const Case cases[] = {
      {"installed", "usr/bin/rimshot", "usr/share/rimshot", "usr/share/rimshot"},
      {"another prefix", "opt/game/bin/rimshot", "opt/game/share/rimshot",
       "opt/game/share/rimshot"},
      {"the data of another prefix is not ours", "opt/game/bin/rimshot", "usr/share/rimshot",
       kSourceAssets},
      {"no data beside it: a build folder", "build/app/rimshot", "", kSourceAssets},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the second case's opt/game/share/rimshot would still be there for the third,
    // which expects none.
    fs::remove_all(root);
    fs::create_directories((root / c.executable).parent_path());
    if (*c.dataFolder) fs::create_directories(root / c.dataFolder);
    // Joining an absolute path to root yields that path alone, so kSourceAssets passes through
    // unchanged.
    EXPECT_EQ(AssetsDirBeside(root / c.executable), root / c.expected);
  }
}

TEST_F(AssetsDirTest, AFileWhereTheDataFolderShouldBeIsNoDataFolder) {
  fs::create_directories(root / "usr/bin");
  fs::create_directories(root / "usr/share");
  { std::ofstream(root / "usr/share/rimshot") << "not a folder"; }
  EXPECT_EQ(AssetsDirBeside(root / "usr/bin/rimshot"), kSourceAssets);
}

TEST_F(AssetsDirTest, TheEnvironmentOverridesEveryOtherPlaceAndScenesLieBelowIt) {
  // The test program runs from the build folder, with no data installed beside it.
  unsetenv("RIMSHOT_ASSETS");
  EXPECT_EQ(AssetsDir(), kSourceAssets);
  setenv("RIMSHOT_ASSETS", root.c_str(), 1);
  // Nothing has created root in this test, so the variable is taken without the folder having to
  // exist.
  EXPECT_EQ(AssetsDir(), root);
  EXPECT_EQ(ScenesDir(), root / "scenes");
  setenv("RIMSHOT_ASSETS", "", 1);
  EXPECT_EQ(AssetsDir(), kSourceAssets);
  unsetenv("RIMSHOT_ASSETS");
}

}  // namespace
}  // namespace engine

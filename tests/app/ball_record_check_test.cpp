#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/run_program.h"

namespace {

// A ball record is part of the install as the scene files are: `check` names the bad one, and
// the game refuses to start before it touches the store.
TEST_F(Program, ABadBallRecordStopsTheGameBeforeItStarts) {
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  std::ofstream(assets / "resources" / "ScriptableObj" / "Guns" / "4.json")
      << R"({"GunSelection_Gun": {"name": "Cheap", "cost": "a few coins"}})";
  setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
  const Result check = Rimshot({"check"});
  const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"});
  unsetenv("RIMSHOT_ASSETS");

  EXPECT_EQ(check.exitCode, 2) << check.out;
  EXPECT_EQ(check.Count("rimshot: "), 1u) << check.out;
  EXPECT_NE(check.out.find("rimshot: resources/ScriptableObj/Guns/4.json: GunSelection_Gun: "
                           "cost: expected"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.out.find("Guns/4.json"), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was stored";
}

}  // namespace

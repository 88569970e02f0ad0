/*
 * Breaks one data file at a time in a fresh copy of the assets and expects the real program to
 * refuse it in the same words whether it is run as `check` or as a headless start. A table pairs
 * each way of breaking the install with the start of the error line it must give. For each entry
 * the loop rebuilds the test folder, breaks the copy, runs both commands on it and compares exit
 * codes, output and what was stored. The folder is wiped before each case, so the cases do not
 * depend on their order.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/run_program.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, which the caller's search for its marker
// then reports.
std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every data file of the install is a regular file of the data folder, of a bounded size: a
// device, a pipe, a link or a name that leads elsewhere, or an address other than http or https
// that a control would open, is a broken install. `check` and a start refuse it alike, with one
// error line and exit 2, before a byte of it is read, anything runs or anything is stored.
TEST_F(Program, ADataFileThatIsNoRegularFileOfTheDataFolderStopsCheckAndStartAlike) {
  const fs::path assets = dir / "assets";
  const fs::path scenes = assets / "scenes";
  const fs::path outside = dir / "outside";
  const struct {
    const char* what;
    // Runs only after the loop has made the fresh copy and `outside`, both of which it changes
    // through the captured paths.
    std::function<void()> plant;
    // Compared as a prefix: a text that ends in "\n" is the whole output, the others leave the
    // rest of the line open.
    std::string says;  // the start of the one error line
  } cases[] = {
      {"an include many scenes share is a device",
       [&] {
         fs::remove(scenes / "ui_kit.json");
         // Reading this device never reaches an end, so a program that tried would run into the
         // time limit instead of exiting with 2.
         fs::create_symlink("/dev/zero", scenes / "ui_kit.json");
       },
       "rimshot: ui_kit.json: leads out of "},
      {"an include links out of the scene folder",
       [&] {
         // The content stays valid and readable through the link, so only where it lies can be the
         // reason for refusal.
         fs::rename(scenes / "menu" / "store.json", outside / "store.json");
         fs::create_symlink(outside / "store.json", scenes / "menu" / "store.json");
       },
       "rimshot: menu/store.json: leads out of "},
      {"a scene file is a pipe",
       [&] {
         fs::remove(scenes / "Splash.json");
         // Opening a pipe to read normally blocks until a writer comes, and none does here.
         ASSERT_EQ(mkfifo((scenes / "Splash.json").c_str(), 0600), 0);
       },
       "rimshot: Splash.json: not a regular file but a pipe ("},
      {"a scene file is too large",
       [&] { std::ofstream(scenes / "Splash.json") << std::string(4 * 1024 * 1024 + 1, ' '); },
       "rimshot: Splash.json: larger than 4194304 bytes ("},
      {"scenes.json names a file above the scene folder",
       [&] {
         std::ofstream(scenes / "scenes.json")
             << R"({"scenes": ["Splash", "MainMenu", "../../etc/passwd"]})";
       },
       "rimshot: scenes.json: scene \"../../etc/passwd\" is not a path inside the scene "
       "folder\n"},
      {"the web addresses link out of the data folder",
       [&] {
         fs::rename(assets / "web.json", outside / "web.json");
         fs::create_symlink(outside / "web.json", assets / "web.json");
       },
       "rimshot: web.json: leads out of "},
      {"the ad configuration is a pipe",
       [&] {
         fs::remove(assets / "ads.json");
         ASSERT_EQ(mkfifo((assets / "ads.json").c_str(), 0600), 0);
       },
       "rimshot: ads.json: not a regular file but a pipe ("},
      {"a ball record links out of the data folder",
       [&] {
         const fs::path record = assets / "resources" / "ScriptableObj" / "Guns" / "4.json";
         fs::rename(record, outside / "4.json");
         fs::create_symlink(outside / "4.json", record);
       },
       "rimshot: resources/ScriptableObj/Guns/4.json: leads out of "},
      {"a control opens a file",
       [&] {
         std::string text = TextOf(scenes / "Loading.json");
         const std::string objects = "\"objects\": [";
         ASSERT_NE(text.find(objects), std::string::npos);
         // Goes in right after the bracket as the first object; its trailing comma joins it to the
         // objects already there.
         text.insert(text.find(objects) + objects.size(),
                     R"({"name": "Link", "components": {"Button": {"onClick": {)"
                     R"("target": "LoadingScreen", "component": "ScreenLoader",)"
                     R"( "call": "OpenLink", "arg": "file:///etc/passwd"}}}},)");
         std::ofstream(scenes / "Loading.json") << text;
       },
       "rimshot: Loading.json: Link: Button.onClick: ScreenLoader.OpenLink: expected an http or "
       "https address, found \"file:///etc/passwd\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    // Also makes `dir` itself, which the copy below needs as the parent of `assets`.
    fs::create_directories(outside);
    fs::copy(fs::path(RIMSHOT_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    c.plant();
    setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
    const Result check = Rimshot({"check"}, std::chrono::seconds(20));
    const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"},
                               std::chrono::seconds(20));
    // Cleared after both runs, so that later tests in this process do not inherit the broken copy.
    unsetenv("RIMSHOT_ASSETS");
    for (const Result* r : {&check, &run}) {
      EXPECT_FALSE(r->timedOut);
      EXPECT_EQ(r->exitCode, 2) << r->out;
      // Searching backwards from position 0 can match only at the very start, so nothing may be
      // printed before the error.
      EXPECT_EQ(r->out.rfind(c.says, 0), 0u) << r->out;
      EXPECT_EQ(r->Count("rimshot: "), 1u) << r->out;
      EXPECT_EQ(r->Count("\n"), 1u) << r->out;
    }
    EXPECT_EQ(check.out, run.out) << "the start refuses what the check refuses, in its words";
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was stored";
  }
}

}  // namespace

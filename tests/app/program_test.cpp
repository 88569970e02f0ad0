#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result {
  int exitCode = -1;
  std::string out;  // standard output and error together
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
    return n;
  }
};

// Runs the game program with `args`, headless or not as they say, and collects what it prints.
Result Rimshot(std::vector<std::string> args) {
  args.insert(args.begin(), RIMSHOT_BINARY);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  Result r;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
    r.out.append(buffer.data(), static_cast<size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return r;
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct Program : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("rimshot-program-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Dir() const { return dir.string(); }
};

}  // namespace

TEST_F(Program, RunsHeadlessForItsTimeAndStoresWhatItIsToldTo) {
  const Result run = Rimshot({"--headless", "--max-seconds", "2", "--data-dir", Dir()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.Count("I Demo started"), 1u);

  EXPECT_EQ(Rimshot({"prefs", "set", "coins", "int", "5", "--data-dir", Dir()}).exitCode, 0);
  const Result got = Rimshot({"prefs", "get", "coins", "--data-dir", Dir()});
  EXPECT_EQ(got.exitCode, 0);
  EXPECT_EQ(got.out, "5\n");
  EXPECT_EQ(Rimshot({"prefs", "get", "nothing", "--data-dir", Dir()}).exitCode, 1);
}

TEST_F(Program, RefusesBadCommandLinesAndScriptsWithExitTwoWritingNothing) {
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "bad.txt").string();
  std::ofstream(script) << "at 0 quit\nat 1 swipe 1 2 3\n";
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--headless", "--scene", "Nowhere"}, "unknown scene \"Nowhere\""},
      {{"--headless", "--script", script}, "bad.txt:2:"},
      {{"prefs", "set", "coins", "int", "five"}, "not a 32-bit integer: five"},
      {{"prefs", "set", "coins", "number", "5"}, "unknown type"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", Dir()});
    const Result r = Rimshot(args);
    EXPECT_EQ(r.exitCode, 2) << c.says << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  EXPECT_EQ(Rimshot({"prefs", "list", "--data-dir", Dir()}).out, "") << "nothing was written";
}

// With the main mode saved, the autoplayer plays level 0 of GamePlay2 to its complete panel;
// in mode 0 nothing is tallied, so the same run in GamePlay1 shoots but never completes.
TEST_F(Program, AutoplayCompletesLevelZeroOfModeOneButNeverOfModeZero) {
  const struct {
    const char* mode;
    const char* scene;
    const char* started;
    bool completes;
  } cases[] = {{"1", "GamePlay2", "I Level_started_Mode__Lvl_0", true},
               {"0", "GamePlay1", "I Level_started_Mode_World_Lvl_0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(
        Rimshot({"prefs", "set", "lastselectedMode", "int", c.mode, "--data-dir", Dir()}).exitCode,
        0);
    const Result r = Rimshot({"--headless", "--scene", c.scene, "--autoplay", "--seed", "1",
                              "--max-seconds", "60", "--data-dir", Dir()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.Count(c.started), 1u);
    EXPECT_GE(r.Count("I Shot\n"), 1u);
    EXPECT_EQ(r.Count("I LevelCompleteHandling") > 0, c.completes) << r.out;
    EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  }
}

TEST_F(Program, AScriptPressesTheDemosPlayButtonIntoTheGame) {
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "play.txt").string();
  const std::string dump = (dir / "screen.json").string();
  std::ofstream(script) << "at 0.2 dump " << dump << "\nat 0.5 press Canvas/Play\nat 2 quit\n";
  const Result r = Rimshot({"--headless", "--script", script, "--data-dir", Dir()});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.Count("I Level_started_Mode__Lvl_0"), 1u) << r.out;
  std::stringstream written;
  written << std::ifstream(dump).rdbuf();
  EXPECT_NE(written.str().find("\"path\": \"Canvas/Play\""), std::string::npos) << written.str();
}

// A broken scene file is a broken install: `check` lists every fault, and the game refuses to
// start, before it touches the store.
TEST_F(Program, BrokenSceneFilesAreListedByCheckAndStopTheGameBeforeItStarts) {
  const Result good = Rimshot({"check"});
  EXPECT_EQ(good.exitCode, 0) << good.out;
  EXPECT_NE(good.out.find("6 scenes"), std::string::npos) << good.out;

  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  std::ofstream(assets / "scenes" / "Demo.json") << "{\"objects\": [{\"name\": \"A\",}]}";
  std::ofstream(assets / "scenes" / "GamePlay3.json")
      << R"({"objects": [{"name": "Sky", "components": {"Camera": {"fieldOfView": "wide"}}}]})";
  setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
  const Result check = Rimshot({"--check"});
  const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"});
  unsetenv("RIMSHOT_ASSETS");

  EXPECT_EQ(check.exitCode, 2) << check.out;
  EXPECT_EQ(check.Count("rimshot: "), 2u) << check.out;
  EXPECT_NE(check.out.find("rimshot: Demo.json: malformed JSON: parse error at line 1"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("rimshot: GamePlay3.json: Sky: Camera.fieldOfView: expected a number"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.out.find("Demo.json: malformed JSON"), std::string::npos) << run.out;
  EXPECT_EQ(run.Count("I Demo started"), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was stored";
}

// The ad configuration is part of the install as the scene files are.
TEST_F(Program, ABrokenOrMissingAdConfigurationStopsTheGameBeforeItStarts) {
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  const struct {
    const char* text;  // null: no file
    const char* says;
  } cases[] = {
      {R"({"testDeviceId": ["0"]})",
       "rimshot: ads.json: testDeviceId: expected a text or a section, found an array\n"},
      {nullptr, "rimshot: ads.json: cannot be read ("},
  };
  setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::filesystem::remove(assets / "ads.json");
    if (c.text) std::ofstream(assets / "ads.json") << c.text;
    const Result check = Rimshot({"check"});
    const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"});
    EXPECT_EQ(check.exitCode, 2) << check.out;
    EXPECT_EQ(check.out.find(c.says), 0u) << check.out;
    EXPECT_EQ(check.Count("rimshot: "), 1u) << check.out;
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_EQ(run.out.find(c.says), 0u) << run.out;
    EXPECT_EQ(run.Count("rimshot: "), 1u) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was stored";
  }
  unsetenv("RIMSHOT_ASSETS");
}

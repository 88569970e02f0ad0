#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "coin_ledger_lines.h"
#include "packaging/icon_painter.h"
#include "render/virtual_display.h"
#include "run_program.h"
#include "x_window.h"

extern char** environ;

namespace {

// The game program started with `args`, its standard output and error in one pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string text;  // read so far

  explicit Child(std::vector<std::string> args) {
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
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    out = pipeFds[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid > 0) {  // a test gave up on it
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    close(out);
  }

  // Reads output until `line` has been printed, the program ends or `seconds` pass; says which.
  bool ReadUntil(const std::string& line, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::array<char, 4096> buffer;
    while (text.find(line) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd ready{out, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      const ssize_t n = read(out, buffer.data(), buffer.size());
      if (n <= 0) return false;
      text.append(buffer.data(), static_cast<size_t>(n));
    }
    return true;
  }

  // Reads the rest of the output and waits for the program to end.
  Result Finish() {
    Result r;
    if (pid <= 0) return r;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(out, buffer.data(), buffer.size())) > 0;)
      text.append(buffer.data(), static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = text;
    return r;
  }
};

// A plain SQLite client in the middle of a write on `file`: it holds the file's write lock
// until this goes, and then ends, the write undone.
struct ClientWriting {
  pid_t pid = -1;
  int in = -1;

  explicit ClientWriting(const std::filesystem::path& file) {
    int toClient[2], fromClient[2];
    EXPECT_EQ(pipe(toClient), 0);
    EXPECT_EQ(pipe(fromClient), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toClient[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromClient[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toClient[1]);
    posix_spawn_file_actions_addclose(&actions, fromClient[0]);
    std::string program = "sqlite3", name = file.string();
    char* argv[] = {program.data(), name.data(), nullptr};
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(toClient[0]);
    close(fromClient[1]);
    in = toClient[1];
    const std::string sql = "BEGIN IMMEDIATE;\nSELECT 'held';\n";
    EXPECT_EQ(write(in, sql.data(), sql.size()), static_cast<ssize_t>(sql.size()));
    std::string said;
    std::array<char, 64> buffer;
    for (ssize_t n; said.find("held\n") == std::string::npos &&
                    (n = read(fromClient[0], buffer.data(), buffer.size())) > 0;)
      said.append(buffer.data(), static_cast<size_t>(n));
    close(fromClient[0]);
    EXPECT_EQ(said, "held\n") << "the client holds the write lock";
  }
  ClientWriting(const ClientWriting&) = delete;
  ClientWriting& operator=(const ClientWriting&) = delete;
  ~ClientWriting() {
    close(in);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};

}  // namespace

TEST_F(Program, RunsHeadlessForItsTimeAndStoresWhatItIsToldTo) {
  const Result run = Rimshot({"--headless", "--max-seconds", "2", "--data-dir", Dir()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.Count("I pLAYmUSIC"), 1u) << "the first scene started its music";  // X);

  EXPECT_EQ(Rimshot({"prefs", "set", "coins", "int", "5", "--data-dir", Dir()}).exitCode, 0);
  const Result got = Rimshot({"prefs", "get", "coins", "--data-dir", Dir()});
  EXPECT_EQ(got.exitCode, 0);
  EXPECT_EQ(got.out, "5\n");
  EXPECT_EQ(Rimshot({"prefs", "get", "nothing", "--data-dir", Dir()}).exitCode, 1);
}

// Every bad input gets one error naming it and exit code 2 at once: nothing runs, no data
// folder is made, and the error stays one short line however big or binary the input.
TEST_F(Program, RefusesBadCommandLinesAndScriptsWithExitTwoWritingNothing) {
  std::filesystem::create_directories(dir);
  auto script = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string binary = std::string("at 1 tap 1 ").append(5000, '\xff') + "\n";
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--headless", "--scene", "Nowhere"}, "unknown scene \"Nowhere\""},
      {{"--headless", "--script", script("bad.txt", "at 0 quit\nat 1 swipe 1 2 3\n")},
       "bad.txt:2:"},
      {{"prefs", "set", "coins", "int", "five"}, "not a 32-bit integer: five"},
      {{"prefs", "set", "coins", "number", "5"}, "unknown type"},
      // A run without a limit is asked for by leaving the limit out.
      {{"--headless", "--max-seconds", "nan"},
       "--max-seconds: expected a number of seconds above 0"},
      {{"--headless", "--max-seconds", "0"}, "(leave the option out for no limit), got \"0\""},
      {{"--headless", "--max-seconds", "-inf"}, "--max-seconds: expected"},
      {{"--headless", "--max-seconds", "2s"}, "--max-seconds: expected"},
      {{"--headless", "--seed", "-1"},
       "--seed: expected a whole number from 0 to 18446744073709551615, got \"-1\""},
      {{"--headless", "--seed", "18446744073709551616"}, "got \"18446744073709551616\""},
      {{"--headless", "--seed", "1.5"}, "--seed: expected a whole number"},
      {{"--headless", "--monkey", "-1"},
       "--monkey: expected a whole number from 0 to 18446744073709551615, got \"-1\""},
      {{"--headless", "--monkey", "1.5"}, "--monkey: expected a whole number"},
      {{"--headless", "--monkey", "7 "}, "--monkey: expected a whole number"},
      {{"--headless", "--monkey"}, "--monkey"},
      // Both would drive the one pointer.
      {{"--headless", "--monkey", "1", "--autoplay"}, "--autoplay excludes --monkey"},
      {{"--headless", "--size", "4294967840x960"},
       "--size: expected WxH, each from 64 to 16384, for example 540x960, got \"4294967840x960\""},
      {{"--headless", "--size", "540x960x2"}, "--size: expected WxH"},
      {{"--headless", "--memory-mb", "0"}, "--memory-mb: expected a whole number of MB above 0"},
      {{"--headless", "--ads", "fill=2"}, "--ads: fill=2: expected a chance from 0 to 1"},
      {{"--headless", "--ads", "video=fill"}, "--ads: unknown setting \"video\""},
      {{"--headless", "--ads", "latency"}, "--ads: \"latency\" is not KEY=VALUE"},
      {{"--headless", "--script", script("ad.txt", "at 0 ad open\nat 1 quit\n")},
       "ad.txt:1: expected close, skip, click or hold"},
      {{"--headless", "--screenshot-at", "1x", "F"},
       "--screenshot-at: expected SECONDS to be a number 0 or more, got \"1x\""},
      {{"--headless", "--screenshot-at", "nan", "F"}, "got \"nan\""},
      {{"--headless", "--screenshot-at", "inf", "F"}, "got \"inf\""},
      {{"--headless", "--screenshot-at", "1"}, "--screenshot-at: At least 2 required"},
      {{"--headless", "--screenshot-at", "1", ""}, "--screenshot-at: expected a FILE name"},
      {{"--headless", "--screenshot-at", "1", "a.png", "--screenshot-at", "2"},
       "--screenshot-at: At least 2 required"},
      // Scripts are regular files of at most 1 MB, with lines of at most 4096 characters.
      {{"--headless", "--script", "/dev/zero"}, "script /dev/zero: not a regular file"},
      {{"--headless", "--script", fifo}, "fifo: not a regular file"},
      {{"--headless", "--script", script("big.txt", std::string((1 << 20) + 1, '\n'))},
       "big.txt: larger than 1048576 bytes"},
      {{"--headless", "--script", script("binary.txt", binary)},
       "binary.txt:1: line longer than 4096 characters in \"at 1 tap 1 \\xff\\xff"},
      {{"--headless", "--script", script("swipe.txt", "at 0 swipe 0 0 9 9 1e300\nat 1 quit\n")},
       "swipe.txt:1: duration \"1e300\" over 60 seconds"},
      {{"--headless", "--script", script("back.txt", "at 0 clock +-5\nat 1 quit\n")},
       "back.txt:1: expected +SECONDS, 0 or more"},
      {{"--headless", "--script", script("far.txt", "at 0 clock +1e300\nat 1 quit\n")},
       "far.txt:1: moves the clock beyond 12/31/9999"},
  };
  const std::filesystem::path data = dir / "data";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", data.string()});
    const Result r = Rimshot(args, std::chrono::seconds(10));
    EXPECT_FALSE(r.timedOut) << r.out.substr(0, 400);
    EXPECT_EQ(r.exitCode, 2) << c.says << "\n" << r.out.substr(0, 400);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out.substr(0, 400);
    EXPECT_LT(r.out.size(), 400u) << "one short error";
    EXPECT_EQ(r.Count("I pLAYmUSIC"), 0u) << "nothing ran";
    // Everything is checked before the store is opened: a refused run makes no data folder.
    EXPECT_FALSE(std::filesystem::exists(data)) << c.says;
    std::filesystem::remove_all(data);
  }
  EXPECT_EQ(Rimshot({"prefs", "list", "--data-dir", data.string()}).out, "")
      << "nothing was written";
}

// Whatever mode is saved, the autoplayer plays level 0 of its gameplay scene to the complete
// panel: every mode tallies goals and shots.
TEST_F(Program, AutoplayCompletesLevelZeroOfEveryMode) {
  const struct {
    const char* mode;
    const char* scene;
    const char* label;  // the mode's name in event lines
  } cases[] = {{"0", "GamePlay1", "World"},
               {"1", "GamePlay2", ""},
               {"2", "GamePlay3", ""},
               {"3", "GamePlay4", ""},
               {"4", "GamePlay5", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(
        Rimshot({"prefs", "set", "lastselectedMode", "int", c.mode, "--data-dir", Dir()}).exitCode,
        0);
    const Result r = Rimshot({"--headless", "--scene", c.scene, "--autoplay", "--seed", "1",
                              "--max-seconds", "60", "--data-dir", Dir()});
    EXPECT_EQ(r.exitCode, 0);
    const std::string label = c.label;
    const size_t started = r.out.find("I Level_started_Mode_" + label + "_Lvl_0\n");
    ASSERT_NE(started, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("I Lvl_complete_Mode_" + label + "_Level_0\n", started), std::string::npos)
        << r.out;
    EXPECT_EQ(r.Count("Lvl_Fail"), 0u) << r.out;
    EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  }
}

// The first start asks about privacy and, once answered, shows the splash and the main menu
// 10 s later; the second start asks nothing and shows the menu after 8 s. The menu shows the
// saved balance each time.
TEST_F(Program, TheFirstStartAsksAboutPrivacyOnceAndEveryStartEndsInTheMainMenu) {
  std::filesystem::create_directories(dir);
  ConsentAnsweredBefore(dir / "data");
  const struct {
    const char* name;
    double menuDue;       // run time at which the main menu is loaded
    const char* coins;    // saved before the run, or null
    const char* pressAt;  // when Yes is pressed on the prompt, or null: no prompt
  } starts[] = {{"first", 12, nullptr, "2"}, {"second", 8, "1250", nullptr}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.name);
    if (start.coins) {
      ASSERT_EQ(Rimshot({"prefs", "set", "TotalLevelreward", "int", start.coins, "--data-dir",
                         Dir() + "/data"})
                    .exitCode,
                0);
    }
    const std::filesystem::path early = dir / (std::string(start.name) + "-early.json");
    const std::filesystem::path before = dir / (std::string(start.name) + "-before.json");
    const std::filesystem::path after = dir / (std::string(start.name) + "-after.json");
    std::ofstream script(dir / "script.txt");
    script << "at 1 dump " << early.string() << "\n";
    if (start.pressAt) script << "at " << start.pressAt << " press Canvas/PrivacyPolicy/Yes\n";
    script << "at " << start.menuDue - 0.3 << " dump " << before.string() << "\n"
           << "at " << start.menuDue + 0.3 << " dump " << after.string() << "\n"
           << "at " << start.menuDue + 0.5 << " quit\n";
    script.close();
    const Result r = Rimshot(
        {"--headless", "--script", (dir / "script.txt").string(), "--data-dir", Dir() + "/data"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
    EXPECT_EQ(ControlText(early, "Canvas/PrivacyPolicy/Yes"), start.pressAt ? "YES" : "(absent)");
    EXPECT_EQ(r.Count("I PrivacyPolicy_Press_Yes\nI Loading Scene\nI PrivacyPolicy_Press_Close"),
              start.pressAt ? 1u : 0u)
        << r.out;
    EXPECT_EQ(ControlText(before, "Canvas/MainMenuPanel/Play"), "(absent)") << "not yet";
    EXPECT_EQ(ControlText(after, "Canvas/MainMenuPanel/Play"), "PLAY");
    EXPECT_EQ(ControlText(after, "Canvas/MainMenuPanel/Coins"), start.coins ? start.coins : "0");
    EXPECT_EQ(Rimshot({"prefs", "get", "UserConsent", "--data-dir", Dir() + "/data"}).out, "1\n");
  }
}

// Quit from the menu ends the run as a finished one ends: the quit hooks save, the store is
// closed (its write-ahead log goes with it) and the exit code is 0, with no time limit set.
TEST_F(Program, QuitYesInTheMenuEndsTheProgramCleanly) {
  std::filesystem::create_directories(dir);
  // A first start's daily reward covers the menu until it is claimed and closed.
  std::ofstream(dir / "quit.txt") << "at 0.5 press Canvas/DailyRewardPanel/Window/Claim\n"
                                  << "at 1 press Canvas/MessagePopup/Okay\n"
                                  << "at 1.5 press Canvas/DailyRewardPanel/Window/Close\n"
                                  << "at 2 press Canvas/MainMenuPanel/Quit\n"
                                  << "at 2.5 press Canvas/QuitPanel/Yes\n";
  const Result r = Rimshot({"--headless", "--scene", "MainMenu", "--script",
                            (dir / "quit.txt").string(), "--data-dir", Dir()},
                           std::chrono::seconds(30));
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.Count("I Quit_Press_Yes\n"), 1u) << r.out;
  EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3-wal")) << "the store was closed";
}

// A broken scene file is a broken install: `check` lists every fault, and the game refuses to
// start, before it touches the store.
TEST_F(Program, BrokenSceneFilesAreListedByCheckAndStopTheGameBeforeItStarts) {
  const Result good = Rimshot({"check"});
  EXPECT_EQ(good.exitCode, 0) << good.out;
  EXPECT_NE(good.out.find("8 scenes"), std::string::npos) << good.out;

  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  std::ofstream(assets / "scenes" / "Splash.json") << "{\"objects\": [{\"name\": \"A\",}]}";
  std::ofstream(assets / "scenes" / "GamePlay3.json")
      << R"({"objects": [{"name": "Sky", "components": {"Camera": {"fieldOfView": "wide"}}}]})";
  setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
  const Result check = Rimshot({"--check"});
  const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"});
  unsetenv("RIMSHOT_ASSETS");

  EXPECT_EQ(check.exitCode, 2) << check.out;
  EXPECT_EQ(check.Count("rimshot: "), 2u) << check.out;
  EXPECT_NE(check.out.find("rimshot: Splash.json: malformed JSON: parse error at line 1"),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find("rimshot: GamePlay3.json: Sky: Camera.fieldOfView: expected a number"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(run.exitCode, 2) << run.out;
  EXPECT_NE(run.out.find("Splash.json: malformed JSON"), std::string::npos) << run.out;
  EXPECT_EQ(run.Count("I pLAYmUSIC"), 0u) << "nothing ran";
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

// The web addresses are part of the install as well.
TEST_F(Program, ABrokenWebAddressFileStopsTheGameBeforeItStarts) {
  const std::filesystem::path assets = dir / "assets";
  std::filesystem::create_directories(dir);
  std::filesystem::copy(std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets", assets,
                        std::filesystem::copy_options::recursive);
  std::ofstream(assets / "web.json") << R"json({"storeListing": "https://a.example",
    "moreApps": "https://b.example", "privacyPolicy": "javascript:alert(1)"})json";
  setenv("RIMSHOT_ASSETS", assets.c_str(), 1);
  const Result check = Rimshot({"check"});
  const Result run = Rimshot({"--headless", "--max-seconds", "1", "--data-dir", Dir() + "/data"});
  unsetenv("RIMSHOT_ASSETS");
  for (const Result* r : {&check, &run}) {
    EXPECT_EQ(r->exitCode, 2) << r->out;
    EXPECT_EQ(r->out,
              "rimshot: web.json: privacyPolicy: expected an http or https address\n"
              "rimshot: web.json: socialPage: missing\n");
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing was stored";
}

// Asked to stop, a windowed game in the middle of play ends as a finished run does: it quits,
// closes the store (which takes its write-ahead log with it; a killed run leaves the log
// behind) and exits with 0, well within a second. A second signal would end it at once.
TEST_F(Program, TermAndInterruptEndAWindowedRunCleanlyAndQuickly) {
  // A display of its own: on one shared with other tests, a window opening takes the focus from
  // this game, whose level would then stand paused.
  const VirtualDisplay display;
  ASSERT_TRUE(display.error().empty()) << display.error();
  const struct {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(
        Rimshot({"prefs", "set", "lastselectedMode", "int", "1", "--data-dir", Dir()}).exitCode, 0);
    Child game({"--scene", "GamePlay2", "--autoplay", "--seed", "1", "--max-seconds", "120",
                "--data-dir", Dir()});
    ASSERT_GT(game.pid, 0);
    // A shot means frames are being played and drawn.
    ASSERT_TRUE(game.ReadUntil("I Shot\n", 60)) << game.text;
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3-wal")) << "the store is open";
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(game.pid, c.signal), 0);
    EXPECT_TRUE(game.ReadUntil(std::string("I Stopping on ") + c.name, 5)) << game.text;
    const Result r = game.Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - asked;
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // A second is the promise; the margin is for a machine busy with other tests.
    EXPECT_LT(took.count(), 2.0);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3-wal")) << "the store was closed";
    EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  }
}

// Without a display SDL would pick a driver that draws into memory, and the game would play on
// for ever in a window nobody sees. It runs headless instead, as it does when no window opens,
// and says so: a bounded run ends at once, having drawn no frame.
TEST_F(Program, WithNoDisplayToDrawOnAStartRunsHeadlessAndSaysSo) {
  const struct {
    const char* why;
    std::vector<std::string> env;
  } cases[] = {
      {"no display at all", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}},
      {"SDL told to draw offscreen", {"SDL_VIDEODRIVER=offscreen"}},
      {"SDL told to draw nowhere", {"SDL_VIDEODRIVER=dummy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> argv = {"env"};
    argv.insert(argv.end(), c.env.begin(), c.env.end());
    argv.insert(argv.end(), {RIMSHOT_BINARY, "--max-seconds", "30", "--data-dir", Dir()});
    const Result run = RunProgram(argv, std::chrono::seconds(25));
    EXPECT_FALSE(run.timedOut) << "30 s of run time took the wall clock's 30 s";
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.Count("no window (No display: SDL's video driver is"), 1u) << run.out;
    EXPECT_EQ(run.Count("): running headless\n"), 1u) << run.out;
    EXPECT_EQ(run.Count("First frame shown"), 0u) << run.out;
  }
}

// The window offers the desktop the game's icon, the one the install paints.
TEST_F(Program, TheWindowCarriesTheGamesIcon) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (./test provides one)";
  Child game({"--max-seconds", "120", "--data-dir", Dir()});
  ASSERT_GT(game.pid, 0);
  ASSERT_TRUE(game.ReadUntil("I First frame shown\n", 60)) << game.text;
  const std::optional<WindowIcon> icon = IconOfWindowOf(game.pid);
  ASSERT_EQ(kill(game.pid, SIGTERM), 0);
  EXPECT_EQ(game.Finish().exitCode, 0);
  ASSERT_TRUE(icon) << "the window has no _NET_WM_ICON";
  ASSERT_EQ(icon->width, 128);
  ASSERT_EQ(icon->height, 128);
  const std::vector<uint8_t> painted = packaging::PaintIcon(128);
  size_t differing = 0;
  for (size_t p = 0; p < icon->argb.size(); ++p) {
    const uint8_t* rgba = &painted[p * 4];
    const uint32_t argb = (uint32_t{rgba[3]} << 24) | (uint32_t{rgba[0]} << 16) |
                          (uint32_t{rgba[1]} << 8) | uint32_t{rgba[2]};
    if (icon->argb[p] != argb) ++differing;
  }
  EXPECT_EQ(differing, 0u) << "pixels unlike the painted icon";
}

namespace {

// The width and height a PNG file says it has, or 0x0 when it is none.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
  auto word = [&](size_t at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                            head[at + 3]);
  };
  return {word(16), word(20)};
}

// What `rimshot prefs get KEY` prints, without its newline, once it prints `want`, or after
// `seconds` whatever it prints then.
std::string PrefWhenItIs(const std::string& dir, const std::string& key, const std::string& want,
                         double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string value;
  do {
    const Result got = Rimshot({"prefs", "get", key, "--data-dir", dir});
    value = got.exitCode == 0 ? got.stdOut.substr(0, got.stdOut.find('\n')) : "(absent)";
    if (value == want) return value;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < end);
  return value;
}

}  // namespace

// The window's size and the full-screen choice a player made are where they left them at the
// next start: a drag of the window's edge in one run, and the next opens at that size; F11 in
// the next, and the one after starts full screen (its settings say so), the window's own size
// still kept for when it leaves full screen. A size on the command line is the run's own.
TEST_F(Program, TheWindowsSizeAndFullScreenAreKeptForTheNextStart) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (./test provides one)";
  ConsentAnsweredBefore(dir);
  auto play = [&](const std::function<void(pid_t)>& player) {
    Child game({"--scene", "MainMenu", "--max-seconds", "120", "--data-dir", Dir()});
    ASSERT_GT(game.pid, 0);
    ASSERT_TRUE(game.ReadUntil("I First frame shown\n", 60)) << game.text;
    player(game.pid);
    ASSERT_EQ(kill(game.pid, SIGTERM), 0);
    const Result r = game.Finish();
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(("\n" + r.out).find("\nE "), std::string::npos) << r.out;
  };
  auto shownAs = [&](const char* name, std::vector<std::string> more = {}) {
    const std::filesystem::path shot = dir / name;
    std::vector<std::string> args = {"--scene", "MainMenu",    "--screenshot-at",
                                     "1",       shot.string(), "--max-seconds",
                                     "1.5",     "--data-dir",  Dir()};
    args.insert(args.end(), more.begin(), more.end());
    const Result r = Rimshot(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    return PngSize(shot);
  };
  EXPECT_EQ(shownAs("first.png"), std::pair(540, 960));

  play([&](pid_t game) {
    ASSERT_TRUE(ResizeWindowOf(game, 600, 800));
    EXPECT_EQ(PrefWhenItIs(Dir(), "WindowWidth", "600", 30), "600");
    EXPECT_EQ(PrefWhenItIs(Dir(), "WindowHeight", "800", 5), "800");
  });
  EXPECT_EQ(shownAs("sized.png"), std::pair(600, 800));
  EXPECT_EQ(PrefWhenItIs(Dir(), "FullScreen", "0", 0), "0");

  play([&](pid_t game) {
    ASSERT_TRUE(PressF11In(game));
    EXPECT_EQ(PrefWhenItIs(Dir(), "FullScreen", "1", 30), "1");
  });
  // A size on the command line opens a window of that size, and keeps nothing of its own.
  EXPECT_EQ(shownAs("given.png", {"--size", "500x700"}), std::pair(500, 700));
  EXPECT_EQ(PrefWhenItIs(Dir(), "WindowWidth", "600", 0), "600");
  EXPECT_EQ(PrefWhenItIs(Dir(), "FullScreen", "1", 0), "1");

  // The settings' switch says ON, and pressed, takes the window out of full screen for good.
  const std::filesystem::path script = dir / "settings.txt", dump = dir / "settings.json";
  std::ofstream(script) << "at 1 press Canvas/DailyRewardPanel/Window/Claim\n"
                        << "at 1.5 press Canvas/MessagePopup/Okay\n"
                        << "at 2 press Canvas/DailyRewardPanel/Window/Close\n"
                        << "at 2.5 press Canvas/MainMenuPanel/Settings\n"
                        << "at 3.5 dump " << dump.string() << "\n"
                        << "at 3.6 press Canvas/SettingsPanel/Window/FullScreen/On\n";
  const Result shown = Rimshot({"--scene", "MainMenu", "--script", script.string(), "--max-seconds",
                                "4.5", "--data-dir", Dir()});
  ASSERT_EQ(shown.exitCode, 0) << shown.out;
  EXPECT_EQ(("\n" + shown.out).find("\nE "), std::string::npos) << shown.out;
  EXPECT_EQ(ControlText(dump, "Canvas/SettingsPanel/Window/FullScreen/On"), "ON");
  EXPECT_EQ(ControlText(dump, "Canvas/SettingsPanel/Window/FullScreen/Off"), "(absent)");
  EXPECT_EQ(PrefWhenItIs(Dir(), "FullScreen", "0", 0), "0");
}

// Each game keeps its own copy of the store and writes it back, so a second one on a folder in
// use would undo the first one's payments. It refuses to start, and so does a prefs command
// that would write; reading goes on. The first game plays on and every payment it logged is
// in the file.
TEST_F(Program, ASecondGameOnAFolderInUseExitsThreeAndTheFirstLosesNothing) {
  ASSERT_EQ(Rimshot({"prefs", "set", "lastselectedMode", "int", "1", "--data-dir", Dir()}).exitCode,
            0);
  Child first(
      {"--headless", "--scene", "GamePlay2", "--autoplay", "--seed", "1", "--data-dir", Dir()});
  ASSERT_GT(first.pid, 0);
  ASSERT_TRUE(first.ReadUntil("I TotalLevelreward ", 60)) << first.text;

  const std::string says =
      "Data folder " + Dir() + " is in use by another game or prefs command (it holds " +
      (dir / "prefs.sqlite3.lock").string() + "); the store is left as it is\n";
  const struct {
    std::vector<std::string> args;
    const char* prefix;
  } refused[] = {
      {{"--headless", "--scene", "GamePlay2", "--autoplay", "--seed", "2", "--max-seconds", "30",
        "--data-dir", Dir()},
       "rimshot: "},
      {{"prefs", "set", "TotalLevelreward", "int", "1000000", "--data-dir", Dir()},
       "rimshot prefs: "},
      {{"prefs", "delete", "TotalLevelreward", "--data-dir", Dir()}, "rimshot prefs: "},
  };
  for (const auto& run : refused) {
    SCOPED_TRACE(run.args[0] + " " + run.args[1]);
    const Result r = Rimshot(run.args, std::chrono::seconds(30));
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_EQ(r.stdErr, run.prefix + says);
    EXPECT_EQ(r.Count("pLAYmUSIC"), 0u) << "nothing ran";
  }
  EXPECT_EQ(Rimshot({"prefs", "get", "lastselectedMode", "--data-dir", Dir()}).stdOut, "1\n")
      << "reading needs no hold";

  // More payments after the refusals, then a clean end.
  const size_t seen = first.text.size();
  ASSERT_TRUE(first.ReadUntil("I Lvl_complete_Mode__Level_1\n", 120)) << first.text.substr(seen);
  ASSERT_EQ(kill(first.pid, SIGTERM), 0);
  const Result r = first.Finish();
  EXPECT_EQ(r.exitCode, 0) << r.out;
  const LedgerReading ledger = ReadLedger(r.out);
  EXPECT_EQ(ledger.broken, "");
  ASSERT_GE(ledger.lines, 2) << r.out;
  EXPECT_EQ(Rimshot({"prefs", "get", "TotalLevelreward", "--data-dir", Dir()}).stdOut,
            std::to_string(*ledger.last) + "\n");
  // Held only while a program runs.
  EXPECT_EQ(Rimshot({"prefs", "set", "coins", "int", "5", "--data-dir", Dir()}).exitCode, 0);
}

// The store turns writes down during a run: another program holds its write lock (as a plain
// SQLite client in the middle of a write does, from before the start: the store opens and
// reads, but cannot write), or the disk has no room for the run's writes (a file size limit,
// the same refusal a full disk gives). The player is told at the first refusal, nothing is
// shown as paid that the store did not keep, and a write tried again 3 s later is refused too:
// the run ends with one error and exit code 3, not 0.
TEST_F(Program, AStoreThatTurnsWritesDownIsToldToThePlayerAndEndsTheRunWithExitThree) {
  const std::filesystem::path file = dir / "prefs.sqlite3";
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
    size_t fileSizeLimitKb;  // 0: the write lock is held instead
  } cases[] = {
      {"held write lock",
       {"--headless", "--scene", "MainMenu", "--script", (dir / "claim.txt").string(),
        "--max-seconds", "30"},
       "cannot write: database is locked",
       0},
      // The smallest limit the store opens under: its shared-memory index is 32 KB.
      {"full disk",
       {"--headless", "--scene", "GamePlay2", "--autoplay", "--seed", "1", "--max-seconds", "60"},
       "disk I/O error",
       32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    ConsentAnsweredBefore(dir);
    ASSERT_EQ(
        Rimshot({"prefs", "set", "lastselectedMode", "int", "1", "--data-dir", Dir()}).exitCode, 0);
    ASSERT_EQ(
        Rimshot({"prefs", "set", "TotalLevelreward", "int", "250", "--data-dir", Dir()}).exitCode,
        0);
    // A first start's daily reward pays at Claim; the dump is taken once the watch has told.
    std::ofstream(dir / "claim.txt") << "at 0.5 press Canvas/DailyRewardPanel/Window/Claim\n"
                                     << "at 1 dump " << (dir / "claim.json").string() << "\n";
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", Dir()});
    Result r;
    if (c.fileSizeLimitKb) {
      args.insert(args.begin(), {"bash", "-c",
                                 "trap '' XFSZ; ulimit -f " + std::to_string(c.fileSizeLimitKb) +
                                     "; exec \"$0\" \"$@\"",
                                 RIMSHOT_BINARY});
      r = RunProgram(args);
    } else {
      const ClientWriting client(file);
      r = Rimshot(args);
    }
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_GE(r.Count("I pLAYmUSIC"), 1u) << "the run started";
    EXPECT_EQ(r.Count(" turned a write down: the player is told, and the store is tried again\n"),
              1u)
        << r.out;
    const std::string says = "rimshot: Preference store " + file.string() + " refuses writes (";
    EXPECT_EQ(r.stdErr.rfind(says, 0), 0u) << r.stdErr;
    EXPECT_NE(r.stdErr.find(c.reason), std::string::npos) << r.stdErr;
    EXPECT_TRUE(r.stdErr.ends_with("); ending the run, so that nothing more goes unsaved\n"))
        << r.stdErr;
    const LedgerReading ledger = ReadLedger(r.out);
    EXPECT_EQ(ledger.broken, "");
    EXPECT_EQ(Rimshot({"prefs", "get", "TotalLevelreward", "--data-dir", Dir()}).stdOut,
              std::to_string(250 + ledger.sum) + "\n")
        << "every payment logged is stored";
    if (!c.fileSizeLimitKb) {
      EXPECT_EQ(ledger.lines, 0) << r.out;
      EXPECT_EQ(ControlText(dir / "claim.json", "Canvas/MessagePopup/Okay"), "OKAY")
          << "the popup is up";
      EXPECT_EQ(ControlText(dir / "claim.json", "Canvas/MainMenuPanel/Coins"), "250");
    }
  }
}

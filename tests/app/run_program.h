#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// What one run of a program printed, and how it ended.
struct Result {
  int exitCode = -1;      // -1: it did not start, or a signal ended it
  bool timedOut = false;  // still running at its time limit, and killed
  std::string out;        // standard output and error together, in the order they came
  std::string stdOut;
  std::string stdErr;
  long peakRssKb = 0;  // its peak resident memory (the kernel's maxrss)
  // How often `text` occurs in `out`.
  size_t Count(const std::string& text) const;
};

// Runs `argv` (argv[0] is looked up on PATH when it has no slash) and collects what it prints.
// A run still going after `limit` is killed and reported as timed out, so a fault that keeps
// the program running fails the test instead of holding it up.
Result RunProgram(std::vector<std::string> argv,
                  std::chrono::steady_clock::duration limit = std::chrono::seconds(120));

// Runs the game program with `args`, headless or not as they say.
Result Rimshot(std::vector<std::string> args,
               std::chrono::steady_clock::duration limit = std::chrono::seconds(120));

// A player who answered the consent form in an earlier run, in the data folder `dataDir`: the
// answer kept and the consent step marked done, so a start neither holds the game nor shows the
// form.
void ConsentAnsweredBefore(const std::filesystem::path& dataDir);

// A test of whole runs, with a folder of its own (`dir`: absent at the start, removed at the end).
struct Program : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("rimshot-program-" + std::to_string(getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Dir() const { return dir.string(); }
};

// The text of the control at `path` in a screen dump (the script command `dump`), or
// "(absent)" when it is not shown.
std::string ControlText(const std::filesystem::path& dump, const std::string& path);

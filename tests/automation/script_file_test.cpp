/*
 * Checks which paths ReadScriptFile agrees to read and the exact error for each one it refuses.
 * The fixture gives every test an empty folder, in which regular files, a pipe and a link are set
 * up.
 */
#include "platform/automation/script_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/automation/script_runner.h"

namespace engine {
namespace {

// The folder's name holds the process id, so test programs running at once do not share it. It is
// cleared before each test as well as after, in case an earlier run left something behind.
struct ScriptFile : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("rimshot-script-file-" + std::to_string(getpid()));
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
};

// Devices and pipes never end, or wait for a writer: they are refused without a read.
TEST_F(ScriptFile, OnlyRegularFilesUpToTheLimitAreRead) {
  const std::filesystem::path fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // One byte over the limit of 1048576, the smallest size that must be refused.
  const std::filesystem::path big = Write("big.txt", std::string(ScriptRunner::kMaxBytes + 1, '#'));
  const struct {
    std::filesystem::path file;
    std::string error;
  } cases[] = {
      {"/dev/zero", "script /dev/zero: not a regular file but a device"},
      {fifo, "script " + fifo.string() + ": not a regular file but a pipe"},
      {dir, "script " + dir.string() + ": not a regular file but a directory"},
      {dir / "none.txt", "script " + (dir / "none.txt").string() + ": No such file or directory"},
      {big, "script " + big.string() + ": larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    const Result<std::string> text = ReadScriptFile(c.file);
    // A result that holds text has no error to compare, so the case is reported and skipped. Only
    // the size is printed, as the text could be a megabyte.
    if (text) {
      ADD_FAILURE() << "read " << c.file << ": " << text->size() << " bytes";
      continue;
    }
    EXPECT_EQ(text.error(), c.error);
  }
}

TEST_F(ScriptFile, AFileThatJustFitsIsReadWholeAlsoThroughALink) {
  // The command with its line break is 10 bytes, so the padding brings the file to exactly
  // kMaxBytes, the largest size accepted.
  const std::string content = std::string("at 0 quit\n").append(ScriptRunner::kMaxBytes - 10, '\n');
  const std::filesystem::path file = Write("fits.txt", content);
  std::filesystem::create_symlink(file, dir / "link.txt");
  // The link must be followed to the regular file behind it, not refused for being a link.
  for (const std::filesystem::path& path : {file, dir / "link.txt"}) {
    const Result<std::string> text = ReadScriptFile(path);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, content);
  }
}

}  // namespace
}  // namespace engine

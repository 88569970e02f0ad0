/*
 * Builds a small tree in the temporary directory before each fixture test and asks the readers for
 * names that lead to ordinary files, links, a pipe, a directory, a device or nothing. ReadDataFile
 * is held to a folder, so its tests compare both the text read and the exact refusal.
 * ReadRegularFile takes a bare path and is checked for the kind and size of the file alone.
 * NamesAFileInside gets just a name and needs no tree.
 */
#include "platform/core/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The limit is inclusive: sub/fits.json with 100 bytes is read and big.json with 101 is refused.
// The number is also spelled out in the expected messages, so the two change together.
constexpr size_t kLimit = 100;

// A data folder with one file of each kind a name may lead to, and a file beside the folder.
struct DataFile : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's trees. This
  // member must stay ahead of folder, which is initialised from it.
  fs::path root = fs::temp_directory_path() / ("rimshot-data-file-" + std::to_string(getpid()));
  fs::path folder = root / "assets";
  void SetUp() override {
    // Leftovers of an interrupted run with the same process id would make mkfifo and
    // create_symlink fail, as neither replaces an existing entry.
    fs::remove_all(root);
    // One call makes assets, sub and a directory that merely has a file's name. The writes below
    // rely on it, since an output stream creates no directories.
    fs::create_directories(folder / "sub" / "folder.json");
    Write(folder / "good.json", "{}");
    Write(folder / "sub" / "fits.json", std::string(kLimit, ' '));
    Write(folder / "big.json", std::string(kLimit + 1, ' '));
    Write(root / "secret.json", "{\"key\": \"outside\"}");
    // Nobody ever opens this pipe for writing, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.json");
    fs::create_symlink(root / "secret.json", folder / "out.json");
    // A relative target counts from the directory that holds the link, so this one ends at
    // secret.json beside the folder.
    fs::create_symlink("../secret.json", folder / "relative_out.json");
    // A link to a directory lets "up/secret.json" leave the folder without any ".." in the name.
    fs::create_symlink(root, folder / "up");
    fs::create_symlink("sub/fits.json", folder / "in.json");
  }
  // remove_all deletes links themselves and does not follow them, so /dev/zero stays untouched.
  void TearDown() override { fs::remove_all(root); }
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
};

TEST_F(DataFile, ARegularFileOfTheFolderIsReadAlsoThroughALinkThatStaysInside) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"good.json", "{}"},
      {"sub/fits.json", std::string(kLimit, ' ')},
      {"in.json", std::string(kLimit, ' ')},
      {"sub/../good.json", "{}"},
  };
  for (const auto& c : cases) {
    const Result<std::string> text = ReadDataFile(folder, c.name, kLimit);
    ASSERT_TRUE(text) << c.name << ": " << text.error();
    EXPECT_EQ(*text, c.text) << c.name;
  }
}

// Devices never end and pipes wait for a writer; a name may not reach past the folder by any
// way: each is refused before a byte is read, with the reason and the path.
TEST_F(DataFile, EverythingButARegularFileInsideTheFolderWithinTheLimitIsRefused) {
  // Messages give the path as asked for and then the resolved one. The temporary directory may
  // itself be reached through a link, so the resolved half is built from the canonical root.
  const std::string r = fs::canonical(root).string();
  const std::string a = r + "/assets";
  const struct {
    std::string name;
    // Where a name leads is judged before what it leads to: "." is a directory and zero.json a
    // device, yet both are reported as leading out.
    std::string error;
  } cases[] = {
      {"zero.json", "leads out of " + a + " (" + folder.string() + "/zero.json is /dev/zero)"},
      {"fifo.json", "not a regular file but a pipe (" + folder.string() + "/fifo.json)"},
      {"sub/folder.json",
       "not a regular file but a directory (" + folder.string() + "/sub/folder.json)"},
      {"big.json", "larger than 100 bytes (" + folder.string() + "/big.json)"},
      {"out.json",
       "leads out of " + a + " (" + folder.string() + "/out.json is " + r + "/secret.json)"},
      {"relative_out.json", "leads out of " + a + " (" + folder.string() +
                                "/relative_out.json is " + r + "/secret.json)"},
      {"up/secret.json",
       "leads out of " + a + " (" + folder.string() + "/up/secret.json is " + r + "/secret.json)"},
      {"../secret.json",
       "leads out of " + a + " (" + folder.string() + "/../secret.json is " + r + "/secret.json)"},
      {(root / "secret.json").string(),
       "leads out of " + a + " (" + root.string() + "/secret.json is " + r + "/secret.json)"},
      {"/dev/zero", "leads out of " + a + " (/dev/zero is /dev/zero)"},
      {".", "leads out of " + a + " (" + folder.string() + "/. is " + a + ")"},
      {"missing.json", "cannot be read (" + folder.string() + "/missing.json)"},
  };
  for (const auto& c : cases) {
    const Result<std::string> text = ReadDataFile(folder, c.name, kLimit);
    if (text) {
      ADD_FAILURE() << c.name << ": read " << text->size() << " bytes";
      continue;
    }
    EXPECT_EQ(text.error(), c.error) << c.name;
  }
  // A device inside the folder read from.
  EXPECT_EQ(ReadDataFile("/dev", "zero", kLimit).error(),
            "not a regular file but a device (/dev/zero)");
}

// Without a folder there is no boundary to keep, so out.json is followed to the file outside, and
// the messages carry no path.
TEST_F(DataFile, AFileOfNoFolderIsStillARegularFileWithinTheLimit) {
  EXPECT_EQ(ReadRegularFile("/dev/zero", kLimit).error(), "not a regular file but a device");
  EXPECT_EQ(ReadRegularFile(folder / "fifo.json", kLimit).error(), "not a regular file but a pipe");
  EXPECT_EQ(ReadRegularFile(folder / "big.json", kLimit).error(), "larger than 100 bytes");
  EXPECT_EQ(ReadRegularFile(folder / "none", kLimit).error(), "No such file or directory");
  const Result<std::string> outside = ReadRegularFile(folder / "out.json", kLimit);
  ASSERT_TRUE(outside) << outside.error();
  EXPECT_EQ(*outside, "{\"key\": \"outside\"}");
}

// The decision rests on the name's text: "menu/../../a.json" goes one down and two up and so ends
// above its start, while the dots in "a..b.json" belong to a file name.
TEST(DataFileName, OnlyARelativePathWithoutStepsUpNamesAFileInside) {
  for (const char* good : {"a.json", "menu/panel.json", "./a.json", "a..b.json"})
    EXPECT_TRUE(NamesAFileInside(good)) << good;
  for (const char* bad : {"", "/etc/passwd", "../a.json", "menu/../../a.json", ".."})
    EXPECT_FALSE(NamesAFileInside(bad)) << bad;
}

}  // namespace
}  // namespace engine

/*
 * Checks that a data folder has one holder at a time, that the hold survives a move and ends with
 * its scope, and that a failure names the folder.
 */
#include "platform/store/folder_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace engine {
namespace {

TEST(FolderLock, OneHolderAtATimeAndFreeAgainOnceLetGo) {
  TempDir dir;
  const std::filesystem::path folder = dir.path() / "data";
  {
    Result<FolderLock> held = FolderLock::Take(folder);
    ASSERT_TRUE(held) << held.error();
    const Result<FolderLock> second = FolderLock::Take(folder);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "Data folder " + folder.string() +
                                  " is in use by another game or prefs command (it holds " +
                                  (folder / "prefs.sqlite3.lock").string() +
                                  "); the store is left as it is");
    // Handed on, it is still held.
    FolderLock moved = std::move(*held);
    // The lock now belongs to moved, so a hold lost in the move would let this Take succeed.
    EXPECT_FALSE(FolderLock::Take(folder));
  }
  EXPECT_TRUE(FolderLock::Take(folder));
}

TEST(FolderLock, AFolderThatCannotBeMadeIsNamed) {
  TempDir dir;
  // A plain file in the parent's place makes creating the folder fail, even for root.
  std::ofstream(dir.path() / "file") << "not a folder";
  const Result<FolderLock> held = FolderLock::Take(dir.path() / "file" / "data");
  ASSERT_FALSE(held);
  // Compares only the start, as the system's own reason follows the parenthesis.
  EXPECT_EQ(held.error().rfind(
                "Data folder " + (dir.path() / "file" / "data").string() + " cannot be made (", 0),
            0u)
      << held.error();
}

}  // namespace
}  // namespace engine

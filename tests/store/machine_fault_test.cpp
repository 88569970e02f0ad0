#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "faulty_files.h"
#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything in the folder but the store's own companions, which SQLite makes and removes.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct MachineFault {
  const char* name;
  FaultyFiles::Fault fault;
  bool storeThere;   // a sound store with the player's coins, or no file yet
  const char* says;  // the reason, as the error gives it
};

void PrintTo(const MachineFault& c, std::ostream* out) {
  *out << c.name;
}

using Fault = FaultyFiles::Fault;
const MachineFault kFaults[] = {
    {"AFileOfAnotherUser", Fault::DenyOpen, true,
     "unable to open database file: Permission denied"},
    {"AFileTheSystemRefuses", Fault::RefuseOpen, true, "access permission denied"},
    {"AReadOnlyFile", Fault::ReadOnly, true, "the file can be read but not written"},
    {"ALockHeldTooLong", Fault::Locked, true, "database is locked; another program holds the file"},
    {"AFailingDisk", Fault::ReadError, true, "disk I/O error: Input/output error"},
    {"AFullDiskAtTheLogIndex", Fault::SharedMemoryFull, true,
     "disk I/O error: No space left on device"},
    {"AFolderOfAnotherUser", Fault::DenyOpen, false,
     "unable to open database file: Permission denied"},
    {"AFullDiskForANewFile", Fault::DiskFull, false, "database or disk is full"},
};

class StoreMachineFault : public ::testing::TestWithParam<MachineFault> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
};

// Only a file that is no store of ours is moved aside. One the machine keeps us from is left
// as it is, for the run after the machine is put right, and the error names file and reason.
TEST_P(StoreMachineFault, LeavesTheFileAsItIsAndNamesFileAndReason) {
  const MachineFault& c = GetParam();
  if (c.storeThere) MustOpen(file_)->SetInt("coins", 7);
  const std::string before = ReadBytes(file_);
  const std::vector<std::string> names = Names(dir_.path());
  {
    Log::Capture log;
    FaultyFiles faulty(c.fault);
    auto store = PreferenceStore::Open(file_);
    ASSERT_FALSE(store) << "the store opened";
    const std::string expected = "Preference store " + file_.string() +
                                 (c.storeThere ? " cannot be opened (" : " cannot be made (") +
                                 c.says;
    EXPECT_EQ(store.error().rfind(expected, 0), 0u) << store.error();
    if (c.storeThere) {
      EXPECT_TRUE(store.error().ends_with("; the file is left as it is")) << store.error();
    }
    EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
  }
  EXPECT_TRUE(ReadBytes(file_) == before) << "the file changed";
  if (c.storeThere) {
    EXPECT_EQ(Names(dir_.path()), names);
  }
  for (const std::string& name : Names(dir_.path()))
    EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
  Log::Capture log;
  EXPECT_EQ(MustOpen(file_)->GetInt("coins"), c.storeThere ? 7 : 0);
  EXPECT_FALSE(log.HasErrors());
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreMachineFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

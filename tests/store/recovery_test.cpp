/*
 * Checks what opening does with a file the store cannot use. Foreign or damaged files must be
 * renamed out of the way and replaced by an empty store, with one error line naming both paths,
 * while a file that is locked or cannot be created must give an error and stay untouched. A
 * parameterised fixture runs the first case over kBadFiles, each entry making its own bad file;
 * the helpers compare raw bytes and search the folder for moved copies.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/move_aside.h"
#include "platform/store/preference_store.h"
#include "raw_sql.h"
#include "temp_dir.h"

namespace engine {
namespace {

void WriteBytes(const std::filesystem::path& file, const std::string& bytes,
                std::ios::openmode mode = std::ios::trunc) {
  std::ofstream out(file, std::ios::binary | std::ios::out | mode);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives an empty string when the file cannot be opened, so a missing file fails a comparison with
// known contents instead of throwing.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Garbage(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Files that were moved aside next to `file`.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> found;
  std::string prefix = file.filename().string() + ".corrupt-";
  // Companion files are skipped so one moved store counts once. The iterator's order is
  // unspecified, so callers with several results must sort.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm"))
      found.push_back(entry.path());
  }
  return found;
}

struct BadFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by its name and argument type and prints the entry's name in place of raw
// bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.name;
}

const BadFile kBadFiles[] = {
    {"garbage bytes", [](const auto& file) { WriteBytes(file, Garbage(8192)); }},
    {"a short text", [](const auto& file) { WriteBytes(file, "coins=100\n"); }},
    {"a database of another program",
     [](const auto& file) {
       RawSql(file,
              "CREATE TABLE scores(id INTEGER PRIMARY KEY, name TEXT); "
              "INSERT INTO scores VALUES(1, 'x')");
     }},
    {"a prefs table of another shape",
     [](const auto& file) {
       RawSql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)");
     }},
    {"a prefs table whose own check turns values down",
     [](const auto& file) {
       // The store writes its text values with the type 'string', which this check turns down,
       // although the columns have the right names.
       RawSql(file,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
              "type TEXT NOT NULL CHECK(type IN ('int','float','text')), value)");
     }},
    {"a damaged page",
     [](const auto& file) {
       {
         // This store is closed at the end of the block, which lets SQLite move the log into the
         // main file before its bytes are overwritten.
         auto store = MustOpen(file);
         for (int i = 0; i < 400; ++i)
           store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
       }
       std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
       // With pages of 4096 bytes this is offset 12288, the start of the fourth page, so the
       // garbage covers that page's header. The 400 strings hold 40000 bytes, enough to reach past
       // it.
       f.seekp(3 * 4096);
       f.write(Garbage(64).data(), 64);
     }},
    {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
};

class StoreRecovery : public ::testing::TestWithParam<BadFile> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
};

TEST_P(StoreRecovery, AnUnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Made before the capture starts, because making the damaged page opens a store itself and the
  // test counts log lines.
  GetParam().make(file_);
  bool wasFile = std::filesystem::is_regular_file(file_);
  std::string original = wasFile ? ReadBytes(file_) : "";

  Log::Capture log;
  auto store = MustOpen(file_);
  ASSERT_EQ(log.lines().size(), 1u);
  const Log::Line line = log.lines()[0];
  EXPECT_EQ(line.level, Log::Level::Error);
  EXPECT_NE(line.text.find(file_.string() + " is unusable ("), std::string::npos) << line.text;
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->Entries().empty());

  auto moved = MovedAside(file_);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(line.text.find(moved[0].string()), std::string::npos) << line.text;
  if (wasFile) {
    EXPECT_EQ(ReadBytes(moved[0]), original);
  }

  // The fresh file is a sound store from the start.
  ASSERT_TRUE(store->SetInt("coins", 3));
  // Closes the file so the next open starts from disk; it must find a usable store and move
  // nothing more, leaving the count at one.
  store.reset();
  log.Clear();
  EXPECT_EQ(MustOpen(file_)->GetInt("coins"), 3);
  EXPECT_FALSE(log.HasErrors());
  EXPECT_EQ(MovedAside(file_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, StoreRecovery, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                           // Test names may not hold spaces: "a short text" becomes "ashorttext".
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

TEST(MoveAside, TakesTheLogAndSharedMemoryFilesAlong) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  WriteBytes(file, "main");
  WriteBytes(file.string() + "-wal", "log");
  WriteBytes(file.string() + "-shm", "shared");
  // SQLite finds a log by adding "-wal" to the database's name, so the companions must take the
  // moved file's new name to stay with it.
  auto moved = MoveAside(file);
  ASSERT_TRUE(moved) << moved.error();
  EXPECT_TRUE(moved->filename().string().starts_with("prefs.sqlite3.corrupt-"));
  EXPECT_EQ(ReadBytes(*moved), "main");
  EXPECT_EQ(ReadBytes(moved->string() + "-wal"), "log");
  EXPECT_EQ(ReadBytes(moved->string() + "-shm"), "shared");
  for (const char* left : {"", "-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(file.string() + left)) << left;
}

TEST(StoreRecoveryTwice, EachBadFileKeepsItsOwnCopy) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  Log::Capture log;
  for (const char* text : {"first", "second"}) {
    WriteBytes(file, text);
    // The returned store is dropped at once, so the file is closed before the next round
    // overwrites it.
    MustOpen(file);
  }
  std::vector<std::string> contents;
  for (const auto& moved : MovedAside(file)) contents.push_back(ReadBytes(moved));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Without a file the player's progress would be lost at exit: no store, and the error says why.
TEST(StoreWithoutFile, NoStoreWhenNoFileCanBeMade) {
  TempDir dir;
  // A plain file where the data folder should be: nothing can be created beneath it.
  WriteBytes(dir.path() / "data", "not a folder");
  auto file = dir.path() / "data" / "prefs.sqlite3";

  Log::Capture log;
  auto store = PreferenceStore::Open(file);
  ASSERT_FALSE(store);
  EXPECT_NE(store.error().find(file.string() + " cannot be made ("), std::string::npos)
      << store.error();
  EXPECT_TRUE(log.lines().empty()) << "the one error is the caller's to report";
  EXPECT_EQ(ReadBytes(dir.path() / "data"), "not a folder");
}

// A support tool holding the file is no reason to throw the player's data away, nor to play on
// without it.
TEST(StoreWithoutFile, AFileHeldByAnotherProgramIsLeftAlone) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  MustOpen(file)->SetInt("coins", 7);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode
  // keeps the file lock itself, so even reading fails.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  {
    Log::Capture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_FALSE(store);
    EXPECT_NE(store.error().find(file.string() + " cannot be opened (database is locked; "
                                                 "another program holds the file)"),
              std::string::npos)
        << store.error();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(MovedAside(file).empty());
  }
  // Closing rolls back the open transaction and drops the lock, after which the old value must be
  // there.
  sqlite3_close(other);
  EXPECT_EQ(MustOpen(file)->GetInt("coins"), 7);
}

// Another program in the middle of a write keeps the store from trying one at the open; the file
// is still the game's, read as it is, and written once the other program is done.
TEST(StoreWithoutFile, AFileAnotherProgramIsWritingToIsOpenedAndRead) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  MustOpen(file)->SetInt("coins", 7);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Takes only the write lock; readers go on in write-ahead mode, so the open can succeed and see
  // 7.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Log::Capture log;
  auto opened = PreferenceStore::Open(file);
  ASSERT_TRUE(opened) << opened.error();
  auto& store = *opened;
  EXPECT_EQ(store->GetInt("coins"), 7);
  EXPECT_FALSE(log.HasErrors());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->SetInt("coins", 8));
  // A second store reads the file while the first is still open, so 8 must have reached the file.
  EXPECT_EQ(MustOpen(file)->GetInt("coins"), 8);
  EXPECT_TRUE(MovedAside(file).empty());
}

TEST(StoreInMemory, HoldsValuesWithoutComplaint) {
  Log::Capture log;
  auto store = PreferenceStore::InMemory();
  EXPECT_TRUE(store->SetInt("coins", 5));
  EXPECT_TRUE(store->DeleteKey("coins"));
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_FALSE(log.HasErrors());
}

}  // namespace
}  // namespace engine

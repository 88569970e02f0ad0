#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "raw_sql.h"
#include "temp_dir.h"

namespace engine {
namespace {

class StoreBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = MustOpen(file_);
    ASSERT_TRUE(store_->SetInt("coins", 100));
    ASSERT_TRUE(store_->SetString("name", "Ann"));
  }

  // From here on the file refuses the key "boom", the way a full disk refuses a write.
  void RefuseKeyBoom() {
    RawSql(file_,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'boom' "
           "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }

  // What the file holds, as a support tool sees it.
  std::vector<std::vector<std::string>> OnDisk() {
    return RawSql(file_, "SELECT key, value FROM prefs ORDER BY key");
  }

  void ExpectStartingState(const PreferenceStore& store) {
    EXPECT_EQ(store.GetInt("coins"), 100);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_FALSE(store.HasKey("unlocked"));
    EXPECT_FALSE(store.HasKey("boom"));
    EXPECT_EQ(store.Entries().size(), 2u);
  }

  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
  std::unique_ptr<PreferenceStore> store_;
};

TEST_F(StoreBatch, WritesReachTheFileTogetherAtTheEnd) {
  auto before = OnDisk();
  bool committed = store_->Batch([&] {
    store_->SetInt("coins", store_->GetInt("coins") - 30);
    store_->SetInt("unlocked", 1);
    // Reads inside the batch see its own writes; the file does not yet.
    store_->SetInt("coins", store_->GetInt("coins") - 20);
    store_->DeleteKey("name");
    EXPECT_EQ(OnDisk(), before);
  });
  EXPECT_TRUE(committed);
  EXPECT_EQ(store_->GetInt("coins"), 50);
  store_ = MustOpen(file_);
  EXPECT_EQ(store_->GetInt("coins"), 50);
  EXPECT_EQ(store_->GetInt("unlocked"), 1);
  EXPECT_FALSE(store_->HasKey("name"));
}

TEST_F(StoreBatch, AnExceptionAbandonsEveryWriteOfTheBatch) {
  EXPECT_THROW(store_->Batch([&] {
    store_->SetInt("coins", 70);
    store_->Batch([&] { store_->SetInt("unlocked", 1); });
    store_->DeleteAll();
    store_->SetString("name", "Bob");
    throw std::runtime_error("purchase cancelled");
  }),
               std::runtime_error);
  ExpectStartingState(*store_);
  ExpectStartingState(*MustOpen(file_));
}

TEST_F(StoreBatch, AWriteTheFileRefusesRollsBackTheWholeBatch) {
  RefuseKeyBoom();
  Log::Capture log;
  bool committed = store_->Batch([&] {
    store_->DeleteAll();
    store_->SetInt("coins", 70);
    store_->SetInt("unlocked", 1);
    store_->SetInt("boom", 1);
    store_->SetString("name", "Bob");
  });
  EXPECT_FALSE(committed);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
  EXPECT_NE(log.lines()[0].text.find(file_.string()), std::string::npos);
  EXPECT_NE(log.lines()[0].text.find("disk full"), std::string::npos);
  ExpectStartingState(*store_);
  store_.reset();
  ExpectStartingState(*MustOpen(file_));
}

TEST_F(StoreBatch, ARefusedWriteLeavesMemoryAsTheFileIs) {
  RefuseKeyBoom();
  Log::Capture log;
  EXPECT_FALSE(store_->SetInt("boom", 1));
  EXPECT_FALSE(store_->HasKey("boom"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("\"boom\""), std::string::npos);
  // The store goes on working for everything the file accepts.
  EXPECT_TRUE(store_->SetInt("coins", 5));
  EXPECT_EQ(MustOpen(file_)->GetInt("coins"), 5);
}

// What is told after a commit is told only of writes the file holds: at once outside a batch,
// at the end of the outermost batch inside one (the file holding them by then), never for a
// batch that was abandoned or refused.
TEST_F(StoreBatch, AfterCommitRunsOnlyOnceTheWritesAreInTheFile) {
  RefuseKeyBoom();
  const struct {
    const char* name;
    bool boom;   // the batch writes a key the file refuses
    bool raise;  // the batch throws
    bool told;
  } cases[] = {{"committed", false, false, true},
               {"refused", true, false, false},
               {"abandoned", false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> coinsOnDiskWhenTold;
    auto batch = [&] {
      store_->Batch([&] {
        store_->SetInt("coins", 70);
        store_->Batch([&] {
          store_->AfterCommit(
              [&] { coinsOnDiskWhenTold.push_back(MustOpen(file_)->GetInt("coins")); });
        });
        EXPECT_TRUE(coinsOnDiskWhenTold.empty()) << "not before the batch ends";
        if (c.boom) store_->SetInt("boom", 1);
        if (c.raise) throw std::runtime_error("cancelled");
      });
    };
    Log::Capture log;
    if (c.raise) {
      EXPECT_THROW(batch(), std::runtime_error);
    } else {
      batch();
    }
    EXPECT_EQ(coinsOnDiskWhenTold, c.told ? std::vector<int>{70} : std::vector<int>{});
    ASSERT_TRUE(store_->SetInt("coins", 100));
  }
  int told = 0;
  store_->AfterCommit([&] { ++told; });
  EXPECT_EQ(told, 1) << "outside a batch, at once";
}

// Another program holding the file's write lock for longer than the store waits.
TEST_F(StoreBatch, AWriteBlockedByAnotherWriterFailsCleanly) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Log::Capture log;
  EXPECT_FALSE(store_->SetInt("coins", 1));
  EXPECT_FALSE(store_->Batch([&] { store_->SetInt("unlocked", 1); }));
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.HasErrors());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ExpectStartingState(*store_);
  EXPECT_TRUE(store_->SetInt("coins", 1));
}

}  // namespace
}  // namespace engine

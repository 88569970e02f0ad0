/*
 * Runs one scenario against each way of refusing writes: a store opens normally, its writes are
 * struck down, then the obstacle is lifted. Throughout, the test follows the refusal text, the
 * refusal count and the stored value, and finally reopens the file to see what it really holds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "faulty_files.h"
#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "support/held_by_another_program.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The machine turning the store's writes down in the middle of a run, and letting go again.
struct Refusal {
  const char* name;
  // Starts the refusal and returns the function that ends it.
  std::function<std::function<void()>(FaultyFiles&, const std::filesystem::path&)> strike;
  const char* says;
};

void PrintTo(const Refusal& c, std::ostream* out) {
  *out << c.name;
}

const Refusal kRefusals[] = {
    {"ADiskThatFills",
     [](FaultyFiles& faulty, const std::filesystem::path&) {
       faulty.Strike(FaultyFiles::Fault::DiskFull);
       // Back to the fault that fails nothing. The reference is to the fixture's member, which
       // outlives the test body.
       return std::function<void()>([&faulty] { faulty.Strike(FaultyFiles::Fault::PowerCut); });
     },
     "database or disk is full"},
    {"AnotherProgramTakingTheWriteLock",
     [](FaultyFiles&, const std::filesystem::path& file) {
       // Shared because std::function needs a copyable callable; resetting the pointer drops the
       // hold on the file.
       auto held = std::make_shared<HeldByAnotherProgram>(file);
       return std::function<void()>([held]() mutable { held.reset(); });
     },
     "database is locked"},
};

class StoreRefusal : public ::testing::TestWithParam<Refusal> {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "prefs.sqlite3";
  // As a fixture member it is in place before the test body opens the store, so the store's files
  // go through the layer.
  FaultyFiles faulty_{FaultyFiles::Fault::PowerCut};  // nothing fails until struck
};

// A refused write, alone or in a batch, says why until a write reaches the file again; a write
// that changes nothing tries the file again.
TEST_P(StoreRefusal, SaysWhyUntilTheFileTakesAWriteAgain) {
  const Refusal& c = GetParam();
  auto store = MustOpen(file_);
  ASSERT_TRUE(store->SetInt("TotalLevelreward", 100));
  EXPECT_EQ(store->refusal(), "");
  EXPECT_TRUE(store->TryWriting());
  EXPECT_EQ(store->refusals(), 0u);

  // Struck only after the store has opened and written, so the refusal meets a working connection.
  std::function<void()> letGo = c.strike(faulty_, file_);
  {
    Log::Capture log;
    EXPECT_FALSE(store->SetInt("TotalLevelreward", 200));
    EXPECT_NE(store->refusal().find(c.says), std::string::npos) << store->refusal();
    EXPECT_FALSE(store->Batch([&] { store->SetInt("TotalLevelreward", 300); }));
    EXPECT_NE(store->refusal().find(c.says), std::string::npos) << store->refusal();
    EXPECT_FALSE(store->TryWriting());
    EXPECT_NE(store->refusal().find(c.says), std::string::npos) << store->refusal();
    EXPECT_EQ(store->GetInt("TotalLevelreward"), 100) << "memory holds what the file holds";
    // One each for SetInt, Batch and TryWriting; the write inside the batch adds none of its own.
    EXPECT_EQ(store->refusals(), 3u);
  }
  letGo();
  EXPECT_TRUE(store->TryWriting());
  EXPECT_EQ(store->refusal(), "");
  EXPECT_EQ(store->GetInt("TotalLevelreward"), 100) << "trying changes nothing stored";
  EXPECT_TRUE(store->SetInt("TotalLevelreward", 400));
  EXPECT_EQ(store->refusals(), 3u) << "a count, not a state";
  // Closed and reopened, so that 400 is read from the file and not from this store's memory.
  store.reset();
  EXPECT_EQ(MustOpen(file_)->GetInt("TotalLevelreward"), 400);
}

INSTANTIATE_TEST_SUITE_P(Refusals, StoreRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

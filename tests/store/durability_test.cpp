#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include "faulty_files.h"
#include "must_open.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "support/kill_harness.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The writer: counts one key up from what the file holds, telling the parent each value once
// its write has returned. Never returns.
[[noreturn]] void CountUp(const std::filesystem::path& file, int report) {
  auto opened = PreferenceStore::Open(file);
  if (!opened) _exit(4);
  auto& store = *opened;
  for (int32_t value = store->GetInt("counter") + 1;; ++value) {
    if (!store->SetInt("counter", value)) _exit(2);
    if (write(report, &value, sizeof value) != sizeof value) _exit(3);
  }
}

// Kills a writing process at random moments: every value it was told was written must be in
// the file afterwards, and the file must be sound.
TEST(StoreDurability, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delayMs(5, 50);
  int32_t acknowledged = 0;
  for (int round = 0; round < 30; ++round) {
    const KillRun run = RunAndKill([&](int report) { CountUp(file, report); }, acknowledged,
                                   std::chrono::milliseconds(delayMs(random)));
    ASSERT_TRUE(run.killed) << "round " << round << ": the writer stopped by itself, status "
                            << run.status;
    acknowledged = run.acknowledged;

    Log::Capture log;
    auto store = MustOpen(file);
    ASSERT_FALSE(log.HasErrors()) << "round " << round << ": " << log.texts()[0];
    int32_t stored = store->GetInt("counter");
    // At most the one write in flight at the kill may have landed unacknowledged.
    ASSERT_GE(stored, acknowledged) << "round " << round;
    ASSERT_LE(stored, acknowledged + 1) << "round " << round;
    acknowledged = stored;
  }
  EXPECT_GT(acknowledged, 30);
}

// A power cut loses what the kernel has not yet written to the disk: each write the store
// acknowledges (coins, balls, unlocks, the saved record) is flushed before the call returns.
TEST(StoreDurability, AcknowledgedWritesAreOnTheDiskBeforeTheCallReturns) {
  TempDir dir;
  FaultyFiles power(FaultyFiles::Fault::PowerCut);
  auto store = MustOpen(dir.path() / "prefs.sqlite3");
  const struct {
    const char* name;
    std::function<bool(PreferenceStore&)> write;
  } writes[] = {
      {"a new key", [](PreferenceStore& s) { return s.SetInt("TotalLevelreward", 100); }},
      {"a key's new value", [](PreferenceStore& s) { return s.SetInt("TotalLevelreward", 600); }},
      {"a text", [](PreferenceStore& s) { return s.SetString("GunsUnlocked", "AgMAAAAF"); }},
      {"a float", [](PreferenceStore& s) { return s.SetFloat("SoundVolume", 0.5f); }},
      {"a delete", [](PreferenceStore& s) { return s.DeleteKey("SoundVolume"); }},
      {"a batch",
       [](PreferenceStore& s) {
         return s.Batch([&] {
           s.SetInt("TotalLevelreward", 100);
           s.SetString("GunsUnlocked", "AgMAAAAH");
         });
       }},
      {"a wipe", [](PreferenceStore& s) { return s.DeleteAll(); }},
  };
  for (const auto& w : writes) {
    ASSERT_TRUE(w.write(*store)) << w.name;
    EXPECT_FALSE(power.Unflushed()) << w.name << " is not on the disk yet";
  }
}

}  // namespace
}  // namespace engine

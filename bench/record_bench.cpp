/*
 * Times the encoding of flag arrays as text and the saving and loading of the game's whole record.
 * The array pair works on twenty flags in memory; the record pair fills a DB with one sample
 * record and goes through the store bound to engine::Prefs, a file for saving and memory for
 * loading. The binding therefore comes before the DB and outlives it. Setup stays outside the
 * timed loops.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "global/array_encoding.h"
#include "global/db.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"

namespace {

// Twenty balls, some unlocked: the longest array the game stores.
std::vector<bool> TwentyFlags() {
  std::vector<bool> flags(20);
  // False at 1, 4, 7 and so on to 19, which leaves 13 of the 20 true.
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = i % 3 != 1;
  return flags;
}

void BM_EncodeBoolArray20(benchmark::State& state) {
  const std::vector<bool> flags = TwentyFlags();
  for (auto _ : state) benchmark::DoNotOptimize(ArrayEncoding::EncodeBoolArray(flags));
}
BENCHMARK(BM_EncodeBoolArray20);

void BM_DecodeBoolArray20(benchmark::State& state) {
  const std::string text = ArrayEncoding::EncodeBoolArray(TwentyFlags());
  for (auto _ : state)
    benchmark::DoNotOptimize(ArrayEncoding::DecodeBoolArray("GunsUnlocked", text));
}
BENCHMARK(BM_DecodeBoolArray20);

// A played-in record: fifty levels a mode, their stars, the ball lists.
Prefs_Data PlayedRecord() {
  Prefs_Data p;
  p.firstRun = false;
  for (std::vector<bool>* levels :
       {&p.levelsUnlocked_Mode1, &p.levelsUnlocked_Mode2, &p.levelsUnlocked_Mode3,
        &p.levelsUnlocked_Mode4, &p.levelsUnlocked_Mode5, &p.levelsUnlocked_Mode6})
    *levels = std::vector<bool>(50, true);
  for (std::vector<int32_t>* stars :
       {&p.levelsStars_Mode1, &p.levelsStars_Mode2, &p.levelsStars_Mode3, &p.levelsStars_Mode4,
        &p.levelsStars_Mode5, &p.levelsStars_Mode6})
    *stars = std::vector<int32_t>(50, 3);
  for (std::vector<bool>* vehicles :
       {&p.vehiclesUnlocked, &p.vehiclesUnlockedFormuala, &p.vehiclesUnlockedmoster,
        &p.vehiclesUnlockedSupercar, &p.vehiclesUnlockedCityCars, &p.vehiclesUnlockedCitybuses,
        &p.vehiclesUnlockedCityTrucks})
    *vehicles = TwentyFlags();
  return p;
}

// The whole record, committed to a store file as a pause or quit writes it.
void BM_SaveRecordDurable(benchmark::State& state) {
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string, and dir is
  // copied from it only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "record-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path dir = pattern;
  {
    auto opened = engine::PreferenceStore::Open(dir / "prefs.sqlite3");
    if (!opened) {
      state.SkipWithError(opened.error().c_str());
      return;
    }
    engine::Prefs::Binding binding(**opened);
    DB db;
    db.Prefs(PlayedRecord());
    for (auto _ : state) {
      // The new coin count makes each record differ from the one saved before.
      db.Prefs().goldCoins += 1;
      if (!db.SaveRecord()) state.SkipWithError("the store refused the record");
    }
  }
  // The inner block has ended, so the DB, binding and store are destroyed before their folder is
  // removed.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
// Wall time, because waiting for the disk uses no CPU time.
BENCHMARK(BM_SaveRecordDurable)->UseRealTime();

void BM_LoadRecord(benchmark::State& state) {
  auto store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding(*store);
  DB db;
  db.Prefs(PlayedRecord());
  // Saved once, so that the loads have a full record to read.
  db.SaveRecord();
  for (auto _ : state) {
    db.LoadRecord();
    benchmark::DoNotOptimize(db.Prefs().goldCoins);
  }
}
BENCHMARK(BM_LoadRecord);

}  // namespace

BENCHMARK_MAIN();

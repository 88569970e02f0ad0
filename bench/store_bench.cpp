/*
 * Times single reads, single committed writes and a fifty-key transaction against a preference
 * store kept in a real file. Every benchmark builds its own filled BenchStore before the timed
 * loop, so opening and filling stay out of the figures. The keys read or written all exist
 * beforehand, so the write loops replace values and the store does not grow as iterations add up.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/preference_store.h"

namespace {

// A store file in a fresh temporary folder, holding as many keys as a played-in save does.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    // mkdtemp fills in the X's of `pattern` in place, so it names the real folder only after the
    // call succeeds.
    if (mkdtemp(pattern.data())) dir_ = pattern;
    auto opened = engine::PreferenceStore::Open(dir_ / "prefs.sqlite3");
    if (!opened) throw std::runtime_error(opened.error());
    store = std::move(*opened);
    store->Batch([&] {
      for (int i = 0; i < 200; ++i) store->SetInt("lastUnlockedLevel" + std::to_string(i), i);
      store->SetInt("TotalLevelreward", 1250);
      store->SetString("NextDailyRewardTime", "03/07/2026 14:05:09");
    });
  }
  ~BenchStore() {
    // Closes the store before its folder goes; left to the member's own destruction, it would
    // close only after remove_all.
    store.reset();
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::unique_ptr<engine::PreferenceStore> store;

 private:
  std::filesystem::path dir_;
};

void BM_StoreGetIntHit(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetInt("TotalLevelreward"));
}
BENCHMARK(BM_StoreGetIntHit);

void BM_StoreGetStringHit(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetString("NextDailyRewardTime"));
}
BENCHMARK(BM_StoreGetStringHit);

// Each write is committed to the file before SetInt returns.
void BM_StoreSetIntDurable(benchmark::State& state) {
  BenchStore bench;
  int32_t coins = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store->SetInt("TotalLevelreward", ++coins));
}
BENCHMARK(BM_StoreSetIntDurable)->UseRealTime();

// A saved record: fifty keys in one transaction.
void BM_StoreBatchOf50Durable(benchmark::State& state) {
  BenchStore bench;
  int32_t round = 0;
  for (auto _ : state) {
    // A new value each pass, so a batch never rewrites what the pass before stored.
    ++round;
    bench.store->Batch([&] {
      for (int i = 0; i < 50; ++i)
        bench.store->SetInt("lastUnlockedLevel" + std::to_string(i), round);
    });
  }
}
BENCHMARK(BM_StoreBatchOf50Durable)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

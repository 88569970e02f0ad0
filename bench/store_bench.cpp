#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/preference_store.h"

namespace {

// A fresh temporary folder, removed with everything in it.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }

  std::filesystem::path path;
};

// A store file in a fresh temporary folder, holding as many keys as a played-in save does.
class BenchStore {
 public:
  BenchStore() {
    auto opened = engine::PreferenceStore::Open(folder.path / "prefs.sqlite3");
    if (!opened) throw std::runtime_error(opened.error());
    store = std::move(*opened);
    store->Batch([&] {
      for (int i = 0; i < 200; ++i) store->SetInt("lastUnlockedLevel" + std::to_string(i), i);
      store->SetInt("TotalLevelreward", 1250);
      store->SetString("NextDailyRewardTime", "03/07/2026 14:05:09");
    });
  }

  BenchFolder folder;
  std::unique_ptr<engine::PreferenceStore> store;  // closed before its folder goes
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

// Each write is committed to the file, and flushed to the disk, before SetInt returns.
void BM_StoreSetIntDurable(benchmark::State& state) {
  BenchStore bench;
  int32_t coins = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bench.store->SetInt("TotalLevelreward", ++coins));
}
BENCHMARK(BM_StoreSetIntDurable)->UseRealTime();

// The same write on the same disk by SQLite alone, with the log flushed at each commit (FULL,
// what the store does) and without (NORMAL, which a power cut can undo): the cost of the flush.
void BM_SqliteWalCommit(benchmark::State& state, const char* synchronous) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  sqlite3_open((folder.path / "prefs.sqlite3").c_str(), &db);
  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                            synchronous +
                            "; CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                            "INSERT INTO prefs VALUES('TotalLevelreward', 'int', 1250);";
  if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db));
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db, "UPDATE prefs SET value = ?1 WHERE key = 'TotalLevelreward'", -1, &update,
                     nullptr);
  int32_t coins = 0;
  for (auto _ : state) {
    sqlite3_bind_int(update, 1, ++coins);
    if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_SqliteWalCommit, Normal, "NORMAL")->UseRealTime();
BENCHMARK_CAPTURE(BM_SqliteWalCommit, Full, "FULL")->UseRealTime();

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

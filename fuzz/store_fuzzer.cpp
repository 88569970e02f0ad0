// The preference file as found on disk: any bytes at all as prefs.sqlite3. Whatever the file
// holds, the store opens (reading it, or moving it aside and starting over), memory holds what
// the file holds, and a write it acknowledges is there when the file is opened again.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace {

namespace fs = std::filesystem;

// One folder per process in the temporary folder (scripts/fuzz gives the runs one in memory,
// and removes it after them, crashed or not), emptied before each input and removed at exit. The
// log stays quiet: every unusable file writes an error line.
class Scratch {
 public:
  Scratch() {
    engine::Log::SetEcho(false);
    folder_ = fs::temp_directory_path() / ("rimshot-store-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& Empty() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) fs::remove_all(entry);
    return folder_;
  }

 private:
  fs::path folder_;
};

bool Same(const std::vector<engine::PreferenceStore::Entry>& a,
          const std::vector<engine::PreferenceStore::Entry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].key != b[i].key || a[i].type != b[i].type || a[i].value != b[i].value) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Scratch scratch;
  const fs::path file = scratch.Empty() / "prefs.sqlite3";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  auto opened = engine::PreferenceStore::Open(file);
  FuzzCheck(opened.ok(),
            "the store opens whatever the file holds: one that is no store of ours "
            "is moved aside");
  std::unique_ptr<engine::PreferenceStore> store = std::move(*opened);
  for (const auto& entry : store->Entries()) {
    FuzzCheck(store->HasKey(entry.key), "a listed key is there");
  }
  const bool wrote = store->SetString("fuzz", "written") && store->SetInt("lastselectedMode", 3);
  FuzzCheck(wrote, "a store with a file takes writes");
  const auto before = store->Entries();
  store.reset();

  auto again = engine::PreferenceStore::Open(file);
  FuzzCheck(again.ok(), "the store opens again");
  const std::unique_ptr<engine::PreferenceStore>& reopened = *again;
  FuzzCheck(Same(reopened->Entries(), before), "the file holds what the store held");
  FuzzCheck(reopened->GetString("fuzz") == "written" && reopened->GetInt("lastselectedMode") == 3,
            "acknowledged writes are in the file");
  return 0;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/result.h"
#include "platform/store/bad_row.h"
#include "platform/store/pref_value.h"

namespace engine {

class PrefsFile;

// The game's persistent key-value store: each key (compared exactly, case included) holds one
// int, float or string. Reads come from memory; every write is committed to the file before it
// returns, and memory only ever holds what the file holds. Game-thread only.
class PreferenceStore {
 public:
  struct Entry {
    std::string key;
    PrefType type;
    std::string value;  // as ValueText() writes it
  };

  // Opens the file, creating it and its folders as needed. A file that is no sound preference
  // file of ours (no database, a damaged one, another program's, a folder) is moved aside with
  // an error line and the store starts empty. A file the machine keeps us from (permissions, a
  // read-only file, a full or failing disk, a lock held longer than the store waits) is left
  // as it is, and so is a bad file that cannot be moved: the error names the file and the
  // reason, and no store is made.
  static Result<std::unique_ptr<PreferenceStore>> Open(const std::filesystem::path& file);
  // A store that never touches the disk, for tests and for runs without a data folder.
  static std::unique_ptr<PreferenceStore> InMemory();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  ~PreferenceStore();

  // An absent key, or one holding another type, reads as the fallback.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  // False when the write did not reach the file: it then wrote an error line and changed
  // nothing. Inside a batch these only queue the write and return true. A float that is no finite
  // number is refused at once (false, an error line, nothing changed), in a batch too.
  bool SetInt(std::string_view key, int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Runs `writes` and commits everything it wrote as one transaction: after a crash the file
  // holds all of it or none. Reads inside see the batch's own writes. An exception escaping
  // `writes` abandons the batch (nothing written, memory as before) and passes on. False when
  // the commit failed, with the same outcome plus an error line. A batch inside a batch joins
  // the outer one.
  bool Batch(const std::function<void()>& writes);
  // Runs `action` once what has been written so far is in the file: at once outside a batch,
  // after the outermost batch commits inside one, and never when that batch is abandoned or
  // fails. For what must only be told of writes that last (a log line a kill must not outrun).
  void AfterCommit(std::function<void()> action);

  // Why the file refused the last write that went to it (a lock another program holds, a full
  // or failing disk), until a write reaches the file again; empty while it takes writes.
  const std::string& refusal() const { return refusal_; }
  // How many writes the file has turned down since the store was opened.
  uint64_t refusals() const { return refusals_; }
  // Tries the file with a write that changes nothing stored but is committed and flushed as
  // every write is. True, clearing refusal(), when the file took it; false, with the reason in
  // refusal(), when it refused. Nothing is written to a store in memory only.
  bool TryWriting();

  // Everything stored, sorted by key, for support tools.
  std::vector<Entry> Entries() const;
  // The rows of the file whose value does not fit their type, sorted by key, for support
  // tools: the game reads their keys as absent. A write or delete of such a key that reaches
  // the file replaces its row.
  const std::vector<BadRow>& BadRows() const { return badRows_; }

  // What the file itself holds under `key`, read afresh rather than from memory, for support
  // tools to check that a write was kept: a file's own trigger can delete or change a row as
  // it is written. None when the row is absent or its value does not fit its type; memory's
  // value for a store in memory only. An error when the file cannot be read.
  Result<std::optional<PrefValue>> ReadBack(std::string_view key) const;

  // Empty for a store that lives in memory only.
  const std::filesystem::path& path() const { return path_; }
  bool persistent() const { return file_ != nullptr; }

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

  // One write: a key and its new value (none for a delete), or a wipe.
  struct Write {
    bool wipe = false;
    std::string key;
    std::optional<PrefValue> value;
    bool keepsType = false;  // the key holds a value of the same type already
  };
  struct PendingBatch {
    std::vector<Write> writes;
    std::vector<std::pair<std::string, std::optional<PrefValue>>> undo;  // oldest first
    std::vector<std::function<void()>> afterCommit;
  };

  PreferenceStore(std::filesystem::path path, std::unique_ptr<PrefsFile> file);

  bool Apply(Write write);
  void ApplyToMemory(const Write& write, PendingBatch* batch);
  void SendToFile(const Write& write);
  // The write reached the file: the row it replaced, if bad, is gone.
  void ForgetBadRow(const Write& write);
  void Undo(PendingBatch& batch);

  std::filesystem::path path_;
  std::unique_ptr<PrefsFile> file_;
  std::optional<PendingBatch> batch_;
  Map values_;
  std::vector<BadRow> badRows_;
  std::string refusal_;
  uint64_t refusals_ = 0;
};

}  // namespace engine

#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/bad_row.h"
#include "platform/store/pref_value.h"
#include "platform/store/sqlite_statement.h"

namespace engine {

// The store's SQLite file: one table, prefs(key, type, value). Every call either succeeds or
// throws SqliteError; outside a transaction each write is committed before it returns.
class PrefsFile {
 public:
  // Opens the file (creating it and its table when new) and checks that it is a sound
  // preference file. Throws SqliteError with the reason when it is not, or cannot be used:
  // damaged() tells the two apart.
  explicit PrefsFile(const std::filesystem::path& path);
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;
  ~PrefsFile();

  struct Rows {
    std::vector<std::pair<std::string, PrefValue>> good;
    std::vector<BadRow> bad;  // each one reported with an error line
  };
  // Every row: those whose value fits their type, and those whose value does not (a float that
  // is no finite number among them).
  Rows Load();
  // The value the file holds under `key` now; none when the row is absent or its value does not
  // fit its type.
  std::optional<PrefValue> Get(std::string_view key);

  // Inserts the key or replaces its type and value.
  void Put(std::string_view key, const PrefValue& value);
  // Replaces the value of a key that already holds one of the same type. Cheaper than Put: the
  // type check of the table (whose list SQLite builds afresh on every run) is not evaluated.
  void Update(std::string_view key, const PrefValue& value);
  void Remove(std::string_view key);
  void RemoveAll();

  // Commits a transaction that writes the file's header back as it is: the write lock, the
  // log and the flush as for any write, nothing stored changed.
  void Rewrite();

  void Begin();
  void Commit();
  // Undoes an open transaction; nothing happens when SQLite has already rolled it back.
  void Rollback() noexcept;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };

  void CheckIntegrity();
  void CheckWritable();
  void ChooseJournal();
  void CheckOrCreateTable();
  std::string QueryText(const char* sql);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> db_;
  std::unique_ptr<SqliteStatement> put_;
  std::unique_ptr<SqliteStatement> update_;
  std::unique_ptr<SqliteStatement> remove_;
  std::unique_ptr<SqliteStatement> removeAll_;
  std::unique_ptr<SqliteStatement> begin_;
  std::unique_ptr<SqliteStatement> commit_;
  std::unique_ptr<SqliteStatement> rollback_;
};

}  // namespace engine

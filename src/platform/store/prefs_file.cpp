#include "platform/store/prefs_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/result.h"

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type IN ('int','float','string')), value)";

std::string Holds(int stored) {
  switch (stored) {
    case SQLITE_INTEGER:
      return "holds an integer";
    case SQLITE_FLOAT:
      return "holds a real number";
    case SQLITE_TEXT:
      return "holds text";
    case SQLITE_BLOB:
      return "holds a blob";
  }
  return "holds null";
}

// The value column for a listing, whatever it holds.
std::string ValueAsText(const SqliteStatement& row, int stored) {
  switch (stored) {
    case SQLITE_NULL:
      return "NULL";
    case SQLITE_BLOB: {
      static constexpr char kHex[] = "0123456789abcdef";
      std::string text = "x'";
      for (unsigned char byte : row.ColumnBlob(2)) {
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 15]);
      }
      return text + "'";
    }
  }
  return std::string(row.ColumnText(2));
}

// A support tool may hand-edit rows; a value that does not fit its type is not ours to guess.
// (The value comes back through `out`: GCC 12 takes a variant returned inside a Result for one
// it may read uninitialized, in the sanitizer build.)
Status ReadValue(const SqliteStatement& row, int stored, PrefValue& out) {
  const std::optional<PrefType> type = TypeFromName(row.ColumnText(1));
  if (!type) return Fail("unknown type \"" + std::string(row.ColumnText(1)) + "\"");
  switch (*type) {
    case PrefType::Int: {
      if (stored != SQLITE_INTEGER) return Fail(Holds(stored) + ", not an integer");
      int64_t value = row.ColumnInt(2);
      if (value < std::numeric_limits<int32_t>::min() ||
          value > std::numeric_limits<int32_t>::max())
        return Fail("outside the 32-bit range");
      out.emplace<int32_t>(static_cast<int32_t>(value));
      return {};
    }
    case PrefType::Float: {
      // SQLite has no NaN (binding one stores null), and the game has no use for infinities.
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER)
        return Fail(Holds(stored) + ", not a number");
      const double value = row.ColumnDouble(2);
      if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return Fail(std::string(row.ColumnText(2)) + " is beyond the range of a 32-bit float");
      out.emplace<float>(static_cast<float>(value));
      return {};
    }
    case PrefType::String:
      if (stored != SQLITE_TEXT) return Fail(Holds(stored) + ", not text");
      out.emplace<std::string>(row.ColumnText(2));
      return {};
  }
  return Fail("unknown type");
}

// Ints as INTEGER, floats as REAL, strings as TEXT, so a plain sqlite3 client reads them as such.
SqliteStatement& BindValue(SqliteStatement& statement, int index, const PrefValue& value) {
  switch (TypeOf(value)) {
    case PrefType::Int:
      return statement.BindInt(index, std::get<int32_t>(value));
    case PrefType::Float:
      return statement.BindDouble(index, std::get<float>(value));
    case PrefType::String:
      return statement.BindText(index, std::get<std::string>(value));
  }
  return statement;
}

}  // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path) : path_(path) {
  // SQLite would open a folder for reading and call it read-only, which is the machine's
  // doing; but no folder is a store. A status that cannot be read is for SQLite to find out.
  std::error_code unread;
  if (std::filesystem::is_directory(path, unread))
    throw SqliteError({}, "a folder, not a file", SQLITE_NOTADB);
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) ThrowSqlite(raw, "cannot open");
  // A support tool holding the file briefly should not fail a write.
  sqlite3_busy_timeout(raw, 100);
  // What the file holds is judged first, so a damaged file is known as such even where it
  // cannot be written; a file with tables that are not ours, or one that turns our writes down,
  // is turned down before anything is written to it.
  CheckOrCreateTable();
  CheckIntegrity();
  if (sqlite3_db_readonly(raw, "main") == 1)
    throw SqliteError({}, "the file can be read but not written", SQLITE_READONLY);
  put_ = std::make_unique<SqliteStatement>(
      raw,
      "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  CheckWritable();
  ChooseJournal();
  update_ = std::make_unique<SqliteStatement>(raw, "UPDATE prefs SET value = ?2 WHERE key = ?1");
  remove_ = std::make_unique<SqliteStatement>(raw, "DELETE FROM prefs WHERE key = ?1");
  removeAll_ = std::make_unique<SqliteStatement>(raw, "DELETE FROM prefs");
  begin_ = std::make_unique<SqliteStatement>(raw, "BEGIN IMMEDIATE");
  commit_ = std::make_unique<SqliteStatement>(raw, "COMMIT");
  rollback_ = std::make_unique<SqliteStatement>(raw, "ROLLBACK");
}

PrefsFile::~PrefsFile() = default;

std::string PrefsFile::QueryText(const char* sql) {
  SqliteStatement query(db_.get(), sql);
  std::string text = query.Step() ? std::string(query.ColumnText(0)) : std::string();
  query.Reset();
  return text;
}

void PrefsFile::CheckIntegrity() {
  std::string verdict = QueryText("PRAGMA integrity_check");
  if (verdict == "ok") return;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log entry, one line
  throw SqliteError({}, "fails the integrity check: " + verdict, SQLITE_CORRUPT);
}

void PrefsFile::CheckWritable() {
  // A table of the right shape can still turn the game's writes down, with a constraint of its
  // own: write a value of each type and take them back. A failure throws, and the
  // connection closing takes back whatever was written. A file another program is writing to
  // cannot tell now; its writes will.
  SqliteStatement(db_.get(), "SAVEPOINT probe").Run();
  try {
    for (const PrefValue& value : {PrefValue(int32_t{1}), PrefValue(0.5f), PrefValue("probe")})
      Put("rimshot.probe", value);
  } catch (const SqliteError& e) {
    // A table that turns our values down is not a sound store of ours, and goes aside like a
    // damaged one; the machine refusing the write (a full disk, no permission) leaves it be.
    const int code = e.code() & 0xff;
    if (code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH)
      throw SqliteError({}, std::string("turns down writes: ") + e.what(), SQLITE_CORRUPT);
    if (!e.busy()) throw;
  }
  SqliteStatement(db_.get(), "ROLLBACK TO probe").Run();
  SqliteStatement(db_.get(), "RELEASE probe").Run();
}

void PrefsFile::ChooseJournal() {
  // With a write-ahead log each commit is one append to the log. NORMAL would keep every
  // acknowledged write through a kill (the kernel has been handed it) but not through a power
  // cut, which takes the last commits with it: coins paid, a ball bought. FULL flushes the log
  // to the disk before each commit returns, one fdatasync a commit. Without the log (a file
  // system that cannot share memory) the rollback journal needs FULL as well.
  QueryText("PRAGMA journal_mode=WAL");
  QueryText("PRAGMA synchronous=FULL");
}

void PrefsFile::CheckOrCreateTable() {
  if (QueryText("SELECT count(*) FROM sqlite_master WHERE type = 'table'") == "0") {
    SqliteStatement(db_.get(), kCreateTable).Run();
    return;
  }
  struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
  };
  constexpr Column kExpected[] = {
      {"key", "TEXT", 0, 1}, {"type", "TEXT", 1, 0}, {"value", "", 0, 0}};
  SqliteStatement info(db_.get(),
                       "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')");
  size_t count = 0;
  bool matches = true;
  while (info.Step()) {
    if (count < std::size(kExpected)) {
      const Column& want = kExpected[count];
      matches = matches && info.ColumnText(0) == want.name && info.ColumnText(1) == want.type &&
                info.ColumnInt(2) == want.notNull && info.ColumnInt(3) == want.primaryKey;
    }
    ++count;
  }
  info.Reset();
  if (!matches || count != std::size(kExpected))
    throw SqliteError({}, "holds no preference table of the expected shape", SQLITE_NOTADB);
}

PrefsFile::Rows PrefsFile::Load() {
  Rows rows;
  SqliteStatement query(db_.get(), "SELECT key, type, value FROM prefs");
  while (query.Step()) {
    std::string key(query.ColumnText(0));
    // Taken first: once a column has been read as another type, SQLite may report that one.
    const int stored = query.ColumnType(2);
    PrefValue value;
    const Status read = ReadValue(query, stored, value);
    if (read) {
      rows.good.emplace_back(std::move(key), std::move(value));
      continue;
    }
    Log::Error("Preference store " + path_.string() + ": ignoring \"" + key + "\" (" +
               read.error() + "); it reads as absent");
    rows.bad.push_back({std::move(key), std::string(query.ColumnText(1)),
                        ValueAsText(query, stored), read.error()});
  }
  query.Reset();
  return rows;
}

std::optional<PrefValue> PrefsFile::Get(std::string_view key) {
  SqliteStatement query(db_.get(), "SELECT key, type, value FROM prefs WHERE key = ?1");
  query.BindText(1, key);
  std::optional<PrefValue> found;
  if (query.Step()) {
    PrefValue value;
    if (ReadValue(query, query.ColumnType(2), value)) found = std::move(value);
  }
  query.Reset();
  return found;
}

void PrefsFile::Put(std::string_view key, const PrefValue& value) {
  BindValue(put_->BindText(1, key).BindText(2, TypeName(TypeOf(value))), 3, value).Run();
}

void PrefsFile::Update(std::string_view key, const PrefValue& value) {
  BindValue(update_->BindText(1, key), 2, value).Run();
  // Someone else deleted the row behind our back: insert it again rather than lose the value.
  if (sqlite3_changes(db_.get()) == 0) Put(key, value);
}

void PrefsFile::Remove(std::string_view key) {
  remove_->BindText(1, key).Run();
}

void PrefsFile::RemoveAll() {
  removeAll_->Run();
}

void PrefsFile::Rewrite() {
  // The header's user version, which the store leaves alone: setting it, even to what it
  // holds, writes the file's first page.
  const std::string version = QueryText("PRAGMA user_version");
  Begin();
  SqliteStatement(db_.get(), ("PRAGMA user_version = " + version).c_str()).Run();
  Commit();
}

void PrefsFile::Begin() {
  begin_->Run();
}

void PrefsFile::Commit() {
  commit_->Run();
}

void PrefsFile::Rollback() noexcept {
  if (sqlite3_get_autocommit(db_.get())) return;
  try {
    rollback_->Run();
  } catch (const SqliteError&) {
    // Only a broken connection fails to roll back; the next write reports it.
  }
}

}  // namespace engine

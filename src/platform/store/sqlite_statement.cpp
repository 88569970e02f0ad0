/*
 * Wraps a prepared SQLite statement so that a failed prepare, bind or step becomes a thrown
 * SqliteError. A use runs in order: bind, step, read the columns while a row is current, then
 * reset, which drops the bindings and readies the statement for the next round. Column views point
 * into SQLite's own memory and die with the next step or reset.
 */
#include "platform/store/sqlite_statement.h"

#include <system_error>

namespace engine {

void ThrowSqlite(sqlite3* db, std::string_view doing) {
  if (!db) throw SqliteError(doing, "out of memory", SQLITE_NOMEM);
  // The low byte is the primary code: the extended SQLITE_IOERR_READ (266) becomes SQLITE_IOERR
  // (10), so the comparison below and those in SqliteError match.
  const int code = sqlite3_errcode(db) & 0xff;
  std::string reason = sqlite3_errmsg(db);
  // "unable to open database file" alone does not say whether the file is missing, someone
  // else's or on a failing disk; the system's own words do.
  if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR)
    if (const int system = sqlite3_system_errno(db); system != 0)
      reason += ": " + std::generic_category().message(system);
  throw SqliteError(doing, reason, code);
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
    ThrowSqlite(db, std::string("cannot prepare \"") + sql + "\"");
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::BindInt(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) ThrowSqlite(db_, "cannot bind");
  return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) ThrowSqlite(db_, "cannot bind");
  return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view value) {
  // A null pointer would bind SQL NULL, so the empty string needs a real one.
  const char* data = value.empty() ? "" : value.data();
  if (sqlite3_bind_text64(stmt_, index, data, value.size(), SQLITE_STATIC, SQLITE_UTF8) !=
      SQLITE_OK)
    ThrowSqlite(db_, "cannot bind");
  return *this;
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ThrowSqlite(db_, sqlite3_stmt_readonly(stmt_) ? "cannot read" : "cannot write");
}

void SqliteStatement::Run() {
  try {
    while (Step()) {
    }
  } catch (...) {
    // The exception already carries SQLite's message, so the reset cannot lose it; without it the
    // statement would stay bound to the caller's text.
    Reset();
    throw;
  }
  Reset();
}

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The byte count is asked for after the text, since converting a value to text can change its
  // length; SQL NULL gives an empty view.
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string_view();
}

std::basic_string_view<unsigned char> SqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
  return bytes ? std::basic_string_view<unsigned char>(
                     bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
               : std::basic_string_view<unsigned char>();
}

}  // namespace engine

#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A failed SQLite call: what we were doing, why it failed (SQLite's message, with the system's
// where it has one) and SQLite's primary result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(std::string_view doing, const std::string& reason, int code)
      : std::runtime_error(doing.empty() ? reason : std::string(doing) + ": " + reason),
        reason_(reason),
        code_(code) {}
  int code() const { return code_; }
  const std::string& reason() const { return reason_; }
  // The file is no sound database: not one at all, or damaged. Every other failure is the
  // machine's doing (permissions, a read-only file, space, locks, the disk) and says nothing
  // about the file.
  bool damaged() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }
  // Another connection holds the file for now: nothing is wrong with the file itself.
  bool busy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

 private:
  std::string reason_;
  int code_;
};

// Throws SqliteError naming what we were doing and the connection's last failure.
[[noreturn]] void ThrowSqlite(sqlite3* db, std::string_view doing);

// A prepared statement, prepared once and reused for the life of its connection. Values only
// ever reach SQL through the Bind calls.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // Text is bound without a copy: it must outlive the next Step or Run.
  SqliteStatement& BindInt(int index, int64_t value);
  SqliteStatement& BindDouble(int index, double value);
  SqliteStatement& BindText(int index, std::string_view value);

  // Advances to the next row; false once the statement is done.
  bool Step();
  // Steps to the end, then resets; resets on failure too.
  void Run();
  // Ready for the next use, bindings cleared.
  void Reset();

  int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
  int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
  double ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
  std::string_view ColumnText(int column) const;
  std::basic_string_view<unsigned char> ColumnBlob(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// `rimshot prefs ...` on the test's data folder.
Result Prefs(const Program& test, std::vector<std::string> args) {
  args.insert(args.begin(), "prefs");
  args.insert(args.end(), {"--data-dir", test.Dir()});
  return Rimshot(std::move(args));
}

// Runs SQL on the store file with the plain sqlite3 client, as a support person might.
void Sql(const Program& test, const std::string& sql) {
  const Result r = RunProgram({"sqlite3", (test.dir / "prefs.sqlite3").string(), sql});
  ASSERT_EQ(r.exitCode, 0) << sql << "\n" << r.out;
}

}  // namespace

// `v=$(rimshot prefs get KEY)` must give the value alone, whatever the store has to report.
TEST_F(Program, PrefsPrintsValuesOnStandardOutputAndDiagnosticsOnStandardError) {
  ASSERT_EQ(Prefs(*this, {"set", "coins", "int", "5"}).exitCode, 0);
  Sql(*this, "INSERT INTO prefs VALUES('word', 'int', 'abc')");

  const Result got = Prefs(*this, {"get", "coins"});
  EXPECT_EQ(got.exitCode, 0) << got.out;
  EXPECT_EQ(got.stdOut, "5\n");
  EXPECT_NE(got.stdErr.find("\"word\""), std::string::npos) << got.stdErr;

  const Result listed = Prefs(*this, {"list"});
  EXPECT_EQ(listed.exitCode, 0) << listed.out;
  EXPECT_EQ(listed.stdOut.find("E "), std::string::npos) << listed.stdOut;
  EXPECT_NE(listed.stdOut.find("coins\tint\t5\n"), std::string::npos) << listed.stdOut;
  EXPECT_NE(listed.stdErr.find("\"word\""), std::string::npos) << listed.stdErr;

  // The game's own log stays on standard output, where the end-to-end tests read it.
  const Result game = Rimshot({"--headless", "--max-seconds", "0.5", "--data-dir", Dir()});
  EXPECT_EQ(game.exitCode, 0) << game.out;
  EXPECT_NE(game.stdOut.find("I pLAYmUSIC"), std::string::npos) << game.out;
  EXPECT_NE(game.stdOut.find("E Preference store"), std::string::npos) << game.out;
}

// A bad prefs command line gets one error naming the fault and exit code 2, and the store is
// not even opened.
TEST_F(Program, PrefsRefusesBadCommandLinesWritingNothing) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"set", "v", "float", "-inf"}, "not a float: -inf"},
      {{"set", "v", "float", "--", "-inf"}, "not a float: -inf"},
      {{"set", "v", "float", "nan"}, "not a float: nan"},
      {{"set", "v", "int", "-"}, "not a 32-bit integer: -"},
      {{"set", "", "string", "x"}, "a key must not be empty"},
      {{"set", "a\tb", "string", "x"}, "a key must not hold a tab, newline or other control"},
      {{"set", "a\nb", "int", "1"}, "a key must not hold a tab, newline or other control"},
      {{"set", "v", "string", "--verbose"}, "unknown option \"--verbose\""},
      {{"set", "v", "string"}, "wrong number of arguments for set"},
      {{"get"}, "wrong number of arguments for get"},
      {{}, "no action"},
      {{"drop", "v"}, "unknown action \"drop\""},
      {{"check"}, "unknown action \"check\""},
      {{"list", "--data-dir"}, "--data-dir needs a folder"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"prefs", "--data-dir", Dir()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Rimshot(args);
    EXPECT_EQ(r.exitCode, 2) << c.says << "\n" << r.out;
    EXPECT_NE(r.stdErr.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.Count("rimshot prefs: "), 1u) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir)) << c.says;
    std::filesystem::remove_all(dir);
  }
}

// `--` ends the options: what follows is taken as it is, dashes and all.
TEST_F(Program, PrefsTakesValuesThatStartWithDashes) {
  const struct {
    std::vector<std::string> args;  // after `prefs set`
    const char* key;
    const char* value;
  } cases[] = {
      {{"opt", "string", "--", "--verbose"}, "opt", "--verbose"},
      {{"dash", "string", "--", "-"}, "dash", "-"},
      {{"--", "--dir", "string", "--data-dir"}, "--dir", "--data-dir"},
      {{"short", "string", "-x"}, "short", "-x"},
      {{"negative", "int", "-5"}, "negative", "-5"},
      {{"below", "float", "-1.5"}, "below", "-1.5"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"prefs", "set", "--data-dir", Dir()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result set = Rimshot(args);
    EXPECT_EQ(set.exitCode, 0) << c.key << "\n" << set.out;
    const Result got = Rimshot({"prefs", "--data-dir=" + Dir(), "get", "--", c.key});
    EXPECT_EQ(got.exitCode, 0) << c.key << "\n" << got.out;
    EXPECT_EQ(got.stdOut, std::string(c.value) + "\n") << c.key;
  }
}

// Rows a plain client wrote that do not fit their type read as absent in the game; the support
// command shows them, marked, and deletes them.
TEST_F(Program, PrefsListsAndDeletesRowsTheGameReadsAsAbsent) {
  ASSERT_EQ(Prefs(*this, {"set", "coins", "int", "5"}).exitCode, 0);
  Sql(*this,
      "INSERT INTO prefs VALUES('word', 'int', 'abc'), ('none', 'float', NULL), "
      "('big', 'int', 4294967296)");

  const Result listed = Prefs(*this, {"list"});
  EXPECT_EQ(listed.exitCode, 0) << listed.out;
  EXPECT_EQ(listed.stdOut,
            "big\tint\t4294967296\tbad: outside the 32-bit range\n"
            "coins\tint\t5\n"
            "none\tfloat\tNULL\tbad: holds null, not a number\n"
            "word\tint\tabc\tbad: holds text, not an integer\n");

  const Result got = Prefs(*this, {"get", "word"});
  EXPECT_EQ(got.exitCode, 1) << got.out;
  EXPECT_EQ(got.stdOut, "");
  EXPECT_NE(got.stdErr.find("\"word\" holds a bad value (holds text, not an integer)"),
            std::string::npos)
      << got.stdErr;

  for (const char* key : {"word", "none"}) {
    const Result deleted = Prefs(*this, {"delete", key});
    EXPECT_EQ(deleted.exitCode, 0) << key << "\n" << deleted.out;
  }
  const Result after = Prefs(*this, {"list"});
  EXPECT_EQ(after.stdOut, "big\tint\t4294967296\tbad: outside the 32-bit range\ncoins\tint\t5\n");
  const Result file = RunProgram(
      {"sqlite3", (dir / "prefs.sqlite3").string(), "SELECT key FROM prefs ORDER BY key"});
  EXPECT_EQ(file.stdOut, "big\ncoins\n");
}

// Whatever the file holds, `list` stays one entry a line and three fields: tabs, newlines,
// other control characters and backslashes in keys and values are written as escapes. `get`
// gives the value as it is.
TEST_F(Program, PrefsListEscapesWhatWouldBreakItsLines) {
  ASSERT_EQ(Prefs(*this, {"set", "path", "string", "C:\\dir"}).exitCode, 0);
  ASSERT_EQ(Prefs(*this, {"set", "note", "string", "one\ntwo\tthree\r\x01"}).exitCode, 0);
  Sql(*this, "INSERT INTO prefs VALUES('a' || char(9) || 'b', 'int', 1), ('', 'int', 2)");
  const Result listed = Prefs(*this, {"list"});
  EXPECT_EQ(listed.exitCode, 0) << listed.out;
  EXPECT_EQ(listed.stdOut,
            "\tint\t2\n"
            "a\\tb\tint\t1\n"
            "note\tstring\tone\\ntwo\\tthree\\r\\x01\n"
            "path\tstring\tC:\\\\dir\n");
  EXPECT_EQ(Prefs(*this, {"get", "note"}).stdOut, "one\ntwo\tthree\r\x01\n");
  EXPECT_EQ(Prefs(*this, {"get", "path"}).stdOut, "C:\\dir\n");
}

// Another process holds the store's lock, as SQLite takes it for a write (the bytes at 1 GiB),
// and does not let go. Nothing is wrong with the file: the game and the prefs command say so
// and stop, and the file is there as it was once the lock is gone.
TEST_F(Program, AStoreLockedByAnotherProcessStopsTheRunAndIsLeftAsItIs) {
  ASSERT_EQ(Prefs(*this, {"set", "coins", "int", "7"}).exitCode, 0);
  const std::filesystem::path file = dir / "prefs.sqlite3";
  const int held = open(file.c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0x40000000;  // SQLite's pending byte, then its reserved and shared bytes
  lock.l_len = 512;
  ASSERT_EQ(fcntl(held, F_SETLK, &lock), 0);

  const std::string says = "Preference store " + file.string() +
                           " cannot be opened (database is locked; another program holds the "
                           "file); the file is left as it is\n";
  const struct {
    std::vector<std::string> args;
    const char* prefix;
  } runs[] = {
      {{"--headless", "--max-seconds", "1", "--data-dir", Dir()}, "rimshot: "},
      {{"prefs", "list", "--data-dir", Dir()}, "rimshot prefs: "},
      {{"prefs", "get", "coins", "--data-dir", Dir()}, "rimshot prefs: "},
      {{"prefs", "set", "coins", "int", "8", "--data-dir", Dir()}, "rimshot prefs: "},
      {{"prefs", "delete", "coins", "--data-dir", Dir()}, "rimshot prefs: "},
  };
  for (const auto& run : runs) {
    const Result r = Rimshot(run.args);
    SCOPED_TRACE(run.args[0] + " " + run.args[1]);
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_EQ(r.stdErr, run.prefix + says);
    EXPECT_EQ(r.stdOut.find("pLAYmUSIC"), std::string::npos) << r.stdOut;
  }
  close(held);

  EXPECT_EQ(Prefs(*this, {"get", "coins"}).stdOut, "7\n");
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << entry.path();
}

// A file can undo a write with a trigger of its own while SQLite reports the write done: the
// command reads the value back and says when the file did not keep it.
TEST_F(Program, PrefsSetSaysWhenTheFileDoesNotKeepTheValue) {
  ASSERT_EQ(Prefs(*this, {"set", "gems", "int", "1"}).exitCode, 0);
  Sql(*this,
      "CREATE TRIGGER gone AFTER INSERT ON prefs WHEN NEW.key = 'coins' "
      "BEGIN DELETE FROM prefs WHERE key = NEW.key; END;"
      "CREATE TRIGGER zero AFTER UPDATE ON prefs WHEN NEW.key = 'gems' "
      "BEGIN UPDATE prefs SET value = 0 WHERE key = NEW.key; END;");
  const std::string file = (dir / "prefs.sqlite3").string();
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"set", "coins", "int", "5"},
       "rimshot prefs: " + file +
           " did not keep \"coins\" = int 5 (it reads back as absent); something in the file "
           "undoes the write\n"},
      {{"set", "gems", "int", "7"},
       "rimshot prefs: " + file +
           " did not keep \"gems\" = int 7 (it reads back as int 0); something in the file "
           "undoes the write\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const Result r = Prefs(*this, c.args);
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_EQ(r.stdErr, c.says);
  }
  const Result kept = Prefs(*this, {"set", "name", "string", "Ann"});
  EXPECT_EQ(kept.exitCode, 0) << kept.out;
  EXPECT_EQ(kept.stdErr, "");
  EXPECT_EQ(Prefs(*this, {"list"}).stdOut, "gems\tint\t0\nname\tstring\tAnn\n");
}

// The support command speaks the game's encodings both ways, so a save can be read and mended
// without decoding Base64 by hand; what it writes is the text a plain SQLite client sees.
TEST_F(Program, PrefsWritesAndReadsTheGamesEncodings) {
  auto query = [&](const std::string& sql) {
    return RunProgram({"sqlite3", (dir / "prefs.sqlite3").string(), sql}).stdOut;
  };
  const struct {
    const char* kind;
    const char* typed;
    const char* shown;
    const char* stored;
  } cases[] = {
      {"bools", "true,false,true", "true false true", "AgMAAAAF"},
      {"bools", "", "", "AgAAAAA="},
      {"ints", "1,-1", "1 -1", "AQEAAAD/////"},
      {"datetime", "2026-12-23 08:00:00", "2026-12-23 08:00:00", "12/23/2026 08:00:00"},
      {"datetime", "0001-01-01 00:00:00", "0001-01-01 00:00:00", "01/01/0001 00:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
    EXPECT_EQ(Rimshot({"prefs", "set", "K", c.kind, c.typed, "--data-dir", Dir()}).exitCode, 0);
    const Result got = Rimshot({"prefs", "get", "K", "--as", c.kind, "--data-dir", Dir()});
    EXPECT_EQ(got.exitCode, 0) << got.out;
    EXPECT_EQ(got.stdOut, std::string(c.shown) + "\n");
    EXPECT_EQ(query("SELECT value FROM prefs WHERE key='K'"), std::string(c.stored) + "\n");
  }

  // Mistyped or corrupt data: the game's own diagnostic on standard error, exit 1.
  ASSERT_EQ(Rimshot({"prefs", "set", "Guns", "ints", "3", "--data-dir", Dir()}).exitCode, 0);
  ASSERT_EQ(Rimshot({"prefs", "set", "Junk", "string", "###", "--data-dir", Dir()}).exitCode, 0);
  const struct {
    std::vector<std::string> args;
    const char* says;
  } faults[] = {
      {{"get", "Guns", "--as", "bools"}, "Guns is not a boolean array"},
      {{"get", "Junk", "--as", "ints"}, "Corrupt preference file for Junk"},
      {{"get", "Junk", "--as", "datetime"}, "Junk: \"###\" is not a date-time"},
  };
  for (const auto& f : faults) {
    std::vector<std::string> args = {"prefs"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    args.insert(args.end(), {"--data-dir", Dir()});
    const Result r = Rimshot(args);
    EXPECT_EQ(r.exitCode, 1) << f.says;
    EXPECT_EQ(r.stdOut, "") << f.says;
    EXPECT_NE(r.stdErr.find(f.says), std::string::npos) << r.stdErr;
  }

  // Bad values to write: one error, exit 2, nothing written.
  const std::string before = query("SELECT key, value FROM prefs ORDER BY key");
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"bools", "true,yes"},
                                             {"ints", "1,,2"},
                                             {"ints", "99999999999"},
                                             {"datetime", "2026-02-30 08:00:00"},
                                             {"datetime", "12/23/2026 08:00:00"}}) {
    const Result r = Rimshot({"prefs", "set", "New", bad[0], bad[1], "--data-dir", Dir()});
    EXPECT_EQ(r.exitCode, 2) << bad[0] << " " << bad[1];
  }
  EXPECT_EQ(query("SELECT key, value FROM prefs ORDER BY key"), before);
  EXPECT_EQ(
      Rimshot({"prefs", "set", "K", "int", "1", "--as", "bools", "--data-dir", Dir()}).exitCode, 2)
      << "--as goes with get only";
}

#include <gtest/gtest.h>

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
  EXPECT_NE(game.stdOut.find("I Demo started"), std::string::npos) << game.out;
  EXPECT_NE(game.stdOut.find("E Preference store"), std::string::npos) << game.out;
}

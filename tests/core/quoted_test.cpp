/*
 * Checks that Quoted turns any bytes into double-quoted printable text and cuts what exceeds the
 * limit.
 */
#include "platform/core/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Quoted, EscapesWhatATerminalWouldMangleAndCutsLongTexts) {
  // Each \x02 takes four characters when escaped, so a limit of 10 has room for two of them and 12
  // for three. The count after a cut is in input bytes. Eight letters fill a limit of 8 exactly
  // and are not cut.
  const struct {
    std::string text;
    size_t limit;
    std::string quoted;
  } cases[] = {
      {"at 1 tap 1 2", 80, R"("at 1 tap 1 2")"},
      {"", 80, R"("")"},
      {"say \"hi\" \\ there", 80, R"("say \"hi\" \\ there")"},
      {std::string("a\0b\x01\x7f\xff\tc\r", 9), 80, R"("a\x00b\x01\x7f\xff\x09c\x0d")"},
      {"caf\xc3\xa9", 80, R"("caf\xc3\xa9")"},
      {"abcdefgh", 8, R"("abcdefgh")"},
      {"abcdefghi", 8, R"("abcdefgh"... (9 bytes))"},
      {std::string(10'000'000, 'x'), 80,
       std::string("\"").append(80, 'x') + "\"... (10000000 bytes)"},
      // The limit counts the characters shown, escapes included, and never splits one.
      {std::string(100, '\x02'), 10, R"("\x02\x02"... (100 bytes))"},
      {std::string(100, '\x02'), 12, R"("\x02\x02\x02"... (100 bytes))"},
      {"a\"b\"", 4, R"("a\"b"... (4 bytes))"},
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.text, c.limit), c.quoted) << c.quoted;
}

}  // namespace
}  // namespace engine

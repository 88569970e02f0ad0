/*
 * Checks that a literal, an integer and a std::string each become one unaltered log line, and none
 * an error.
 */
#include "ads/logging.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

TEST(Logging, WritesItsMessageAsOneInfoLine) {
  engine::Log::Capture log;
  Logging::Log("QV >> Admob:iad:Loaded");
  Logging::Log(42);
  Logging::Log(std::string("a\tb"));
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"QV >> Admob:iad:Loaded", "42", "a\tb"}));
  EXPECT_FALSE(log.HasErrors());
}

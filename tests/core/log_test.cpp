/*
 * Checks that log lines reach the one stream chosen with EchoTo.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, EchoesToTheChosenStreamOnly) {
  const struct {
    Log::Stream stream;
    const char* name;
  } cases[] = {{Log::Stream::StandardError, "standard error"},
               {Log::Stream::StandardOutput, "standard output"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::EchoTo(c.stream);
    // Both streams are captured, so a line that lands on the wrong one is noticed as well as one
    // that is missing.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("ready");
    Log::Error("broken");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string lines = "I ready\nE broken\n";
    EXPECT_EQ(out, c.stream == Log::Stream::StandardOutput ? lines : "");
    EXPECT_EQ(err, c.stream == Log::Stream::StandardError ? lines : "");
  }
}

}  // namespace
}  // namespace engine

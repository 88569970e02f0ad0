#include "platform/device/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace engine {
namespace {

int othersCaught = 0;
extern "C" void Other(int) {
  ++othersCaught;
}

// The first signal is noted and the process goes on; the handler found before is back once
// the watcher goes.
TEST(StopSignals, TheFirstSignalIsNotedAndTheOldHandlersComeBack) {
  const struct {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::signal(c.signal, Other);
    othersCaught = 0;
    {
      const StopSignals stop;
      EXPECT_EQ(stop.received(), nullptr);
      std::raise(c.signal);
      ASSERT_NE(stop.received(), nullptr);
      EXPECT_STREQ(stop.received(), c.name);
      EXPECT_EQ(othersCaught, 0);
    }
    std::raise(c.signal);
    EXPECT_EQ(othersCaught, 1);
    std::signal(c.signal, SIG_DFL);
  }
}

// A run stuck past the first signal still goes at the second.
TEST(StopSignalsDeathTest, ASecondSignalEndsTheProcess) {
  EXPECT_EXIT(
      {
        const StopSignals stop;
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        std::exit(stop.received() ? 3 : 4);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace engine

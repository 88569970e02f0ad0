#include <gtest/gtest.h>

#include <string>

#include "app/run_program.h"

namespace {

// Headless, five hours of monkey play take some twelve seconds.
constexpr auto kLimit = std::chrono::seconds(240);

long PeakRssKb(const std::string& dir, const std::string& ads, int gameSeconds) {
  const Result r = Rimshot({"--headless", "--monkey", "1", "--ads", ads, "--max-seconds",
                            std::to_string(gameSeconds), "--data-dir", dir},
                           kLimit);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
  return r.peakRssKb;
}

}  // namespace

// Ads that never fill, fail to load or fail to show are asked for again and again for as long
// as the game runs. The same play for five hours instead of one (a headless run repeats
// exactly) peaks no more than 2 MB higher: nothing the requests leave behind piles up.
TEST_F(Program, AdsThatNeverShowLeaveMemoryFlatOverHoursOfPlay) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own bookkeeping grows with the run: the plain build measures";
#endif
  const char* const networks[] = {
      "fill=0",
      "interstitial=error,rewarded=error,appopen=error,banner=error,mrec=error",
      "interstitial=nofill,appopen=nofill",
  };
  for (const char* ads : networks) {
    SCOPED_TRACE(ads);
    const long hour = PeakRssKb(Dir() + "/one", ads, 3600);
    const long hours = PeakRssKb(Dir() + "/five", ads, 5 * 3600);
    EXPECT_LT(hours - hour, 2048) << "one hour peaked at " << hour << " kB, five at " << hours;
    std::filesystem::remove_all(dir);
  }
}

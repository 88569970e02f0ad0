/*
 * Measures the synthesised clips by their samples and checks when those samples get made. Tests on
 * the fixture share one library, so a clip is synthesised for the first test that reads it and
 * reused by the rest. Tests about clips not yet made build a library or clips of their own, since
 * reading samples() changes what made() answers. Work handed to the worker pool is awaited by
 * polling made() until a ten-second deadline, so a stalled pool fails the test instead of hanging
 * it.
 */
#include "platform/audio/clip_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

// Together with kLoops this is the full list names() is compared with, so a clip added to the
// library must be added to one of the two. The choice decides its checks: silent ends for an
// effect, a seamless join for a loop.
const std::vector<std::string> kEffects = {"whistle",    "swipe", "swish",    "click_front",
                                           "click_game", "coin",  "complete", "fail"};
const std::vector<std::string> kLoops = {"menu_music", "game_music_0", "game_music_1",
                                         "game_music_2"};

// Maps 16-bit samples to -1 up to just under 1: 16384 becomes 0.5 and -32768 becomes -1.
float Sample(const AudioClip& clip, size_t i) {
  return clip.samples()[i] / 32768.0f;
}

float Peak(const AudioClip& clip) {
  int top = 0;
  // Widened to int first, because the size of the lowest sample, 32768, does not fit 16 bits.
  for (int16_t s : clip.samples()) top = std::max(top, std::abs(static_cast<int>(s)));
  return top / 32768.0f;
}

// Root mean square, a measure of loudness over the whole clip where Peak sees one sample. An empty
// clip gives 0 / 0, which is NaN and fails the comparison made with it.
float Rms(const AudioClip& clip) {
  double sum = 0;
  for (size_t i = 0; i < clip.samples().size(); ++i) sum += Sample(clip, i) * Sample(clip, i);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples().size())));
}

// The largest step between neighbouring samples: what a seam must not exceed to go unheard.
float LargestStep(const AudioClip& clip) {
  float step = 0;
  for (size_t i = 1; i < clip.samples().size(); ++i) {
    step = std::max(step, std::fabs(Sample(clip, i) - Sample(clip, i - 1)));
  }
  return step;
}

// The library is made once before the first test of the suite and deleted after the last. Tests
// may read its clips but must not count on one being unmade, as an earlier test may have read it.
class ClipLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { library = new ClipLibrary(); }
  static void TearDownTestSuite() {
    delete library;
    library = nullptr;
  }
  static ClipLibrary* library;
};
ClipLibrary* ClipLibraryTest::library = nullptr;

TEST_F(ClipLibraryTest, HasEveryClipTheGameAsksFor) {
  std::vector<std::string> expected = kEffects;
  expected.insert(expected.end(), kLoops.begin(), kLoops.end());
  // Vectors compare in order, so this also requires names() to come back sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(library->names(), expected);
  for (const std::string& name : expected) {
    auto clip = library->Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
  }
}

TEST_F(ClipLibraryTest, EveryClipIsAudibleAndNeverClips) {
  for (const std::string& name : library->names()) {
    const AudioClip& clip = *library->Get(name);
    SCOPED_TRACE(name);
    // In decibels the mean must lie above about -30 dBFS, and the peak between about -14 and -0.4
    // dBFS.
    EXPECT_GT(Rms(clip), 0.03f);
    EXPECT_LT(Peak(clip), 0.95f);
    EXPECT_GE(Peak(clip), 0.2f);
  }
}

TEST_F(ClipLibraryTest, EffectsStartAndEndOnSilence) {
  for (const std::string& name : kEffects) {
    const AudioClip& clip = *library->Get(name);
    SCOPED_TRACE(name);
    const size_t n = clip.samples().size();
    // Stops the test here if the clip is too short, since the lines below index from both ends.
    ASSERT_GT(n, 100u);
    EXPECT_LT(std::fabs(Sample(clip, 0)), 0.001f);
    EXPECT_LT(std::fabs(Sample(clip, n - 1)), 0.001f);
    // Edges ramp rather than jump: the first and last milliseconds stay well below the peak.
    const size_t ms = static_cast<size_t>(clip.sampleRate() / 1000);
    // Covers a quarter of a millisecond at each end: at 44100 Hz that is 44 / 4 = 11 samples. The
    // bound is relative to the clip's own peak, so a quiet effect is held to a smaller edge.
    for (size_t i = 0; i < ms / 4; ++i) {
      EXPECT_LT(std::fabs(Sample(clip, i)), 0.1f * Peak(clip));
      EXPECT_LT(std::fabs(Sample(clip, n - 1 - i)), 0.1f * Peak(clip));
    }
  }
}

TEST_F(ClipLibraryTest, EffectLengthsSuitWhatTheyMark) {
  struct Case {
    const char* name;
    // Both in seconds, and both allowed themselves.
    double min, max;
  };
  for (const Case& c :
       {Case{"click_front", 0.02, 0.12}, Case{"click_game", 0.02, 0.12}, Case{"coin", 0.05, 0.3},
        Case{"swipe", 0.15, 0.6}, Case{"swish", 0.2, 0.8}, Case{"whistle", 0.4, 1.5},
        Case{"complete", 1.2, 2.0}, Case{"fail", 1.2, 2.0}}) {
    const double length = library->Get(c.name)->length();
    EXPECT_GE(length, c.min) << c.name;
    EXPECT_LE(length, c.max) << c.name;
  }
}

TEST_F(ClipLibraryTest, MusicLoopsLastEightToSixteenSecondsWithoutASeam) {
  for (const std::string& name : kLoops) {
    const AudioClip& clip = *library->Get(name);
    SCOPED_TRACE(name);
    EXPECT_GE(clip.length(), 8.0);
    EXPECT_LE(clip.length(), 16.0);
    // Going from the last sample back to the first is no bigger a step than the music takes
    // anywhere inside itself.
    const float seam = std::fabs(Sample(clip, 0) - Sample(clip, clip.samples().size() - 1));
    // The first bound depends on the music, so a clip with one harsh jump inside could hide an
    // equally harsh seam; the fixed bound after it rules that out.
    EXPECT_LE(seam, LargestStep(clip));
    EXPECT_LT(seam, 0.05f);
  }
}

TEST_F(ClipLibraryTest, ClipsThatShouldDifferDo) {
  EXPECT_NE(library->Get("click_front")->samples(), library->Get("click_game")->samples());
  // All three pairs are compared, because the first differing from the second and the second from
  // the third would still let the first equal the third.
  EXPECT_NE(library->Get("game_music_0")->samples(), library->Get("game_music_1")->samples());
  EXPECT_NE(library->Get("game_music_1")->samples(), library->Get("game_music_2")->samples());
  EXPECT_NE(library->Get("game_music_0")->samples(), library->Get("game_music_2")->samples());
}

TEST_F(ClipLibraryTest, EverySynthesisComesOutTheSame) {
  // A second library synthesises everything anew, so any dependence on the clock, on unseeded
  // chance or on the order in which clips are made could show up as a differing sample.
  const ClipLibrary again;
  for (const std::string& name : library->names()) {
    EXPECT_EQ(library->Get(name)->samples(), again.Get(name)->samples()) << name;
  }
}

TEST(ClipLibrary, MakesNoClipUntilItsSamplesAreWantedYetKnowsEveryLength) {
  const ClipLibrary fresh;
  for (const std::string& name : fresh.names()) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fresh.Get(name)->made());
    // Asked before anything reads samples(), so the length has to be known without synthesis.
    EXPECT_GT(fresh.Get(name)->length(), 0.0);
  }
  const AudioClip& coin = *fresh.Get("coin");
  EXPECT_GT(coin.samples().size(), 0u);
  EXPECT_TRUE(coin.made());
  // Reading one clip must leave the others unmade.
  EXPECT_FALSE(fresh.Get("menu_music")->made());
}

TEST_F(ClipLibraryTest, EveryClipIsAsLongAsItSaidBeforeItWasMade) {
  const ClipLibrary fresh;
  for (const std::string& name : fresh.names()) {
    SCOPED_TRACE(name);
    // Taken before samples() is called, so it is the announced count and not the size of a
    // finished vector.
    const size_t said = fresh.Get(name)->frameCount();
    EXPECT_EQ(fresh.Get(name)->samples().size(), said);
    EXPECT_EQ(library->Get(name)->samples().size(), said);
  }
}

TEST(ClipLibrary, PrepareMakesEveryClipOnTheWorkerPool) {
  const ClipLibrary fresh;
  fresh.Prepare();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto allMade = [&] {
    for (const std::string& name : fresh.names())
      if (!fresh.Get(name)->made()) return false;
    return true;
  };
  while (!allMade() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(allMade());
}

TEST(ClipLibrary, PrepareFirstMakesOnlyTheMenuMusic) {
  const ClipLibrary fresh;
  fresh.PrepareFirst();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fresh.Get("menu_music")->made() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(fresh.Get("menu_music")->made());
  // Looked at as soon as the menu music is done: another clip made before or alongside it would be
  // caught here.
  for (const std::string& name : fresh.names()) {
    if (name == "menu_music") continue;
    EXPECT_FALSE(fresh.Get(name)->made()) << name;
  }
}

TEST(AudioClip, AMadeLaterClipIsMadeOnceAndMustBeAsLongAsItSaid) {
  int makes = 0;
  const AudioClip later("later", 100, 3, [&] {
    ++makes;
    return std::vector<float>{0.5f, -2.0f, 1.0f};
  });
  EXPECT_DOUBLE_EQ(later.length(), 0.03);
  EXPECT_EQ(makes, 0);
  // Samples are held to -1 to 1, scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384,
  // while -2 becomes -1 and gives -32767. The next read of samples() must reuse this result, which
  // the count of one make confirms.
  EXPECT_EQ(later.samples(), (std::vector<int16_t>{16384, -32767, 32767}));
  EXPECT_EQ(later.samples().size(), 3u);
  EXPECT_EQ(makes, 1);
  // Announces 4 frames but makes 3. The mismatch throws when the samples are read, and the clip
  // still counts as unmade afterwards.
  const AudioClip wrong("wrong", 100, 4, [] { return std::vector<float>(3); });
  EXPECT_THROW(wrong.samples(), std::logic_error);
  EXPECT_FALSE(wrong.made());
}

// Clips made ahead together are made one at a time, in turn, never side by side on the pool.
TEST(AudioClip, PrepareInTurnMakesOneClipAtATimeInTheOrderGiven) {
  std::mutex mutex;
  std::vector<std::string> order;
  std::atomic<int> making = 0, mostAtOnce = 0;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const char* name : {"first", "second", "third", "fourth"}) {
    // The name is captured by value because the maker runs on the pool after the loop variable has
    // moved on.
    clips.push_back(std::make_shared<const AudioClip>(name, 100, 1, [&, name] {
      // Counts itself in before comparing, so a maker that starts while another is asleep sees 2.
      // The sleep below keeps each one busy long enough for such an overlap to happen.
      mostAtOnce = std::max(mostAtOnce.load(), ++making);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      {
        std::lock_guard lock(mutex);
        order.push_back(name);
      }
      --making;
      return std::vector<float>{0.0f};
    }));
  }
  AudioClip::PrepareInTurn(clips);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waiting for the last clip is enough: made in turn, the others are finished before it.
  while (!clips.back()->made() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(clips.back()->made());
  EXPECT_EQ(mostAtOnce.load(), 1);
  std::lock_guard lock(mutex);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "fourth"}));
}

// A player with its own copy lets a clip's samples go: made again only if read again, never
// ahead on the pool; a clip given as samples cannot make them again, so it keeps them.
TEST(AudioClip, SamplesLetGoAreMadeAgainOnlyWhenRead) {
  std::atomic<int> makes = 0;
  const auto later = std::make_shared<const AudioClip>("later", 100, 2, [&] {
    ++makes;
    return std::vector<float>{0.5f, -0.5f};
  });
  // A copy, not a reference, as the samples are let go on the next line and compared with the
  // remade ones at the end.
  const std::vector<int16_t> first = later->samples();
  later->ReleaseSamples();
  EXPECT_FALSE(later->made());
  // Must not make the clip again: it was made once and released, so only a read may bring it back.
  later->Prepare();
  // Work on the pool starts in the order posted: once this one is made, the one before it has
  // had its turn.
  const auto marker = std::make_shared<const AudioClip>("marker", 100, 1, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::vector<float>{0.0f};
  });
  marker->Prepare();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!marker->made() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(marker->made());
  EXPECT_FALSE(later->made());
  EXPECT_EQ(makes.load(), 1);
  EXPECT_EQ(later->samples(), first);
  EXPECT_EQ(makes.load(), 2);

  // 0.25 x 32767 is 8191.75, which rounds to 8192. With no maker to call again, the release leaves
  // the clip made.
  const auto given = AudioClip::FromMono("given", 100, std::vector<float>{0.25f});
  given->ReleaseSamples();
  EXPECT_TRUE(given->made());
  EXPECT_EQ(given->samples(), (std::vector<int16_t>{8192}));
}

TEST_F(ClipLibraryTest, UnknownNameGivesNothingAndAnErrorLine) {
  // Collects the log lines written while it lives, so it has to exist before the lookup that
  // fails.
  Log::Capture capture;
  EXPECT_EQ(library->Get("vuvuzela"), nullptr);
  EXPECT_TRUE(capture.HasErrors());
}

}  // namespace
}  // namespace engine

// How often a new player's swipes score (not a Google Benchmark): every swipe of the natural
// table (0.08 to 0.45 s, let go from halfway to the rim to a little above it, with a hand's
// wobble) and of the wild one (well wide of the rim, far above the board) played headless as
// the first shot of a fresh start of each level, through the real launcher, hoop and physics.
// Prints the share of each that scored, per mode and level, and per mode over the levels.
//   natural_swipe_bench [--levels N] [--fps F] [--size WxH]
// plays levels 0 to N-1 (default 1: level 0) of every mode at F frames a second (default 60)
// on a WxH screen (default 540x960).
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "global/constants.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs.h"
#include "scenes/game_runtime.h"
#include "tools/natural_swipes.h"

namespace {

// The game's own counts: every mode has as many levels as mode 0.
const int kModes = static_cast<int>(Constants::Modes.size());
constexpr int kLevelsPerMode = Constants::TotallevelofMode[0];

struct Options {
  int levels = 1;
  int fps = 60;
  int width = 540, height = 960;
};

// One clear complaint and exit code 2 for anything not understood.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "natural_swipe_bench: %s needs a value\n", name.c_str());
      return false;
    }
    const char* value = argv[i + 1];
    char rest = 0;
    bool ok = false;
    if (name == "--levels")
      ok = std::sscanf(value, "%d%c", &o.levels, &rest) == 1 && o.levels >= 1 &&
           o.levels <= kLevelsPerMode;
    else if (name == "--fps")
      ok = std::sscanf(value, "%d%c", &o.fps, &rest) == 1 && o.fps >= 10 && o.fps <= 480;
    else if (name == "--size")
      ok = std::sscanf(value, "%dx%d%c", &o.width, &o.height, &rest) == 2 && o.width >= 64 &&
           o.height >= 64 && o.width <= 8192 && o.height <= 8192;
    else {
      std::fprintf(stderr,
                   "natural_swipe_bench: unknown option %s (usage: natural_swipe_bench "
                   "[--levels 1-50] [--fps 10-480] [--size WxH])\n",
                   name.c_str());
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "natural_swipe_bench: bad value \"%s\" for %s\n", value, name.c_str());
      return false;
    }
  }
  return true;
}

// Where a mouse drag or a careful thumb lands: the swipes a launcher tuned for quick flicks loses.
constexpr float kCarefulSeconds = 0.35f;

struct Tally {
  int scored = 0;
  int played = 0;
  void Add(const Tally& t) {
    scored += t.scored;
    played += t.played;
  }
  int Percent() const { return played ? (scored * 100 + played / 2) / played : 0; }
};

struct Tallies {
  Tally natural, careful, wild;
  void Add(const Tallies& t) {
    natural.Add(t.natural);
    careful.Add(t.careful);
    wild.Add(t.wild);
  }
};

void Play(scenes::GameRuntime& game, int mode, int level, const std::vector<NaturalSwipe>& swipes,
          int fps, Tally& all, Tally* careful = nullptr) {
  for (const NaturalSwipe& s : swipes) {
    const int scored = SwipeScores(game, mode, level, s, fps) ? 1 : 0;
    all.scored += scored;
    ++all.played;
    if (careful && s.seconds >= kCarefulSeconds) {
      careful->scored += scored;
      ++careful->played;
    }
  }
}

void Print(int mode, const char* level, const Tallies& t) {
  std::printf("%4d %5s  %4d/%-4d %4d%%   %4d/%-4d %4d%%   %3d/%-3d %4d%%\n", mode, level,
              t.natural.scored, t.natural.played, t.natural.Percent(), t.careful.scored,
              t.careful.played, t.careful.Percent(), t.wild.scored, t.wild.played,
              t.wild.Percent());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  engine::Log::SetEcho(false);
  auto store = engine::PreferenceStore::InMemory();
  engine::Prefs::Binding binding(*store);
  engine::ClipLibrary clips;
  const auto scenes = engine::SceneCatalog::Load(engine::ScenesDir());
  if (!scenes) {
    std::fprintf(stderr, "natural_swipe_bench: %s\n", scenes.error().c_str());
    return 2;
  }
  scenes::GameRuntime game(std::make_unique<engine::SilentAudioDevice>(), clips, *scenes);
  game.screen.width = options.width;
  game.screen.height = options.height;

  const std::vector<NaturalSwipe> natural = NaturalSwipes();
  const std::vector<NaturalSwipe> wild = WildSwipes();
  std::printf("%dx%d at %d fps: %zu natural swipes (0.08-0.45 s), %zu wild ones per level\n",
              options.width, options.height, options.fps, natural.size(), wild.size());
  std::printf("mode level  natural scored   of them >= %.2f s   wild scored\n", kCarefulSeconds);
  for (int mode = 0; mode < kModes; ++mode) {
    Tallies modeTotal;
    for (int level = 0; level < options.levels; ++level) {
      Tallies t;
      Play(game, mode, level, natural, options.fps, t.natural, &t.careful);
      Play(game, mode, level, wild, options.fps, t.wild);
      Print(mode, std::to_string(level).c_str(), t);
      std::fflush(stdout);
      modeTotal.Add(t);
    }
    if (options.levels > 1)
      Print(mode, ("0-" + std::to_string(options.levels - 1)).c_str(), modeTotal);
  }
  return 0;
}

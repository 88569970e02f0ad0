#pragma once

#include "platform/audio/synth/song.h"

namespace engine::synth {

// The music of the game, each a loop that repeats without a seam.
Song MenuSong();
// Three upbeat tracks for play, index 0 to 2.
Song GameSong(int index);

// The two result jingles, played once.
Song CompleteJingle();
Song FailJingle();

}  // namespace engine::synth

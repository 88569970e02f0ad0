#pragma once

#include <vector>

namespace engine::synth {

// The short sound effects, as mono samples at `sampleRate`, before levelling.
std::vector<float> Whistle(float sampleRate);
std::vector<float> Swipe(float sampleRate);
// A light tick for the menus' buttons.
std::vector<float> ClickFront(float sampleRate);
// A woody knock for the in-game buttons.
std::vector<float> ClickGame(float sampleRate);
std::vector<float> Coin(float sampleRate);

}  // namespace engine::synth

#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

// The short sound effects, as mono samples at `sampleRate`, before levelling. Each NameLength
// is the number of samples Name makes, known without making them.
std::vector<float> Whistle(float sampleRate);
std::vector<float> Swipe(float sampleRate);
// A light tick for the menus' buttons.
std::vector<float> ClickFront(float sampleRate);
// A woody knock for the in-game buttons.
std::vector<float> ClickGame(float sampleRate);
std::vector<float> Coin(float sampleRate);
// The net's cords brushing the ball as it drops through: a soft, fluttering hiss.
std::vector<float> Swish(float sampleRate);
size_t WhistleLength(float sampleRate);
size_t SwipeLength(float sampleRate);
size_t ClickFrontLength(float sampleRate);
size_t ClickGameLength(float sampleRate);
size_t CoinLength(float sampleRate);
size_t SwishLength(float sampleRate);

}  // namespace engine::synth

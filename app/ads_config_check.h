#pragma once

#include <ostream>

namespace app {

// Reads the ad configuration (assets/ads.json) as the game will: true when it is sound, else
// every fault goes to `errors`, one a line, naming the file and the key.
bool CheckAdsConfig(std::ostream& errors);

}  // namespace app

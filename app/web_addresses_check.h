#pragma once

#include <ostream>

namespace app {

// Reads the web addresses (assets/web.json) as the game will: true when they are sound, else
// every fault goes to `errors`, one a line, naming the file and the key.
bool CheckWebAddresses(std::ostream& errors);

}  // namespace app

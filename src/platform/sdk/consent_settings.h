#pragma once

#include <filesystem>
#include <string>

namespace engine {

// How the stand-in consent SDK behaves, for tests; by default every step succeeds.
struct ConsentSettings {
  // Seconds from a request (update, form load) to its answer on the SDK thread.
  double latencySeconds = 0.2;
  // The consent-information update fails with this message (empty: it succeeds).
  std::string updateError;
  // Loading a form fails with this message.
  std::string formError;
  // Where the user's answer is kept across runs; empty keeps it in memory only.
  std::filesystem::path stateFile;
};

}  // namespace engine

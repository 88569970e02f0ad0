#pragma once

namespace app {

// The exit code of a run (the game's or a prefs command's) that could not use the preference
// store for a reason of the machine: permissions, a read-only file, a full or failing disk, a
// lock held too long, a data folder another game or prefs command holds, a store that keeps
// turning writes down during the run, or a file that does not keep what is written to it. 2
// stays a bad command line or bad input, 1 a prefs key that is not there.
inline constexpr int kStoreUnusable = 3;

}  // namespace app

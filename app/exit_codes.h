#pragma once

namespace app {

// The exit code of a run (the game's or a prefs command's) that could not use the preference
// store for a reason of the machine: permissions, a read-only file, a full or failing disk, a
// lock held too long. 2 stays a bad command line or bad input, 1 a prefs key that is not there.
inline constexpr int kStoreUnusable = 3;

}  // namespace app

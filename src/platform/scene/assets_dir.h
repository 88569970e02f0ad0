#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's data files: RIMSHOT_ASSETS when set, else the installed data beside
// the running program (AssetsDirBeside), else the source tree's assets/.
std::filesystem::path AssetsDir();
// Where the scene files are: AssetsDir()/scenes.
std::filesystem::path ScenesDir();

// The data an installed `executable` carries, from its folder along the install layout
// (bin/../share/rimshot), when that folder exists; else the source tree's assets/, so a program
// run from its build folder reads the files being worked on.
std::filesystem::path AssetsDirBeside(const std::filesystem::path& executable);

}  // namespace engine

/*
 * Finds the data folder by trying the environment, then the installed layout next to the program,
 * then the source tree.
 */
#include "platform/scene/assets_dir.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path AssetsDirBeside(const std::filesystem::path& executable) {
  const std::filesystem::path installed =
      (executable.parent_path() / RIMSHOT_INSTALLED_ASSETS).lexically_normal();
  std::error_code error;
  // The error_code form reports a failed lookup as false instead of throwing, so the source tree
  // is used.
  if (!executable.empty() && std::filesystem::is_directory(installed, error)) return installed;
  return std::filesystem::path(RIMSHOT_SOURCE_DIR) / "assets";
}

std::filesystem::path AssetsDir() {
  // Looked up on each call; an empty variable counts as unset.
  if (const char* dir = std::getenv("RIMSHOT_ASSETS"); dir && *dir) return dir;
  // The program does not move while it runs; asked once, not at every file read.
  static const std::filesystem::path beside = [] {
    std::error_code error;
    // A failed read gives an empty path, which also leads to the source tree.
    return AssetsDirBeside(std::filesystem::read_symlink("/proc/self/exe", error));
  }();
  return beside;
}

std::filesystem::path ScenesDir() {
  return AssetsDir() / "scenes";
}

}  // namespace engine

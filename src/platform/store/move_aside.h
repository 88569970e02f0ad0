#pragma once

#include <filesystem>

#include "platform/core/result.h"

namespace engine {

// Renames an unusable store file to "<name>.corrupt-<UTC timestamp>" next to it, with its
// "-wal" and "-shm" companions, so it can be looked at later and a fresh file takes its place.
// Gives the new name, or why the file could not be moved.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames an unusable store file to "<name>.corrupt-<UTC timestamp>" next to it, with its
// "-wal" and "-shm" companions, so it can be looked at later and a fresh file takes its place.
// Gives the new name, or nothing when the file could not be moved (`error` then says why).
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error);

}  // namespace engine

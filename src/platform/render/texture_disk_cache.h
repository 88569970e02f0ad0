#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Painted pixels kept between runs, one file per texture under a folder (the user's cache
// folder for the game, see DefaultDir), so a start reads a large floor instead of painting it.
// A file is trusted only when its header says this format, this build's painters and the size
// asked for, and its pixels match the checksum it carries; anything else is painted again and
// the file written anew (through a temporary file and a rename, so a killed write leaves the
// old file or none). A cache that cannot be read or written never stops a start: the texture
// is painted as if there were none.
class TextureDiskCache {
 public:
  explicit TextureDiskCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // $XDG_CACHE_HOME/rimshot, else ~/.cache/rimshot; none without either.
  static std::optional<std::filesystem::path> DefaultDir();

  // `key` names the texture and all its settings (letters, digits, '-' and '_').
  std::optional<std::vector<uint8_t>> Read(const std::string& key, int width, int height) const;
  void Write(const std::string& key, int width, int height, const std::vector<uint8_t>& rgba) const;

  std::filesystem::path FileFor(const std::string& key) const;

 private:
  std::filesystem::path dir_;
};

// FNV-1a, 64 bits: what a cache file's pixels must add up to.
uint64_t Checksum(const std::vector<uint8_t>& bytes);

}  // namespace engine

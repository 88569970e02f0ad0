/*
 * Stores painted pixels as files, each a fixed header followed by raw RGBA bytes. A read accepts a
 * file only if its header matches what this build would write for that size and the pixels match
 * their checksum; otherwise the caller gets nothing and has to paint. Writing goes through a
 * temporary file, and failures are logged rather than thrown, so the cache stays optional.
 */
#include "platform/render/texture_disk_cache.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'R', 'S', 'T', 'X'};
// Raised whenever a painter changes what it paints, so older files read as stale.
constexpr uint32_t kPainters = 1;

// Written and read as raw memory, so field order and sizes are the file format. A change here
// makes existing files unreadable as this layout.
struct Header {
  char magic[4];
  uint32_t painters;
  char version[16];
  uint32_t width, height;
  uint64_t bytes;
  uint64_t checksum;
};

Header HeaderFor(int width, int height, const std::vector<uint8_t>* rgba) {
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.painters = kPainters;
  // One byte less than the field, so the zeroed header keeps a terminator. The zeros after a short
  // version matter as well, because Read compares all 16 bytes.
  std::strncpy(h.version, RIMSHOT_VERSION, sizeof h.version - 1);
  h.width = static_cast<uint32_t>(width);
  h.height = static_cast<uint32_t>(height);
  h.bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
  h.checksum = rgba ? Checksum(*rgba) : 0;
  return h;
}

}  // namespace

// Overflow wraps, as unsigned arithmetic defines. TextureCache::Key also names files by this
// value, so changing it orphans every stored file.
uint64_t Checksum(const std::vector<uint8_t>& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : bytes) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::optional<std::filesystem::path> TextureDiskCache::DefaultDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "rimshot";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "rimshot";
  return std::nullopt;
}

std::filesystem::path TextureDiskCache::FileFor(const std::string& key) const {
  return dir_ / ("texture-" + key + ".rgba");
}

std::optional<std::vector<uint8_t>> TextureDiskCache::Read(const std::string& key, int width,
                                                           int height) const {
  std::ifstream in(FileFor(key), std::ios::binary);
  if (!in) return std::nullopt;
  // No pixels exist yet, so the checksum here is 0 and is left out of the header comparison; the
  // stored one is checked after the pixels are read.
  const Header want = HeaderFor(width, height, nullptr);
  Header got{};
  if (!in.read(reinterpret_cast<char*>(&got), sizeof got)) return std::nullopt;
  if (std::memcmp(got.magic, want.magic, sizeof got.magic) != 0 || got.painters != want.painters ||
      std::memcmp(got.version, want.version, sizeof got.version) != 0 || got.width != want.width ||
      got.height != want.height || got.bytes != want.bytes)
    return std::nullopt;
  // Sized from the caller's width and height, which the header has just been found to match.
  std::vector<uint8_t> rgba(static_cast<size_t>(want.bytes));
  if (!in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size())))
    return std::nullopt;
  // Nothing may follow the pixels, and they must be the ones written.
  if (in.peek() != std::ifstream::traits_type::eof() || Checksum(rgba) != got.checksum)
    return std::nullopt;
  return rgba;
}

void TextureDiskCache::Write(const std::string& key, int width, int height,
                             const std::vector<uint8_t>& rgba) const {
  std::error_code error;
  // An error here is not tested, since a missing folder makes the open below fail and that is
  // reported.
  std::filesystem::create_directories(dir_, error);
  const std::filesystem::path file = FileFor(key);
  // Of this process alone, so runs side by side never write into one another's file.
  // Appended piece by piece: GCC 12 at -O3 misreads `"." + std::to_string(pid)` as an
  // overlapping copy (-Wrestrict).
  std::filesystem::path temporary = file;
  temporary += ".";
  temporary += std::to_string(getpid());
  temporary += ".part";
  {
    // The inner scope closes the stream, flushing it, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const Header h = HeaderFor(width, height, &rgba);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(rgba.data()),
              static_cast<std::streamsize>(rgba.size()));
    if (!out) {
      std::filesystem::remove(temporary, error);
      Log::Info("texture cache: cannot write " + file.string() + "; painting every start");
      return;
    }
  }
  // Both names are in one folder, so on POSIX the rename replaces the old file in one step and a
  // reader finds either the old file or the new one.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    Log::Info("texture cache: cannot replace " + file.string() + "; painting every start");
  }
}

}  // namespace engine

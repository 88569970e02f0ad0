#include "platform/store/move_aside.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

}  // namespace

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  // Two failures within one second must not overwrite the first one's evidence.
  std::string base = ".corrupt-" + UtcStamp();
  std::filesystem::path target = WithSuffix(file, base);
  for (int n = 2; Exists(target); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));

  std::error_code ec;
  std::filesystem::rename(file, target, ec);
  if (ec) return Fail(ec.message());
  // The log and shared-memory files belong to the moved file: left behind, they would be
  // replayed into the fresh one.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = WithSuffix(file, companion);
    if (!Exists(from)) continue;
    std::filesystem::rename(from, WithSuffix(target, companion), ec);
    if (ec) std::filesystem::remove(from, ec);
  }
  return target;
}

}  // namespace engine

#include "platform/core/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// What a file that is not a regular one is, in a word.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a file of another kind";
}

Error NotRegular(mode_t mode) {
  return Fail(std::string("not a regular file but ") + KindOf(mode));
}

Error TooLarge(size_t maxBytes) {
  return Fail("larger than " + std::to_string(maxBytes) + " bytes");
}

// Closes the descriptor on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// True when `inner` lies below `outer`; both are resolved.
bool IsBelow(const fs::path& inner, const fs::path& outer) {
  const auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end() && i != inner.end();
}

}  // namespace

Result<std::string> ReadRegularFile(const fs::path& file, size_t maxBytes) {
  struct stat before {};
  if (::stat(file.c_str(), &before) != 0) return Fail(std::strerror(errno));
  if (!S_ISREG(before.st_mode)) return NotRegular(before.st_mode);
  if (static_cast<unsigned long long>(before.st_size) > maxBytes) return TooLarge(maxBytes);
  // Not blocking: should a pipe have taken the file's place since, opening it does not wait.
  const OpenFile in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) return Fail(std::strerror(errno));
  struct stat opened {};
  if (::fstat(in.fd, &opened) != 0) return Fail(std::strerror(errno));
  if (!S_ISREG(opened.st_mode)) return NotRegular(opened.st_mode);
  // One byte past the limit tells a file that is too big from one that just fits, even one
  // that grows while it is read.
  std::string text(std::min(static_cast<size_t>(opened.st_size), maxBytes) + 1, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(in.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (got == text.size() && text.size() <= maxBytes)
      text.resize(std::min(text.size() * 2, maxBytes + 1));
  }
  if (got > maxBytes) return TooLarge(maxBytes);
  text.resize(got);
  return text;
}

Result<std::string> ReadDataFile(const fs::path& folder, const fs::path& name, size_t maxBytes) {
  const fs::path path = folder / name;
  std::error_code error;
  const fs::path root = fs::canonical(folder.empty() ? fs::path(".") : folder, error);
  if (error) return Fail("cannot be read (" + path.string() + ")");
  const fs::path resolved = fs::canonical(path, error);
  if (error) return Fail("cannot be read (" + path.string() + ")");
  if (!IsBelow(resolved, root))
    return Fail("leads out of " + root.string() + " (" + path.string() + " is " +
                resolved.string() + ")");
  Result<std::string> text = ReadRegularFile(resolved, maxBytes);
  if (!text) return Fail(text.error() + " (" + path.string() + ")");
  return text;
}

bool NamesAFileInside(const std::string& name) {
  const fs::path path(name);
  if (name.empty() || path.has_root_path()) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace engine

/*
 * Holds a folder by keeping a file descriptor with an exclusive flock open for as long as the
 * object lives. Closing it lets go of the folder; the lock file itself stays there for the next
 * taker.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

Result<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  const std::string named = "Data folder " + folder.string();
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return Fail(named + " cannot be made (" + made.message() + ")");
  const std::filesystem::path file = folder / "prefs.sqlite3.lock";
  // Close-on-exec: a program the game starts must not keep the folder held after the game ends.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0)
    return Fail(named + " cannot be locked (" + file.string() + ": " + std::strerror(errno) + ")");
  int taken;
  // A signal can interrupt the call before it decides; any other result ends the loop.
  do {
    taken = flock(fd, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  if (taken != 0) {
    // Kept first, since close may overwrite errno.
    const int why = errno;
    close(fd);
    if (why == EWOULDBLOCK)
      return Fail(named + " is in use by another game or prefs command (it holds " + file.string() +
                  "); the store is left as it is");
    return Fail(named + " cannot be locked (" + file.string() + ": " + std::strerror(why) + ")");
  }
  return FolderLock(fd);
}

// The source is left with -1, so its destructor does not close the descriptor handed over.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Lets go of the folder held so far.
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine

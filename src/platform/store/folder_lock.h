#pragma once

#include <filesystem>

#include "platform/core/result.h"

namespace engine {

// A data folder held by one program at a time. Each game keeps its own copy of the store in
// memory and writes it back, so a second game (or a support command writing) on a folder in use
// would silently undo the other's payments. The hold is an advisory lock (flock) on the file
// `prefs.sqlite3.lock` in the folder, let go when this goes or the process ends, however it
// ends; it is taken before the store is opened.
class FolderLock {
 public:
  // Makes the folder as needed. Fails, naming the folder, when another program holds it, or
  // when the lock file cannot be made or locked (the reason given).
  static Result<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace engine

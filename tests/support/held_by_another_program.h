#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

// Another program holding a preference file for writing, as a second copy of the game or a
// plain SQLite client might: a child process takes the write lock of the file's shared-memory
// index until this goes away, so every write of ours finds the file busy.
class HeldByAnotherProgram {
 public:
  explicit HeldByAnotherProgram(const std::filesystem::path& storeFile) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("no fork");
    if (child_ == 0) {
      // The write-ahead log's write lock: byte 120 of the "-shm" file. Readers go on.
      const int fd = open((storeFile.string() + "-shm").c_str(), O_RDWR);
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = 120;
      lock.l_len = 1;
      const char held = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
      (void)!write(ready[1], &held, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    const bool told = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (!told || !held) {
      Release();
      throw std::runtime_error("the other program could not take the file's locks");
    }
  }
  HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
  HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
  ~HeldByAnotherProgram() { Release(); }

 private:
  void Release() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  pid_t child_ = -1;
};

// The thread-sanitizer build's check of itself: `Race` writes one counter from two threads
// without a lock and must be reported (and so fail); `Clean` does the same under a mutex.
#include <cstring>
#include <mutex>
#include <thread>

namespace {

int counter = 0;
std::mutex mutex;

void Bump(bool locked) {
  for (int i = 0; i < 100000; ++i) {
    if (locked) {
      std::lock_guard lock(mutex);
      ++counter;
    } else {
      ++counter;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "Race") != 0 && std::strcmp(argv[1], "Clean") != 0))
    return 2;
  const bool locked = std::strcmp(argv[1], "Clean") == 0;
  std::thread other(Bump, locked);
  Bump(locked);
  other.join();
  return counter == 200000 || !locked ? 0 : 1;
}

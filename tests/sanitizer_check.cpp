// The sanitizer build's check of itself: given the name of a fault, commits it; given anything
// else, runs clean. The SanitizerCheck tests expect each fault to end the program with a failing
// exit, which it only does when the build stops at reports instead of printing them and going
// on; the clean run shows the program fails for no other reason.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

volatile int sink;
int* volatile lost;

bool Is(const char* what, const char* name) {
  return std::strcmp(what, name) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* what = argc > 1 ? argv[1] : "";
  volatile int big = INT_MAX;
  volatile int far = 40;
  if (Is(what, "SignedOverflow")) {
    sink = big + 1;
  } else if (Is(what, "ShiftTooFar")) {
    sink = 1 << far;
  } else if (Is(what, "HeapOverflow")) {
    int* block = new int[4];
    block[far / 10] = 1;
    sink = block[0];
    delete[] block;
  } else if (Is(what, "UseAfterFree")) {
    int* volatile block = new int[4]();
    delete[] block;
    sink = block[1];
  } else if (Is(what, "Leak")) {
    lost = new int[64];
    lost = nullptr;
  }
  std::printf("%s: ran to the end\n", what);
  return 0;
}

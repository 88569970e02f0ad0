#pragma once

#include <cstdio>
#include <cstdlib>

// A promise a fuzz target checks beyond "no crash": broken, it becomes a crash, which the fuzzer
// keeps as a crash file and the replay reports as a failure.
inline void FuzzCheck(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", promise);
  std::abort();
}

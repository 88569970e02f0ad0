#include <dlfcn.h>

// The sanitizer build checks for leaks at exit. Mesa's driver keeps allocations for the life
// of the process and is unloaded before the check, which then takes them for leaks; keeping
// it loaded leaves them reachable. SDL never frees its D-Bus connection while any other SDL
// subsystem might still use it.
namespace {
[[maybe_unused]] const bool kDriverStays =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE) != nullptr;
}  // namespace

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

/*
 * Starts the run's overrides from the settings and passes the sleep setting on to SDL's screen
 * saver.
 */
#include "platform/device/device.h"

#include <SDL.h>

namespace engine {

Device::Device(DeviceSettings settings, Clock clock)
    : windowed_(settings.windowed),
      clock_(std::move(clock)),
      browser_(settings.windowed),
      memoryMb_(settings.memoryMb) {
  // Left empty otherwise, which reachability() reads as the local network.
  if (settings.offline) reachability_ = Reachability::NotReachable;
}

int Device::systemMemoryMb() const {
  return memoryMb_ ? *memoryMb_ : SDL_GetSystemRAM();
}

void Device::SetSleepTimeout(int value) {
  sleepTimeout_ = value;
  if (!windowed_) return;
  if (value == kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine

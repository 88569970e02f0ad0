#include "platform/device/device.h"

#include <SDL.h>

namespace engine {

namespace {

// Asked once, as the device is made: main makes it on the main thread with no other part of
// SDL starting beside it.
bool SystemHasTiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumSensors() && !found; ++i) {
    const SDL_SensorType type = SDL_SensorGetDeviceType(i);
    found = type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO;
  }
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return found;
}

}  // namespace

Device::Device(DeviceSettings settings, Clock clock)
    : windowed_(settings.windowed),
      clock_(std::move(clock)),
      browser_(settings.windowed),
      memoryMb_(settings.memoryMb),
      tiltSensor_(settings.windowed && SystemHasTiltSensor()) {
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

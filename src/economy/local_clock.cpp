/*
 * Looks the Device service up again on every call, so no clock is kept between reads.
 */
#include "economy/local_clock.h"

#include "platform/device/device.h"

engine::DateTime LocalNow(const engine::Engine& engine) {
  if (const auto* device = engine.Service<engine::Device>()) return device->clock().Now();
  return engine::Clock().Now();
}

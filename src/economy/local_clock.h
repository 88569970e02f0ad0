#pragma once

#include "platform/core/engine.h"
#include "platform/device/date_time.h"

// The device's local wall-clock time as the rewards read it: the Device service's clock, moved
// by `clock +S` in scripts; the system clock when a test runs without a Device.
engine::DateTime LocalNow(const engine::Engine& engine);

/*
 * Logs a start line, then each second a line numbered from 1.
 */
#include "ui/demo_heartbeat.h"

#include <string>

#include "platform/core/log.h"

void DemoHeartbeat::OnStart() {
  engine::Log::Info("Demo started");
  InvokeRepeating("Beat", 1.0f, 1.0f,
                  [this] { engine::Log::Info("Demo heartbeat " + std::to_string(++beats_)); });
}

#pragma once

#include "platform/core/engine.h"

// Writes a heartbeat line every second of game time, so a headless run shows the loop going.
class DemoHeartbeat : public engine::Behaviour<DemoHeartbeat> {
 public:
  void OnStart() override;

 private:
  int beats_ = 0;
};

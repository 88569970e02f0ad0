#pragma once

#include "platform/core/component.h"

// Starts the analytics SDK once, as its scene object is created: checks the SDK's dependencies,
// then switches data collection on whatever the answer. No event is sent to it afterwards.
class AnalyticsBootstrap : public engine::Behaviour<AnalyticsBootstrap> {
 public:
  void OnCreate() override;
};

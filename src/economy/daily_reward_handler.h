#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// Sits on an object of the main menu: each time it shows, opens the daily reward panel when a
// claim is due and closes it otherwise. Before the first claim time is stored it does nothing,
// and the panel, shown from the start, stores one that is due at once.
class DailyRewardHandler : public engine::Behaviour<DailyRewardHandler> {
 public:
  static void Reflect(engine::TypeBuilder<DailyRewardHandler>& t);

  engine::Ref<engine::GameObject> DailrewardPanel;

  void OnEnable() override { InitDailyreward(); }
  void InitDailyreward();
  void DailyRewardTxtHandling() {}
};

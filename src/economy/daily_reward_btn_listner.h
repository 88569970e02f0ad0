#pragma once

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// One day tile of the daily reward panel; the panel sets its label, highlight and button.
class DailyRewardBtnListner : public engine::Behaviour<DailyRewardBtnListner> {
 public:
  static void Reflect(engine::TypeBuilder<DailyRewardBtnListner>& t);

  engine::Ref<engine::Text> Daytxt;
  engine::Ref<engine::GameObject> Hover;
  // What the tile offers, as the congratulation names it.
  engine::Ref<engine::Text> Reward;
  // A ball instead of coins on this day.
  bool IsDynamicRewrad = false;
  // The picture of what the tile offers: on a ball's day the panel shows that ball on it.
  engine::Ref<engine::Image> Icon;
};

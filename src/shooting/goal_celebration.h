#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class NetSwish;

// What a player sees and hears when a ball goes in, beside the count: the net gives way with a
// swish and a word pops up over the court. On the goal trigger, beside the GoalArea that counts.
class GoalCelebration : public engine::Behaviour<GoalCelebration> {
 public:
  static void Reflect(engine::TypeBuilder<GoalCelebration>& t);

  engine::Ref<NetSwish> net;

  void OnTriggerEnter(engine::Component& other) override;
};

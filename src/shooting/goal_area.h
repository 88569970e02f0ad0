#pragma once

#include "platform/core/engine.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine {
class ParticleSystem;
}

// The trigger volume under the rim: counts every launcher ball that enters it.
class GoalArea : public engine::Behaviour<GoalArea> {
 public:
  static void Reflect(engine::TypeBuilder<GoalArea>& t);

  engine::Ref<engine::ParticleSystem> psStar;

  int score() const { return score_; }
  void score(int value) { score_ = value; }

  void OnStart() override { score_ = 0; }
  void OnTriggerEnter(engine::Component& other) override;

 private:
  int score_ = 0;
};

#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// A word that pops up over the court when a ball goes in, then fades: one of `words`, drawn
// at random.
class GoalPop : public engine::Behaviour<GoalPop> {
 public:
  static void Reflect(engine::TypeBuilder<GoalPop>& t);

  std::vector<std::string> words{"SWISH!"};
  float seconds = 1.0f;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::CanvasGroup> group;

  void Show();
  bool showing() const { return elapsed_ >= 0; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Apply(float t);
  float elapsed_ = -1;
};

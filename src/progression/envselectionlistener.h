#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The environment panel, the last choice before play: a pick is saved as "lastselectedEnv"
// and the loading scene follows a second later behind the loading overlay.
class Envselectionlistener : public engine::Behaviour<Envselectionlistener> {
 public:
  static void Reflect(engine::TypeBuilder<Envselectionlistener>& t);

  static constexpr float kLoadDelay = 1;

  engine::Ref<engine::Text> Coinstext;
  engine::Ref<engine::GameObject> Loading;
  std::vector<engine::Ref<engine::GameObject>> Hover;

  void OnEnable() override;

  void Updatestats();
  void Selected_Mode(int index);
  void Loadscene();
  // Back to the theme panel.
  void OnPress_Back();
  void IAD() {}
};

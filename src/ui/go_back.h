#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// What the back key (Esc, a phone's back button) does on the screens of a scene, decided in one
// place: the scene's list of screens, the one drawn on top first, each with the control that
// takes the player back from it (a popup's close, a panel's back, the level's pause). A press
// goes to the first listed screen that is shown and presses its control, as a tap would; a
// screen listed without one (a prompt that must be answered, a loading cover) keeps the key.
// Over a full-screen ad or the consent form the key does nothing.
class GoBack : public engine::Behaviour<GoBack> {
 public:
  struct Route {
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Button> press;  // empty: back does nothing there
  };

  static void Reflect(engine::TypeBuilder<GoBack>& t);

  std::vector<Route> routes;

  void OnFrame() override;
  // The back key's press: false when it found nothing to do.
  bool Back();
};
